// A script's start and stop hotkeys, and the recorder's record and pause hotkeys, come in
// pairs whose two texts must differ, as one press can mean only one thing; and each text
// must be one that can be registered. The checks and their warnings live here for the
// settings windows. Thread of the asking window.
#pragma once

#include <string>

struct HWND__;  // HWND without <windows.h>

namespace base {

// True when `first` and `second` differ; otherwise warns "热键不能一样" in a box owned by
// `owner` (null: none), returns once it is closed, and gives false.
bool CheckHotKeysDiffer(HWND__* owner, const std::wstring& first, const std::wstring& second);

// True when `text` can be registered or is empty (CHotKey::GetProblem); otherwise warns
// why in a box owned by `owner` (null: none), returns once it is closed, and gives false.
bool CheckHotKeyRegistrable(HWND__* owner, const std::wstring& text);

}  // namespace base
