// The edit box in a live window: its native window exists only while it has the focus,
// typing reaches the control ("textchanged"), Enter reports "return", and the attributes
// shape the native window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/controls/UIButton.h"
#include "toolkit/controls/UIEdit.h"
#include "toolkit/layouts/UILayouts.h"

using namespace DuiLib;
using tests::ControlHost;
using tests::Sized;

namespace {

using Types = std::vector<std::wstring>;

// The rows are 30 high and stacked in the order EditWindow adds them: edit, button, plain. So y
// 15, 45 and 75 are the vertical middles of the first, second and third row.
constexpr POINT kEditPoint{100, 15};
constexpr POINT kButtonPoint{100, 45};
constexpr POINT kPlainPoint{100, 75};

// The controls are created here and added to root, but root reaches the host only in Attach. Tests
// can therefore set attributes on the edit before any window shows it.
struct EditWindow {
    ControlHost host;
    CEditUI* edit = new CEditUI;
    CButtonUI* button = new CButtonUI;
    CVerticalLayoutUI* root = new CVerticalLayoutUI;

    EditWindow() {
        root->Add(Sized(edit, L"edt", 30));
        root->Add(Sized(button, L"btn", 30));
        root->Add(Sized(new CControlUI, L"plain", 30));
        edit->SetText(L"abc");
    }
    void Attach() { host.Attach(root); }
    // Sends one WM_CHAR per character straight to the native box, so it needs the box to be
    // focused and its native window to exist. The lParam of 1 is a repeat count of one.
    void Type(const std::wstring& text) {
        for (wchar_t ch : text) ::SendMessageW(edit->GetNativeWindow(), WM_CHAR, ch, 1);
    }
};

// Reads the window's class name into a zeroed buffer, which holds at most 63 characters and a
// terminator.
std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    return name;
}

}  // namespace

// The native window does not exist after Attach; SetFocus on the edit creates it. It becomes a
// child of the host, placed over the text area. Once the focus moves away and messages are pumped,
// it is gone.
TEST(UIEditWindow, NativeWindowLivesOnlyWhileFocused) {
    EditWindow w;
    w.Attach();
    EXPECT_EQ(w.edit->GetNativeWindow(), nullptr);

    w.host.Manager().SetFocus(w.edit);
    const HWND native = w.edit->GetNativeWindow();
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(::GetParent(native), w.host.Window());
    EXPECT_EQ(ClassOf(native), L"EditWnd");
    EXPECT_EQ(::GetFocus(), native) << "the native box takes the keys";
    wchar_t text[16] = {};
    ::GetWindowTextW(native, text, 16);
    EXPECT_STREQ(text, L"abc");
    RECT placed{};
    ::GetWindowRect(native, &placed);
    ::MapWindowPoints(nullptr, w.host.Window(), reinterpret_cast<POINT*>(&placed), 2);
    const RECT area = w.edit->GetNativeEditRect();
    EXPECT_TRUE(::EqualRect(&placed, &area)) << "over the text area";
    EXPECT_TRUE(area.left >= 4 && area.top >= 3 && area.right <= 296 && area.bottom <= 27) << "inside the margins";

    w.host.Manager().SetFocus(w.button);
    // Messages are pumped before the checks, so any work the edit leaves in the queue has run by
    // then.
    ControlHost::Pump();
    EXPECT_FALSE(::IsWindow(native)) << "losing the focus ends the native window";
    EXPECT_EQ(w.edit->GetNativeWindow(), nullptr);
    EXPECT_EQ(w.edit->GetText(), L"abc") << "the control keeps its text";
    EXPECT_EQ(w.host.Types(true), (Types{L"setfocus:edt", L"killfocus:edt", L"setfocus:btn"}));

    w.host.Click(kEditPoint);
    EXPECT_NE(w.edit->GetNativeWindow(), nullptr) << "a click on the box opens it again";
}

// However the focus leaves a box being edited, the native window ends and the box hears
// that it lost the focus.
TEST(UIEditWindow, EditingEndsWithKillFocusWhereverTheFocusGoes) {
    // Each way away from the box starts from a new window where the edit has the focus and a
    // native box.
    enum Away { kPressButton, kPressPlain, kOtherWindow };
    const struct {
        Away away;
        Types notes;
        const wchar_t* focused;  // the paint manager's focus afterwards, "" for none
        const char* note;
    } rows[] = {
        {kPressButton, {L"killfocus:edt", L"setfocus:btn", L"click:btn"}, L"btn", "a pressed button takes the focus"},
        {kPressPlain, {L"killfocus:edt", L"setfocus:plain"}, L"plain", "a control that takes no focus itself"},
        {kOtherWindow, {L"killfocus:edt"}, L"", "another window takes the focus"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EditWindow w;
        w.Attach();
        // A second host gives kOtherWindow a separate top-level window to move the Win32 focus to.
        ControlHost other;
        w.host.Manager().SetFocus(w.edit);
        const HWND native = w.edit->GetNativeWindow();
        ASSERT_NE(native, nullptr);
        // Notes are cleared after focusing, so only the notifications caused by leaving the box
        // are compared.
        w.host.notes.clear();
        switch (row.away) {
        case kPressButton: w.host.Click(kButtonPoint); break;
        case kPressPlain: w.host.Click(kPlainPoint); break;
        // Only Win32 focus moves here, and no control of this host takes it, so the manager ends
        // with no focused control.
        case kOtherWindow: ::SetFocus(other.Window()); break;
        }
        ControlHost::Pump();
        EXPECT_FALSE(::IsWindow(native));
        EXPECT_FALSE(w.edit->IsFocused());
        EXPECT_EQ(w.host.Types(true), row.notes);
        CControlUI* focus = w.host.Manager().GetFocus();
        EXPECT_EQ(focus ? std::wstring(focus->GetName()) : L"", row.focused);
    }
}

// Attributes are set before Attach so that they are in place when the native box is created. With
// maxchar 4 and "abc" already there, only x fits, giving one change. With numberonly, the x in
// "1x2" is refused, leaving two changes.
TEST(UIEditWindow, TypingAndEnterReachTheControl) {
    const struct {
        const wchar_t* name;
        const wchar_t* value;
        const wchar_t* typed;
        const wchar_t* text;
        int changes;
        const char* note;
    } rows[] = {
        {L"userdata", L"", L"xy", L"abcxy", 2, "each character typed is a change"},
        {L"readonly", L"true", L"xy", L"abc", 0, "read-only"},
        {L"maxchar", L"4", L"xyz", L"abcx", 1, "the length limit"},
        {L"numberonly", L"true", L"1x2", L"abc12", 2, "digits only"},
        {L"password", L"true", L"pw", L"abcpw", 2, "password mode keeps the real text"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EditWindow w;
        w.edit->SetAttribute(row.name, row.value);
        w.Attach();
        w.host.Manager().SetFocus(w.edit);
        ASSERT_NE(w.edit->GetNativeWindow(), nullptr);
        w.host.notes.clear();
        w.Type(row.typed);
        EXPECT_EQ(w.edit->GetText(), row.text);
        EXPECT_EQ(w.host.Types(), Types(static_cast<size_t>(row.changes), L"textchanged:edt"));

        // Enter is sent as a key-down and then a WM_CHAR, as a keyboard produces it. Exactly one
        // "return" note must follow, and the text must stay unchanged.
        w.host.notes.clear();
        ::SendMessageW(w.edit->GetNativeWindow(), WM_KEYDOWN, VK_RETURN, 1);
        ::SendMessageW(w.edit->GetNativeWindow(), WM_CHAR, VK_RETURN, 1);
        EXPECT_EQ(w.host.Types(), (Types{L"return:edt"}));
        EXPECT_EQ(w.edit->GetText(), row.text) << "Enter types nothing";
    }
}

// password and numberonly turn up as the ES_PASSWORD and ES_NUMBER styles. The box also has
// ES_AUTOHSCROLL, '*' as its password character and a 255-character limit when maxchar is not set.
TEST(UIEditWindow, AttributesShapeTheNativeWindow) {
    EditWindow w;
    w.edit->SetAttribute(L"password", L"true");
    w.edit->SetAttribute(L"numberonly", L"true");
    w.Attach();
    w.host.Manager().SetFocus(w.edit);
    const HWND native = w.edit->GetNativeWindow();
    ASSERT_NE(native, nullptr);
    const LONG_PTR style = ::GetWindowLongPtrW(native, GWL_STYLE);
    EXPECT_TRUE(style & ES_PASSWORD);
    EXPECT_TRUE(style & ES_NUMBER);
    EXPECT_TRUE(style & ES_AUTOHSCROLL);
    EXPECT_EQ(::SendMessageW(native, EM_GETPASSWORDCHAR, 0, 0), L'*');
    EXPECT_EQ(::SendMessageW(native, EM_GETLIMITTEXT, 0, 0), 255);

    w.edit->SetText(L"42");
    wchar_t text[16] = {};
    ::GetWindowTextW(native, text, 16);
    EXPECT_STREQ(text, L"42") << "SetText while editing reaches the native box";
}

// Every ending must destroy the native window. In the two removal cases the box itself is deleted,
// so the checks after Pump leave its pointer alone.
TEST(UIEditWindow, EditingEndsWhenTheBoxGoesAway) {
    enum Ending { kHide, kDisable, kHideFromReturnHandler, kRemove, kRemoveFromReturnHandler };
    const struct {
        Ending ending;
        const char* note;
    } rows[] = {
        {kHide, "hidden"},
        {kDisable, "disabled"},
        {kHideFromReturnHandler, "hidden by the handler of its own return"},
        {kRemove, "removed from its container while editing"},
        {kRemoveFromReturnHandler, "removed and deleted inside the handler of its own return"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EditWindow w;
        w.Attach();
        w.host.Manager().SetFocus(w.edit);
        const HWND native = w.edit->GetNativeWindow();
        ASSERT_NE(native, nullptr);
        switch (row.ending) {
        case kHide: w.edit->SetVisible(false); break;
        case kDisable: w.edit->SetEnabled(false); break;
        case kHideFromReturnHandler:
            // The handler hides the sender while the native box is still inside its own Enter
            // message.
            w.host.onNotify = [&](TNotifyUI& msg) {
                if (msg.sType == L"return") msg.pSender->SetVisible(false);
            };
            ::SendMessageW(native, WM_KEYDOWN, VK_RETURN, 1);
            break;
        case kRemove:
            w.root->Remove(w.edit);
            // Move sends a mouse move to the host's window at the button's point.
            w.host.Move(kButtonPoint);  // the removed box is deleted after this message
            break;
        case kRemoveFromReturnHandler:
            w.host.onNotify = [&](TNotifyUI& msg) {
                if (msg.sType != L"return") return;
                w.root->Remove(w.edit);
                w.host.Move(kButtonPoint);  // deleted now, while the native box is still handling Enter
            };
            ::SendMessageW(native, WM_KEYDOWN, VK_RETURN, 1);
            break;
        }
        ControlHost::Pump();
        EXPECT_FALSE(::IsWindow(native));
        // Only the endings that leave the box alive may touch w.edit. They also expect the manager
        // to have no focused control left.
        if (row.ending != kRemove && row.ending != kRemoveFromReturnHandler) {
            EXPECT_EQ(w.edit->GetNativeWindow(), nullptr);
            EXPECT_EQ(w.host.Manager().GetFocus(), nullptr);
        }
    }
}
