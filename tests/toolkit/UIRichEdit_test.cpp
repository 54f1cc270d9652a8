// The rich edit box: attributes without a window, then one live window for the native
// rich edit (text round trip, appending, line APIs, "return" and "wmchar", focus).
#include <gtest/gtest.h>

#include <richedit.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/builder/UIControlFactory.h"
#include "toolkit/controls/UIButton.h"
#include "toolkit/controls/UIRichEdit.h"
#include "toolkit/layouts/UILayouts.h"

using namespace DuiLib;
using tests::ControlHost;
using tests::Sized;

namespace {

using Types = std::vector<std::wstring>;

// Returns the window's class name, for checking which rich edit library made the native window;
// the buffer starts zeroed and holds at most 63 characters plus the terminator, so a failed call
// gives an empty string.
std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    return name;
}

// True only when every bit of style is set, so HasStyle(hwnd, ES_MULTILINE | ES_WANTRETURN) fails
// if either bit is missing.
bool HasStyle(HWND hwnd, DWORD style) {
    return (static_cast<DWORD>(::GetWindowLongPtrW(hwnd, GWL_STYLE)) & style) == style;
}

}  // namespace

// Each row sets one attribute on a fresh control that has no native window and reads it back
// through the matching getter; the note names the row in a failure message.
TEST(UIRichEdit, AttributesWithoutWindow) {
    const struct {
        const wchar_t* name;
        const wchar_t* value;
        bool (*check)(CRichEditUI&);
        const char* note;
    } rows[] = {
        {L"wanttab", L"true", [](CRichEditUI& c) { return (c.GetControlFlags() & UIFLAG_WANTTAB) != 0; },
         "Tab stays in the box"},
        {L"wantreturn", L"true", [](CRichEditUI& c) { return c.IsWantReturn(); }, "Enter is typed"},
        {L"wantctrlreturn", L"true", [](CRichEditUI& c) { return c.IsWantCtrlReturn(); }, "Ctrl+Enter is typed"},
        {L"multiline", L"false", [](CRichEditUI& c) { return !c.IsMultiLine(); }, "single line"},
        {L"readonly", L"true", [](CRichEditUI& c) { return c.IsReadOnly(); }, "read-only"},
        {L"password", L"true", [](CRichEditUI& c) { return c.IsPasswordMode(); }, "password"},
        {L"rich", L"true", [](CRichEditUI& c) { return c.IsRich(); }, "rich text"},
        {L"align", L"right", [](CRichEditUI& c) { return c.GetTextAlign() == UINT{DT_RIGHT}; }, "right"},
        {L"align", L"text center", [](CRichEditUI& c) { return c.GetTextAlign() == UINT{DT_CENTER}; },
         "alignment found inside the text"},
        {L"font", L"2", [](CRichEditUI& c) { return c.GetFont() == 2; }, "font number"},
        {L"textcolor", L"  #FF102030", [](CRichEditUI& c) { return c.GetTextColor() == 0xFF102030u; },
         "leading blanks before the colour"},
        {L"vscrollbar", L"true",
         [](CRichEditUI& c) { return (c.GetScrollStyles() & (WS_VSCROLL | ES_DISABLENOSCROLL)) == (WS_VSCROLL | ES_DISABLENOSCROLL); },
         "a bar that stays when not needed"},
        {L"autohscroll", L"true", [](CRichEditUI& c) { return (c.GetScrollStyles() & ES_AUTOHSCROLL) != 0; },
         "horizontal scrolling while typing"},
        {L"autovscroll", L"false", [](CRichEditUI& c) { return (c.GetScrollStyles() & ES_AUTOVSCROLL) == 0; },
         "no vertical scrolling while typing"},
        {L"name", L"re", [](CRichEditUI& c) { return c.GetName() == L"re"; }, "the container's names pass on"},
    };
    // A new control per row keeps an attribute from one row from affecting the check of the next.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        CRichEditUI edit;
        edit.SetAttribute(row.name, row.value);
        EXPECT_TRUE(row.check(edit));
    }

    // With no attributes set and no native window, the control keeps its text itself, and the
    // message and line calls have nothing to reach.
    CRichEditUI edit;
    EXPECT_EQ((edit.GetControlFlags() & UIFLAG_WANTTAB), 0u) << "Tab moves the focus by default";
    EXPECT_NE(edit.GetInterface(L"RichEdit"), nullptr);
    EXPECT_NE(edit.GetInterface(L"Container"), nullptr);
    edit.SetText(L"早上好");
    edit.AppendText(L"，世界");
    EXPECT_EQ(edit.GetText(), L"早上好，世界") << "the text waits for the native window";
    LRESULT result = 7;
    // result starts at 7 so that what is checked is the call's return code, not the output value.
    EXPECT_EQ(edit.TxSendMessage(WM_CHAR, L'a', 1, &result), S_FALSE) << "nothing to hand the message to";
    EXPECT_EQ(edit.GetLineCount(), 0);
    EXPECT_EQ(edit.GetLine(0, 10), L"");

    // The factory builds the control from its layout element name; the unique_ptr frees it when
    // the test ends.
    std::unique_ptr<CControlUI> made(CreateControlForElement(L"RichEdit"));
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->GetClass(), L"RichEditUI");
}

// One host window and one control tree serve every test of the suite. SetUp clears only text and
// notes, so any other state a test changes (focus, attributes, onNotify) carries into the next
// test.
class UIRichEditWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        host = new ControlHost;
        auto* root = new CVerticalLayoutUI;
        console = new CRichEditUI;
        // The attributes are set before the host attaches the tree, and the first window test
        // checks that the native windows carry the matching styles.
        console->SetAttribute(L"wantreturn", L"true");
        line = new CRichEditUI;
        line->SetAttribute(L"multiline", L"false");
        panel = new CVerticalLayoutUI;
        button = new CButtonUI;
        // The single-line box sits inside its own panel so that hiding the panel can be checked
        // apart from hiding the box itself; the names given here appear in the notes, as in
        // "wmchar:line".
        root->Add(Sized(console, L"console", 60));
        panel->Add(Sized(line, L"line", 30));
        root->Add(Sized(panel, L"panel", 30));
        root->Add(Sized(button, L"btn", 30));
        host->Attach(root);
    }
    static void TearDownTestSuite() {
        delete host;
        host = nullptr;
    }
    // Runs before each test: empties both boxes and the recorded notifications.
    void SetUp() override {
        console->SetText(L"");
        line->SetText(L"");
        host->notes.clear();
    }

    // The lParam of 1 is a repeat count of one for the key and character messages sent through
    // here; SendMessageW returns only after the native window has handled the message.
    static void Send(CRichEditUI* edit, UINT message, WPARAM wParam) {
        ::SendMessageW(edit->GetNativeWindow(), message, wParam, 1);
    }

    static ControlHost* host;
    static CRichEditUI* console;
    static CRichEditUI* line;
    static CVerticalLayoutUI* panel;
    static CButtonUI* button;
};

ControlHost* UIRichEditWindow::host = nullptr;
CRichEditUI* UIRichEditWindow::console = nullptr;
CRichEditUI* UIRichEditWindow::line = nullptr;
CVerticalLayoutUI* UIRichEditWindow::panel = nullptr;
CButtonUI* UIRichEditWindow::button = nullptr;

TEST_F(UIRichEditWindow, NativeWindowLiesOverTheControl) {
    const HWND native = console->GetNativeWindow();
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(::GetParent(native), host->Window());
    const std::wstring className = ClassOf(native);
    // Either rich edit class name is accepted, since the name depends on which rich edit library
    // version was loaded.
    EXPECT_TRUE(_wcsicmp(className.c_str(), L"RICHEDIT50W") == 0 || _wcsicmp(className.c_str(), L"RichEdit20W") == 0);
    EXPECT_TRUE(HasStyle(native, ES_MULTILINE | ES_WANTRETURN));
    EXPECT_FALSE(HasStyle(line->GetNativeWindow(), ES_MULTILINE));

    // GetWindowRect gives screen coordinates; MapWindowPoints, given the rectangle as two points,
    // converts it to the host's client area, where GetPos is measured.
    RECT placed{};
    ::GetWindowRect(native, &placed);
    ::MapWindowPoints(nullptr, host->Window(), reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_TRUE(::EqualRect(&placed, &console->GetPos()));

    // The native window's visibility follows both its own control and any hidden ancestor
    // container.
    EXPECT_TRUE(HasStyle(line->GetNativeWindow(), WS_VISIBLE));
    panel->SetVisible(false);
    EXPECT_FALSE(HasStyle(line->GetNativeWindow(), WS_VISIBLE)) << "hidden with a parent";
    panel->SetVisible(true);
    EXPECT_TRUE(HasStyle(line->GetNativeWindow(), WS_VISIBLE));
    line->SetVisible(false);
    EXPECT_FALSE(HasStyle(line->GetNativeWindow(), WS_VISIBLE)) << "hidden by itself";
    line->SetVisible(true);
}

TEST_F(UIRichEditWindow, TextAppendAndLines) {
    const std::wstring chinese = L"调试输出：变量 x = 42，完成";
    console->SetText(chinese.c_str());
    EXPECT_EQ(console->GetText(), chinese);
    // The length is in UTF-16 units; each character of this string is one unit, so the length
    // equals the string's size.
    EXPECT_EQ(console->GetTextLength(0), static_cast<long>(chinese.size()));

    // After the two appends the text is "第一行\r第二行\rend": three lines, each but the last ending in
    // its "\r".
    console->SetText(L"第一行");
    console->AppendText(L"\r第二行\r");
    console->AppendText(L"end");
    EXPECT_EQ(::SendMessageW(console->GetNativeWindow(), EM_CANUNDO, 0, 0), 0) << "appending leaves no undo";
    EXPECT_EQ(console->GetLineCount(), 3);
    const struct {
        int line;
        int maxChars;
        const wchar_t* expected;
        const char* note;
    } rows[] = {
        {0, 100, L"第一行\r", "a whole line with its line end"},
        {1, 100, L"第二行\r", "the appended line"},
        {2, 3, L"end", "the last line"},
        {0, 2, L"第一", "cut at the longest length"},
        {5, 100, L"", "no such line"},
        {0, 0, L"", "no room"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(console->GetLine(row.line, row.maxChars), row.expected);
    }

    // The caret is placed inside the first line, yet the append still lands after "end".
    console->SetSel(2, 2);
    console->AppendText(L"!", true);
    EXPECT_EQ(console->GetLine(2, 4), L"end!") << "appends at the end wherever the caret was";
    // Putting the caret at the text length must leave the native selection's start at that length.
    console->SetSel(console->GetTextLength(0), console->GetTextLength(0));
    DWORD start = 0, end = 0;
    ::SendMessageW(console->GetNativeWindow(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, static_cast<DWORD>(console->GetTextLength(0)));

    std::wstring many;
    for (int i = 0; i < 30; ++i) many += L"行\r";
    console->SetText(many.c_str());
    console->SetSel(0, 0);
    console->LineScroll(10);
    EXPECT_EQ(::SendMessageW(console->GetNativeWindow(), EM_GETFIRSTVISIBLELINE, 0, 0), 10);
}

TEST_F(UIRichEditWindow, EnterAndCharactersAreReported) {
    std::wstring textAtChar;
    // Reading the text inside the handler shows that the box had already taken the character when
    // "wmchar" was sent.
    host->onNotify = [&](TNotifyUI& msg) {
        if (msg.sType == L"wmchar") textAtChar = static_cast<CRichEditUI*>(msg.pSender)->GetText();
    };
    // The line box has no wantreturn, so the Enter key-down becomes a "return" note between the
    // two "wmchar" notes, and only "a" and "b" reach the text.
    Send(line, WM_CHAR, L'a');
    EXPECT_EQ(textAtChar, L"a") << "reported after the box took the character";
    Send(line, WM_KEYDOWN, VK_RETURN);
    Send(line, WM_CHAR, L'b');
    EXPECT_EQ(line->GetText(), L"ab") << "Enter that is not wanted types nothing";
    EXPECT_EQ(host->Types(), (Types{L"wmchar:line", L"return:line", L"wmchar:line"}));
    // A "wmchar" note carries the character code in wParam.
    EXPECT_EQ(host->notes[0].wParam, WPARAM{L'a'});
    EXPECT_EQ(host->notes[2].wParam, WPARAM{L'b'});

    host->notes.clear();
    // The console wants Enter. Its key-down sends no "return" note, and the WM_CHAR with code 13
    // is typed as a line break. This gives the lines "x\r" and "y" and three "wmchar" notes, the
    // second with wParam 13.
    Send(console, WM_CHAR, L'x');
    Send(console, WM_KEYDOWN, VK_RETURN);
    Send(console, WM_CHAR, VK_RETURN);
    Send(console, WM_CHAR, L'y');
    EXPECT_EQ(console->GetLineCount(), 2) << "a wanted Enter breaks the line";
    EXPECT_EQ(console->GetLine(1, 1), L"y");
    EXPECT_EQ(host->Types(), (Types{L"wmchar:console", L"wmchar:console", L"wmchar:console"}));
    ASSERT_EQ(host->notes.size(), 3u);
    EXPECT_EQ(host->notes[1].wParam, WPARAM{13});
    // The host is shared by later tests, so the handler that captures a local is removed before
    // the test ends.
    host->onNotify = nullptr;
}

TEST_F(UIRichEditWindow, FocusIsMirroredIntoTheManager) {
    // Focus starts on the button so that the manager must learn of the move from the native focus
    // change alone.
    host->Manager().SetFocus(button);
    ::SetFocus(console->GetNativeWindow());
    EXPECT_EQ(host->Manager().GetFocus(), console) << "native focus recorded as the manager's";

    host->notes.clear();
    // Giving the focus to a toolkit control takes the keys back to the host window and reports the
    // lost focus before the gained one.
    host->Manager().SetFocus(button);
    EXPECT_EQ(::GetFocus(), host->Window());
    EXPECT_EQ(host->Types(true), (Types{L"killfocus:console", L"setfocus:btn"}));

    line->SetFocus();
    EXPECT_EQ(::GetFocus(), line->GetNativeWindow()) << "the keys go to the native window";
    EXPECT_EQ(host->Manager().GetFocus(), line);
    line->SetFocus();
    EXPECT_EQ(::GetFocus(), line->GetNativeWindow()) << "focusing again keeps the keys there";

    // PreMessageHandler returns true when the manager took Tab to move the focus; false leaves the
    // key to the native window.
    const struct {
        const wchar_t* wanttab;
        bool consumed;
        const char* note;
    } rows[] = {
        {L"true", false, "a rich edit that wants Tab receives it"},
        {L"false", true, "otherwise Tab moves the focus"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        // The last row sets wanttab back to false, the default checked in AttributesWithoutWindow,
        // so the shared box ends as it started.
        line->SetAttribute(L"wanttab", row.wanttab);
        line->SetFocus();
        LRESULT result = 0;
        EXPECT_EQ(host->Manager().PreMessageHandler(WM_KEYDOWN, VK_TAB, 0, result), row.consumed);
    }
}

// A plain child EDIT window of the host stands for a native window that no toolkit control owns.
TEST_F(UIRichEditWindow, FocusLostToAnotherNativeWindowIsForgotten) {
    const HWND other = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, host->Window(), nullptr,
                                         ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    console->SetFocus();
    ASSERT_EQ(host->Manager().GetFocus(), console);
    host->notes.clear();
    ::SetFocus(other);
    EXPECT_EQ(host->Manager().GetFocus(), nullptr) << "the keys went to a window outside the toolkit";
    EXPECT_EQ(host->Types(true), (Types{L"killfocus:console"}));

    // After the box regains the focus, moving it to the button through the manager keeps it there.
    console->SetFocus();
    host->Manager().SetFocus(button);
    EXPECT_EQ(host->Manager().GetFocus(), button) << "a toolkit control taking the focus keeps it";
    ::DestroyWindow(other);
}

// The rich edit library wraps the text it is given at once; the native window waits for
// the control's first width, so a long line is never wrapped one character a line.
TEST(UIRichEditLayout, TheNativeWindowWaitsForAWidth) {
    // This test has a host of its own, with the tree attached through AttachDialog and no layout
    // yet, unlike the shared fixture.
    ControlHost host;
    auto* root = new CVerticalLayoutUI;
    auto* edit = new CRichEditUI;
    const std::wstring longLine(2000, L'x');
    // Text set before attaching is held by the control until its native window exists.
    edit->SetText(longLine.c_str());
    root->Add(Sized(edit, L"edit", 60));
    ASSERT_TRUE(host.Manager().AttachDialog(root));
    // Focusing the box now is remembered, since the box has no native window to give the keys to.
    host.Manager().SetFocus(edit);
    EXPECT_EQ(edit->GetNativeWindow(), nullptr) << "initialised before any layout";
    EXPECT_EQ(edit->GetText(), longLine);

    // Painting lays the control out; the native window is then made at the control's position,
    // gets the kept text and receives the focus asked for earlier.
    host.Paint();
    const HWND native = edit->GetNativeWindow();
    ASSERT_NE(native, nullptr);
    RECT placed{};
    ::GetWindowRect(native, &placed);
    ::MapWindowPoints(nullptr, host.Window(), reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_TRUE(::EqualRect(&placed, &edit->GetPos()));
    EXPECT_EQ(edit->GetText(), longLine);
    EXPECT_EQ(::GetFocus(), native) << "focused before it had a window: the keys go there now";
}
