// Replacing a file's content so that a failure never leaves it half-written.
// Safe on any thread.
#pragma once

#include <string>
#include <string_view>

namespace base {

// Writes `bytes` to a temporary file beside `path` and then moves it over `path`.
// False when any step fails; the old file (if any) is then unchanged and the temporary
// file is removed. Fails for a read-only file and for a folder of that name.
bool ReplaceFileContent(const std::wstring& path, std::string_view bytes);

}  // namespace base
