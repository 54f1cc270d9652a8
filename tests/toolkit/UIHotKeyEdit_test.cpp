// The hot-key edit box in a live window: key presses with modifiers held (set through the
// thread's keyboard state) become hotkey texts and "hotkeycaptured"; other keys, modifiers
// alone and typed characters change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/builder/UIControlFactory.h"
#include "toolkit/controls/UIHotKeyEdit.h"
#include "toolkit/controls/UIHotKeyText.h"
#include "toolkit/layouts/UILayouts.h"

using namespace DuiLib;
using tests::ControlHost;
using tests::Sized;

namespace {

using Types = std::vector<std::wstring>;

// Holds `keys` down in this thread's keyboard state for as long as the object lives.
class HeldKeys {
public:
    // Copies the whole 256-byte keyboard state of the thread first, so the destructor can put back
    // exactly what was there. It then marks each listed key as down by setting its byte to 0x80,
    // the high bit that means pressed. Each key code indexes the array, so it must be below 256.
    explicit HeldKeys(std::initializer_list<int> keys) {
        ::GetKeyboardState(saved_);
        BYTE state[256];
        ::memcpy(state, saved_, sizeof(state));
        for (int vk : keys) state[vk] = 0x80;
        ::SetKeyboardState(state);
    }
    ~HeldKeys() { ::SetKeyboardState(saved_); }
    // Copying is forbidden so that the saved state is restored once, by its single owner.
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    BYTE saved_[256] = {};
};

}  // namespace

// Each row is checked on its own. A row with a null expected text must produce no value, and any
// other row must produce exactly that text. One table therefore shows both the fixed order of the
// modifier prefixes and which keys are refused.
TEST(UIHotKeyText, PrefixesInFixedOrderThenTheKeyName) {
    const struct {
        int vk;
        HotKeyModifiers held;
        const wchar_t* expected;  // null: nothing captured
        const char* note;
    } rows[] = {
        {'A', {}, L"A", "a letter alone, upper case"},
        {'7', {false, true, false, false}, L"Shift + 7", "a digit"},
        {VK_F5, {true, false, true, false}, L"Ctrl + Alt + F5", "function key"},
        {VK_F24, {}, L"F24", "last function key"},
        {'Z', {true, true, true, true}, L"Ctrl + Shift + Alt + Win + Z", "all four, fixed order"},
        {VK_CONTROL, {true, false, false, false}, nullptr, "Ctrl alone is no hotkey"},
        {VK_SHIFT, {false, true, false, false}, nullptr, "Shift alone"},
        {VK_LWIN, {false, false, false, true}, nullptr, "Win alone"},
        {VK_LEFT, {true, false, false, false}, nullptr, "arrow"},
        {VK_BACK, {}, nullptr, "Backspace"},
        {0x40, {}, nullptr, "in the range without a name"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        const auto text = HotKeyTextFor(row.vk, row.held);
        if (row.expected == nullptr) {
            // The streamed message is evaluated only when the check fails, that is when a text did
            // come back, so the dereference happens only in that case. Each wide character is
            // narrowed to one char for the log.
            EXPECT_FALSE(text.has_value()) << std::string(text->begin(), text->end());
        } else {
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(*text, row.expected);
        }
    }
}

TEST(UIHotKeyEdit, ElementAndClass) {
    CControlUI* control = CreateControlForElement(L"HotKeyEdit");
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->GetClass(), L"HotKeyEditUI");
    EXPECT_NE(control->GetInterface(L"Edit"), nullptr);
    delete control;
}

// The rows run in order on one box and build on each other. A row that captures nothing must leave
// the text of the row before, starting from the F9 set here.
TEST(UIHotKeyEdit, KeyPressesInTheNativeBox) {
    ControlHost host;
    auto* edit = new CHotKeyEditUI;
    auto* root = new CVerticalLayoutUI;
    root->Add(Sized(edit, L"hke", 30));
    edit->SetText(L"F9");
    host.Attach(root);
    // Focus is what gives the edit its native window (the attribute test sees none without it), so
    // the handle is read only after this call.
    host.Manager().SetFocus(edit);
    const HWND native = edit->GetNativeWindow();
    ASSERT_NE(native, nullptr);
    wchar_t className[64] = {};
    ::GetClassNameW(native, className, 64);
    EXPECT_STREQ(className, L"HotKeyEditWnd");

    // A capture reports in this order: the text change first, then the capture itself.
    const Types captured{L"textchanged:hke", L"hotkeycaptured:hke"};
    const struct {
        // Some rows list both the generic and a side-specific modifier code, while others list
        // only a side-specific one (right Shift, right Win, right Ctrl), so both forms of a held
        // modifier are exercised.
        std::initializer_list<int> held;
        UINT vk;
        const wchar_t* text;  // the control's text afterwards
        Types notes;
        const char* note;
    } rows[] = {
        {{VK_CONTROL, VK_LCONTROL}, VK_CONTROL, L"F9", {}, "Ctrl pressed alone captures nothing"},
        {{VK_CONTROL, VK_LCONTROL}, 'A', L"Ctrl + A", captured, "then A with Ctrl held"},
        {{VK_SHIFT}, VK_SHIFT, L"Ctrl + A", {}, "Shift alone"},
        {{VK_CONTROL, VK_MENU}, VK_F5, L"Ctrl + Alt + F5", captured, "Ctrl and Alt with F5"},
        {{VK_RSHIFT}, '7', L"Shift + 7", captured, "right Shift with a digit"},
        {{VK_RWIN}, 'Q', L"Win + Q", captured, "right Win"},
        {{VK_RCONTROL, VK_LWIN}, 'B', L"Ctrl + Win + B", captured, "Ctrl and Win"},
        {{}, 'A', L"A", captured, "a letter alone"},
        {{}, VK_BACK, L"A", {}, "Backspace"},
        {{}, VK_DELETE, L"A", {}, "Delete"},
        {{VK_CONTROL}, VK_LEFT, L"A", {}, "arrow"},
        {{}, VK_RETURN, L"A", {L"return:hke"}, "Enter"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        // Notes are cleared for each row so that the row's expected list covers only its own key
        // press.
        host.notes.clear();
        {
            // Keys stay held only across the down and up messages. The scope ends before the
            // checks, so the real keyboard state is back before anything is compared. The up
            // message's lParam sets the previous-state and transition bits with a repeat count of
            // one.
            HeldKeys held(row.held);
            ::SendMessageW(native, WM_KEYDOWN, row.vk, 1);
            ::SendMessageW(native, WM_KEYUP, row.vk, 0xC0000001);
        }
        EXPECT_EQ(edit->GetText(), row.text);
        EXPECT_EQ(host.Types(), row.notes);
        wchar_t shown[64] = {};
        ::GetWindowTextW(native, shown, 64);
        EXPECT_STREQ(shown, row.text) << "the native box shows the text";
    }

    // A typed character on its own must neither change the text nor send any notification.
    host.notes.clear();
    ::SendMessageW(native, WM_CHAR, L'x', 1);
    EXPECT_EQ(edit->GetText(), L"A") << "characters are never typed";
    EXPECT_TRUE(host.Types().empty());

    // Setting text from code still works even though typing is ignored.
    edit->SetText(L"Ctrl + F2");
    EXPECT_EQ(edit->GetText(), L"Ctrl + F2") << "settings windows fill the box";
}
