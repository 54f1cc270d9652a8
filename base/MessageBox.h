// Every message box of the program goes through here, so that tests can answer
// boxes instead of waiting for a person.
#pragma once
#include <functional>

struct HWND__;  // HWND without <windows.h>

namespace base {

inline constexpr unsigned kMessageBoxOk = 0x0;        // MB_OK
inline constexpr unsigned kMessageBoxOkCancel = 0x1;  // MB_OKCANCEL
inline constexpr unsigned kMessageBoxYesNo = 0x4;     // MB_YESNO

// Shows a box without owner window; returns the button id (IDOK ...).
int ShowMessageBox(const wchar_t* text, const wchar_t* caption, unsigned style);

// Shows a box owned by `owner` (null: none): the owner is disabled while the box is up.
int ShowMessageBox(HWND__* owner, const wchar_t* text, const wchar_t* caption, unsigned style);

// Replaces the box for tests (null restores it). The handler may be called from any
// thread that shows a box.
using MessageBoxHandler = std::function<int(const wchar_t* text, const wchar_t* caption, unsigned style)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

// The same for tests that check which window owns a box (null for an unowned one).
// While set, it answers every box in place of the handler above.
using OwnedMessageBoxHandler =
    std::function<int(HWND__* owner, const wchar_t* text, const wchar_t* caption, unsigned style)>;
void SetOwnedMessageBoxHandler(OwnedMessageBoxHandler handler);

}  // namespace base
