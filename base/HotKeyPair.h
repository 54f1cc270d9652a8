// A script's start and stop hotkeys, and the recorder's record and pause hotkeys, come in
// pairs whose two texts must differ, as one press can mean only one thing. The check and
// its warning live here for both settings windows. Thread of the asking window.
#pragma once

#include <string>

struct HWND__;  // HWND without <windows.h>

namespace base {

// True when `first` and `second` differ; otherwise warns "热键不能一样" in a box owned by
// `owner` (null: none), returns once it is closed, and gives false.
bool CheckHotKeysDiffer(HWND__* owner, const std::wstring& first, const std::wstring& second);

}  // namespace base
