// The size rule every byte loader applies before it allocates.
#pragma once

#include <cstdint>

#include "toolkit/resources/LayoutSource.h"

namespace DuiLib {

// The failure text for a declared size, or null when the size may be read.
inline const wchar_t* SizeRefusal(std::uint64_t size, std::uint64_t maxBytes) {
    if (size == 0) return kErrorFileEmpty;
    if (size > maxBytes) return kErrorFileTooLarge;
    return nullptr;
}

// A failed load.
inline LoadedBytes LoadFailure(const wchar_t* error, std::wstring location) {
    return LoadedBytes{std::string(), error, std::move(location)};
}

}  // namespace DuiLib
