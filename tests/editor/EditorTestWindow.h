// An editor window for the tests: a real CEditFrameWnd with the real "SciLexer.DLL",
// shown and painted, driven by posted keys and characters that go through the same
// pre-translation as in the editor's modal loop, and pumped until the queue is idle
// (interface updates come from painting and idle work). Records the completion lists
// and call tips the editing window is asked to show, and the lines the debugger's
// current-line marker is put on. UI thread only.
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/EditFrameWnd.h"
#include "tests/editor/EditorPump.h"

namespace tests {

class EditorTestWindow {
public:
    // Opens the editor on `path` (see CEditFrameWnd); null `namer` names nothing. The
    // breakpoint caches are `cachePathOf`'s, by default the script's path + ".bpc"
    // (beside the test's own scripts, never in a folder other tests share).
    EditorTestWindow(const std::wstring& path, const char* initialText = nullptr,
                     CEditFrameWnd::ScriptNamer namer = nullptr, CEditFrameWnd::CachePathOf cachePathOf = nullptr);
    ~EditorTestWindow();
    EditorTestWindow(const EditorTestWindow&) = delete;
    EditorTestWindow& operator=(const EditorTestWindow&) = delete;

    CEditFrameWnd& Window() { return *window_; }
    HWND Editing() const { return window_->GetEditing().Window(); }
    intptr_t Sci(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0) const;

    // Gives the editing window the keyboard focus.
    void FocusEditing();
    // Types `input` into `target` (the editing window unless given): '\n' is the Enter
    // key, '\t' the Tab key, anything else a character (UTF-8 is typed as UTF-16
    // characters). Pumps after each.
    void Type(const std::string& input, HWND target = nullptr);
    // A key press with Ctrl held.
    void PressWithCtrl(WPARAM key);
    // A key press (down and up) in `target`, pumped.
    void PressKey(WPARAM key, HWND target);
    // Replaces the whole text, puts the caret at `caret`, closes any tip or list and
    // forgets what was shown.
    void StartOver(const std::string& text, size_t caret);
    // The document as UTF-8.
    std::string Text() const;
    // Closes the window as its close button does, and pumps until it is gone.
    void Close();
    // A click on the layout's control `name`, as the toolkit reports it.
    void Click(const wchar_t* name);
    // A mouse click into the breakpoint margin at `line`.
    void ClickBreakPointMargin(int line);

    // The lines the debugger's current-line marker (1) was put on, in order.
    const std::vector<int>& Pauses() const { return pauses_; }

    // What the editing window was asked to show, one line each: "list <entries>",
    // "tip <tip with the highlighted part in []>", "cancel".
    const std::vector<std::string>& Shown() const { return shown_; }

private:
    static LRESULT CALLBACK Recorder(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Record(UINT message, WPARAM wParam, LPARAM lParam);

    std::unique_ptr<CEditFrameWnd> window_;
    WNDPROC editingProc_ = nullptr;
    std::string tip_;
    std::vector<std::string> shown_;
    std::vector<int> pauses_;
};

}  // namespace tests
