// Layout and image bytes from a module's resources (the toolkit's resource module).
#pragma once

#include <windows.h>

#include "toolkit/resources/LayoutSource.h"

namespace DuiLib {

// The resource `id` (1..0xFFFF) of type `type` (a name such as L"XML", or L"#23" for a
// numbered type) in `module`, copied. Fails with kErrorResourceMissing when it cannot
// be found or loaded, kErrorFileEmpty when it is empty, kErrorFileTooLarge above
// `maxBytes`.
LoadedBytes LoadModuleResourceBytes(HMODULE module, unsigned id, const wchar_t* type,
                                    std::uint64_t maxBytes = kMaxLayoutBytes);

}  // namespace DuiLib
