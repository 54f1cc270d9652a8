// The editor test window: pumping, posted input and the record of tips and lists.
#include "tests/editor/EditorTestWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Scintilla.h"
#include "base/MessageBox.h"
#include "base/Utf.h"
#include "editor/EditorText.h"
#include "tests/editor/EditorPump.h"

namespace tests {
namespace {

// Property name under which the editing window carries its EditorTestWindow, so the static
// Recorder can find the object for each message.
constexpr wchar_t kRecorderProp[] = L"tv_editor_test_recorder";

// Holds a key of the thread's keyboard state down for as long as it lives.
class HeldKey {
public:
    // 0x80, the high bit of a key's state byte, marks the key as down; the destructor clears the
    // byte, so the key is released even when the caller returns early.
    explicit HeldKey(int key) : key_(key) { Set(0x80); }
    ~HeldKey() { Set(0); }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    void Set(BYTE state) const {
        // All 256 states are read and written back with one entry changed, so other keys keep
        // their state.
        BYTE keys[256]{};
        ::GetKeyboardState(keys);
        keys[key_] = state;
        ::SetKeyboardState(keys);
    }
    int key_;
};

}  // namespace

EditorTestWindow::EditorTestWindow(const std::wstring& path, const char* initialText,
                                   CEditFrameWnd::ScriptNamer namer, CEditFrameWnd::CachePathOf cachePathOf)
    : window_(std::make_unique<CEditFrameWnd>(
          path, initialText, std::move(namer),
          cachePathOf ? std::move(cachePathOf) : [](const std::wstring& script) { return script + L".bpc"; })) {
    const HWND hwnd = window_->Create(nullptr, CEditFrameWnd::kCaption, WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                      WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES);
    EXPECT_NE(hwnd, nullptr);
    // With no editing window nothing is subclassed and nothing is recorded.
    if (Editing() != nullptr) {
        ::SetPropW(Editing(), kRecorderProp, this);
        // The property is set first because Recorder reads it on the very first message; the old
        // procedure is kept so that Recorder can forward to it.
        editingProc_ = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(Editing(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditorTestWindow::Recorder)));
    }
    ::UpdateWindow(hwnd);
    PumpUntilIdle();
}

EditorTestWindow::~EditorTestWindow() {
    // Close may already have destroyed the frame, and then there is nothing to tear down.
    if (window_->GetHWND() != nullptr && ::IsWindow(window_->GetHWND())) {
        // Nothing may wait for an answer: the test has ended.
        base::SetMessageBoxHandler([](const wchar_t*, const wchar_t*, unsigned) { return IDNO; });
        ::DestroyWindow(window_->GetHWND());
        base::SetMessageBoxHandler(nullptr);
        PumpUntilIdle();
    }
}

intptr_t EditorTestWindow::Sci(unsigned message, uintptr_t wParam, intptr_t lParam) const {
    return window_->GetEditing().Send(message, wParam, lParam);
}

void EditorTestWindow::FocusEditing() {
    ::SetForegroundWindow(window_->GetHWND());
    ::SetFocus(Editing());
    PumpUntilIdle();
}

void EditorTestWindow::PressKey(WPARAM key, HWND target) {
    // Repeat count 1 in the low word and the scan code from bit 16; the key-up adds bits 30 and 31
    // (0xC0000000), which mean the previous state was down and the key is being released.
    const LPARAM down = 1 | (static_cast<LPARAM>(::MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC)) << 16);
    ::PostMessageW(target, WM_KEYDOWN, key, down);
    ::PostMessageW(target, WM_KEYUP, key, down | (3u << 30));
    PumpUntilIdle();
}

void EditorTestWindow::Type(const std::string& input, HWND target) {
    if (target == nullptr) target = Editing();
    // Characters outside the Basic Multilingual Plane become two UTF-16 units and are posted as
    // two WM_CHAR messages.
    for (wchar_t c : base::Utf8ToWString(input)) {
        if (c == L'\n' || c == L'\t') {
            PressKey(c == L'\n' ? VK_RETURN : VK_TAB, target);
            continue;
        }
        ::PostMessageW(target, WM_CHAR, c, 1);
        PumpUntilIdle();
    }
}

void EditorTestWindow::PressWithCtrl(WPARAM key) {
    // Ctrl stays down through PressKey's pump, so the editor handles the key while Ctrl is held;
    // it is released when this method returns.
    const HeldKey ctrl(VK_CONTROL);
    PressKey(key, Editing());
}

void EditorTestWindow::StartOver(const std::string& text, size_t caret) {
    Sci(SCI_SETTEXT, 0, reinterpret_cast<intptr_t>(text.c_str()));
    Sci(SCI_GOTOPOS, caret);
    Sci(SCI_CALLTIPCANCEL);
    Sci(SCI_AUTOCCANCEL);
    PumpUntilIdle();
    // Cleared after the pump, so any record left by the cancels above is dropped.
    shown_.clear();
}

std::string EditorTestWindow::Text() const { return editor::ReadEditorText(window_->GetEditing()); }

void EditorTestWindow::Close() { Click(L"closebtn"); }

void EditorTestWindow::Click(const wchar_t* name) {
    DuiLib::CPaintManagerUI& manager = window_->GetPaintManager();
    manager.SendNotify(manager.FindControl(name), L"click");
    PumpUntilIdle();
}

void EditorTestWindow::ClickBreakPointMargin(int line) {
    // The top of the line plus 2 pixels falls inside that line, and x 4 lies in margin 0.
    const auto y = static_cast<int>(Sci(SCI_POINTYFROMPOSITION, 0, Sci(SCI_POSITIONFROMLINE, line))) + 2;
    const LPARAM at = MAKELPARAM(4, y);  // margin 0 spans the first 18 pixels
    ::PostMessageW(Editing(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(Editing(), WM_LBUTTONUP, 0, at);
    PumpUntilIdle();
}

LRESULT CALLBACK EditorTestWindow::Recorder(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Each message is recorded first and then passed on unchanged to the editing window's own
    // procedure, whose result is returned.
    auto* self = static_cast<EditorTestWindow*>(::GetPropW(hwnd, kRecorderProp));
    self->Record(message, wParam, lParam);
    return ::CallWindowProcW(self->editingProc_, hwnd, message, wParam, lParam);
}

void EditorTestWindow::Record(UINT message, WPARAM wParam, LPARAM lParam) {
    // lParam is read as text only by the cases that print it; other messages never touch text.
    const char* text = reinterpret_cast<const char*>(lParam);
    switch (message) {
        case SCI_AUTOCSHOW: shown_.push_back(std::string("list ") + text); break;
        case SCI_CALLTIPSHOW: tip_ = text; break;
        case SCI_CALLTIPSETHLT: {
            // Both ends are clamped to the tip length; e.g. tip "f(a, b)" with 2 and 3 records
            // "tip f([a], b)".
            const size_t start = std::min(static_cast<size_t>(wParam), tip_.size());
            const size_t end = std::min(static_cast<size_t>(lParam), tip_.size());
            shown_.push_back("tip " + tip_.substr(0, start) + "[" + tip_.substr(start, end - start) + "]" +
                             tip_.substr(end));
            break;
        }
        case SCI_CALLTIPCANCEL: shown_.push_back("cancel"); break;
        case SCI_MARKERADD:
            // Only marker 1, the current-line marker, is recorded, with the line taken from
            // wParam.
            if (lParam == 1) pauses_.push_back(static_cast<int>(wParam));
            break;
        default: break;
    }
}

}  // namespace tests
