// Child programs found and driven through their windows.
#include "tests/published/ChildWindows.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace tests {
namespace {

// Message boxes are created with this dialog class, so WaitForBox searches for it with any title.
constexpr wchar_t kBoxClass[] = L"#32770";
constexpr int kBoxTextId = 0xFFFF;  // the static control that holds a message box's text

// The buffer is zeroed, so a failed read yields an empty string; longer text is cut to 4095
// characters.
std::wstring WindowText(HWND window) {
    wchar_t text[4096] = {};
    ::GetWindowTextW(window, text, static_cast<int>(sizeof(text) / sizeof(text[0])));
    return text;
}

// A failed call leaves the zeroed buffer, so the empty name never matches a given non-empty class.
std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    ::GetClassNameW(window, name, static_cast<int>(sizeof(name) / sizeof(name[0])));
    return name;
}

// Carried through EnumWindows' LPARAM to MatchWindow; found stays null until a window is accepted.
struct Search {
    DWORD processId;
    const wchar_t* className;
    const wchar_t* title;  // null: any
    HWND found;
};

// Returning TRUE lets EnumWindows go on; FALSE stops it at the first visible window of the process
// with that class and, when a title is given, exactly that text.
BOOL CALLBACK MatchWindow(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner != search.processId || !::IsWindowVisible(window) || ClassOf(window) != search.className) return TRUE;
    if (search.title != nullptr && WindowText(window) != search.title) return TRUE;
    search.found = window;
    return FALSE;
}

// Only top-level windows are enumerated; EnumWindows' own result is ignored because found already
// carries the answer.
HWND FindWindowOf(DWORD processId, const wchar_t* className, const wchar_t* title) {
    Search search{processId, className, title, nullptr};
    ::EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A message box's text control appears after the box itself.
HWND PollWindow(DWORD processId, const wchar_t* className, const wchar_t* title, bool needsText,
                std::chrono::milliseconds timeout) {
    // The search runs before the deadline check, so even a zero timeout makes one search, and a
    // window appearing just before the deadline is still found; polls repeat every 20 ms.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const HWND found = FindWindowOf(processId, className, title);
        // With needsText, a box found before its text control exists is searched for again on the
        // next poll.
        if (found != nullptr && (!needsText || ::GetDlgItem(found, kBoxTextId) != nullptr)) return found;
        if (std::chrono::steady_clock::now() > deadline) return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace

// CreateProcessW may write into its command line, so a writable null-terminated copy is passed; on
// failure process_ stays empty and id_ stays 0.
ChildProgram::ChildProgram(const std::wstring& commandLine) {
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
        ADD_FAILURE() << "cannot start the child: error " << ::GetLastError();
        return;
    }
    ::CloseHandle(info.hThread);
    // process_ owns the process handle; the thread handle was already closed since nothing here
    // uses it.
    process_.emplace(info.hProcess);
    id_ = info.dwProcessId;
}

// A zero-time wait tells a running child (WAIT_TIMEOUT) from one that has ended; a running child
// is terminated with code 1, then awaited for up to 10 s.
ChildProgram::~ChildProgram() {
    if (process_ && ::WaitForSingleObject(process_->Get(), 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(process_->Get(), 1);
        ::WaitForSingleObject(process_->Get(), 10000);
    }
}

std::optional<DWORD> ChildProgram::WaitForExit(std::chrono::milliseconds timeout) {
    if (!process_ || ::WaitForSingleObject(process_->Get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    // Stays 0 if GetExitCodeProcess fails.
    DWORD code = 0;
    ::GetExitCodeProcess(process_->Get(), &code);
    return code;
}

HWND ChildProgram::WaitForWindow(const wchar_t* className, const wchar_t* title, std::chrono::milliseconds timeout) {
    return PollWindow(id_, className, title, false, timeout);
}

HWND ChildProgram::WaitForBox(std::chrono::milliseconds timeout) {
    return PollWindow(id_, kBoxClass, nullptr, true, timeout);
}

BoxTexts ReadBox(HWND box) {
    // The message text is in the static control; the caption is the box window's own text.
    return {WindowText(::GetDlgItem(box, kBoxTextId)), WindowText(box)};
}

// Posted as if OK were pressed; it returns without waiting for the box to close.
void AnswerBox(HWND box) {
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
}

// MAKELPARAM puts x in the low word and y in the high one; e.g. Centre of {0,0,200,100} posts
// (100,50). The move comes first so the window sees the pointer there before the button messages.
void PostClick(HWND window, POINT client) {
    const LPARAM at = MAKELPARAM(client.x, client.y);
    ::PostMessageW(window, WM_MOUSEMOVE, 0, at);
    ::PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(window, WM_LBUTTONUP, 0, at);
}

}  // namespace tests
