// Tab in the manager's pre-translation: which focused controls keep the key, and where
// the focus goes otherwise.
#include <gtest/gtest.h>

#include <windows.h>

#include "toolkit/controls/UIButton.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/layouts/UILayouts.h"

namespace {

// Stands in for the script editor's host control: a tab stop whose class name marks it
// as the one that indents with Tab itself.
class FakeSciLexer : public DuiLib::CControlUI {
public:
    LPCTSTR GetClass() const override { return L"TestSciLexerUI"; }
    // The tab-stop flag puts the fake into the Tab cycle, as the last stop after the buttons a and
    // b.
    UINT GetControlFlags() const override { return DuiLib::UIFLAG_TABSTOP; }
};

// Sets the Shift entry of this thread's keyboard state for the object's lifetime and releases it
// on destruction, so a pressed Shift does not reach the next case; copying is removed so the
// release happens once.
class ShiftKey {
public:
    explicit ShiftKey(bool down) { Set(down ? 0x80 : 0); }
    ~ShiftKey() { Set(0); }
    ShiftKey(const ShiftKey&) = delete;
    ShiftKey& operator=(const ShiftKey&) = delete;

private:
    // The whole table is read first so that only the Shift entry changes; 0x80 is the high bit
    // that marks a key as down.
    static void Set(BYTE state) {
        BYTE keys[256]{};
        ::GetKeyboardState(keys);
        keys[VK_SHIFT] = state;
        ::SetKeyboardState(keys);
    }
};

TEST(UITabKey, KeptBySciLexerElseMovesTheFocus) {
    struct Case {
        const wchar_t* focusBefore;  // null: nothing focused
        bool shift;
        bool consumed;
        const wchar_t* focusAfter;
        const char* note;
    };
    // The Tab order is a, b, sci. The label is no tab stop and is skipped, and Shift+Tab from the
    // first stop wraps to the last.
    const Case cases[] = {
        {nullptr, false, true, L"a", "nothing focused: the first tab stop"},
        {nullptr, true, true, L"sci", "nothing focused, Shift: the last tab stop"},
        {L"a", false, true, L"b", "next tab stop"},
        {L"b", true, true, L"a", "Shift+Tab: previous tab stop"},
        {L"a", true, true, L"sci", "Shift+Tab wraps to the last"},
        {L"sci", false, false, L"sci", "the editor host keeps Tab"},
        {L"sci", true, false, L"sci", "and Shift+Tab"},
    };
    // Each case gets a new manager and tree, so the focus one case leaves does not reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        DuiLib::CPaintManagerUI manager;
        auto* root = new DuiLib::CVerticalLayoutUI;
        const wchar_t* const names[] = {L"a", L"label", L"b", L"sci"};
        for (const wchar_t* name : names) {
            DuiLib::CControlUI* control = nullptr;
            // The first letter of the name picks the control's type.
            if (name[0] == L's') {
                control = new FakeSciLexer;
            } else if (name[0] == L'l') {
                control = new DuiLib::CControlUI;  // no tab stop: skipped
            } else {
                control = new DuiLib::CButtonUI;
            }
            control->SetName(name);
            root->Add(control);
        }
        manager.AttachDialog(root);
        if (c.focusBefore) manager.SetFocus(manager.FindControl(c.focusBefore));
        // The Shift state holds until the end of this iteration, covering the handler call.
        ShiftKey shift(c.shift);
        LRESULT result = 0;
        // The handler returns true when it moved the focus itself, and false when it left Tab to
        // the focused editor host.
        EXPECT_EQ(manager.PreMessageHandler(WM_KEYDOWN, VK_TAB, 0, result), c.consumed);
        ASSERT_NE(manager.GetFocus(), nullptr);
        EXPECT_EQ(manager.GetFocus()->GetName(), c.focusAfter);
    }
}

}  // namespace
