// Full paths in the "\\?\" form, which Win32 file calls accept beyond MAX_PATH.
#pragma once

#include <string>

namespace publish {

// The full path of `path` ('/' becomes '\', "." and ".." resolved) with the extended
// prefix for drive and network paths, without a trailing separator; `path` unchanged
// when it cannot be made full.
std::wstring ToExtendedPath(const std::wstring& path);

}  // namespace publish
