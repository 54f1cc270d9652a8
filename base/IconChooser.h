// The open-file dialog for choosing an icon file. UI thread only: it runs a modal loop.
#pragma once

#include <optional>
#include <string>

namespace base {

// Shows the dialog without an owner window; the chosen file's full path, or nothing
// when the user cancels.
std::optional<std::wstring> ChooseIconFile();

}  // namespace base
