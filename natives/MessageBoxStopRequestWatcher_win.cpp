// What a stop does to a script thread's message boxes.
#include "natives/MessageBoxStopRequestWatcher_win.h"

#include <windows.h>

#include <chrono>
#include <cwchar>

namespace natives {
namespace {

// How often the helper looks whether it should end, and after a stop how often it
// closes boxes again (a box may appear after the stop came).
constexpr std::chrono::milliseconds kSlice{20};

constexpr wchar_t kDialogClass[] = L"#32770";  // message boxes are dialogs of this class

BOOL CALLBACK CloseIfDialog(HWND window, LPARAM) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, static_cast<int>(std::size(className)));
    if (std::wcscmp(className, kDialogClass) == 0) PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

}  // namespace

MessageBoxStopRequestWatcher::MessageBoxStopRequestWatcher(engine::ScriptEngine& engine)
    : watch_(engine, kSlice, [scriptThread = GetCurrentThreadId()] {
          EnumThreadWindows(scriptThread, CloseIfDialog, 0);
          return true;
      }) {}

}  // namespace natives
