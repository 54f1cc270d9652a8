// The editing window the editor hosts: the control built for the layout element, the
// library behind it, the set-up the editor gives it, and Tab staying in it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Scintilla.h"
#include "editor/SciLexerUI.h"
#include "tests/editor/EditorTestWindow.h"
#include "tests/support/TempFolder.h"
#include "toolkit/layouts/UILayouts.h"

namespace {

// GetClassNameW truncates to the 64-character buffer, which is long enough for the class names
// compared here.
std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    return name;
}

// The element name matches in any letter case but only as a whole: longer, shorter, other and
// empty names build no control.
TEST(SciLexerControl, BuiltForTheElementInAnyLetterCase) {
    const struct {
        const wchar_t* element;
        bool built;
    } rows[] = {
        {L"SciLexer", true}, {L"scilexer", true}, {L"SCILEXER", true},
        {L"SciLexerX", false}, {L"Sci", false}, {L"RichEdit", false}, {L"", false},
    };
    // A plain STATIC window that is never shown; it serves only as the parent that the hosted
    // windows are checked against.
    const HWND parent = ::CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                          nullptr, nullptr);
    for (const auto& row : rows) {
        // Each wchar_t is narrowed to char for the trace, which is enough for the ASCII names in
        // the table.
        SCOPED_TRACE(testing::Message() << "element " << std::string(row.element, row.element + wcslen(row.element)));
        CSciLexerUI* control = editor::CreateSciLexerControl(row.element, parent);
        // ASSERT stops the test at the first mismatch, because a missing control would otherwise
        // be used below.
        ASSERT_EQ(control != nullptr, row.built);
        if (control == nullptr) continue;
        EXPECT_STREQ(control->GetClass(), L"SciLexerUI");
        const HWND hosted = control->GetHostedWindow();
        EXPECT_EQ(ClassOf(hosted), L"Scintilla");
        EXPECT_EQ(::GetParent(hosted), parent);
        // Deleting the control must not destroy its window; the test destroys that window itself
        // afterwards.
        delete control;
        EXPECT_TRUE(::IsWindow(hosted)) << "the control leaves the window to the editor";
        ::DestroyWindow(hosted);
    }
    // A null element name is refused as well.
    EXPECT_EQ(editor::CreateSciLexerControl(nullptr, parent), nullptr);
    ::DestroyWindow(parent);
}

// The editor's set-up reached Scintilla: the C-family lexer by its number (answered
// inside the library), the keywords and colours, folding and the margins.
TEST(SciLexerControl, EditorSetUpTookEffect) {
    tests::TempFolder folder;
    const std::string script = "var a = 1; // note\r\nfunction f() {\r\n\treturn 'x' + \"y\";\r\n}\r\n";
    tests::WriteBytes(folder / L"setup.js", script);
    tests::EditorTestWindow editor(folder / L"setup.js");
    ASSERT_NE(editor.Editing(), nullptr);

    char language[16] = {};
    // The lexer is checked both by name and by number.
    editor.Sci(SCI_GETLEXERLANGUAGE, 0, reinterpret_cast<intptr_t>(language));
    EXPECT_STREQ(language, "cpp");
    EXPECT_EQ(editor.Sci(SCI_GETLEXER), 3);
    EXPECT_EQ(editor.Text(), script);

    const struct {
        const char* at;
        int style;
    } styles[] = {{"var", 5}, {"function", 5}, {"return", 5}, {"1;", 4}, {"// note", 2}, {"'x'", 7}, {"\"y\"", 6},
                  {"a =", 11}, {"{", 10}};
    for (const auto& row : styles) {
        SCOPED_TRACE(row.at);
        EXPECT_EQ(editor.Sci(SCI_GETSTYLEAT, script.find(row.at)), row.style);
    }
    EXPECT_NE(editor.Sci(SCI_GETFOLDLEVEL, 1) & SC_FOLDLEVELHEADERFLAG, 0) << "a { line is a fold header";
    EXPECT_EQ(editor.Sci(SCI_GETFOLDLEVEL, 0) & SC_FOLDLEVELHEADERFLAG, 0);

    const struct {
        unsigned message;
        uintptr_t wParam;
        intptr_t expected;
        const char* note;
    } settings[] = {
        {SCI_GETCODEPAGE, 0, SC_CP_UTF8, "UTF-8"},
        {SCI_GETTABWIDTH, 0, 4, "tab width"},
        {SCI_GETMARGINWIDTHN, 0, 18, "breakpoint margin"},
        {SCI_GETMARGINSENSITIVEN, 0, 1, "breakpoint margin clicks"},
        {SCI_GETMARGINWIDTHN, 1, 40, "line numbers"},
        {SCI_GETMARGINTYPEN, 1, SC_MARGIN_NUMBER, "line number margin"},
        {SCI_GETMARGINWIDTHN, 2, 18, "fold margin"},
        {SCI_GETMARGINMASKN, 2, static_cast<int32_t>(SC_MASK_FOLDERS), "fold markers"},
        {SCI_GETMARGINSENSITIVEN, 2, 1, "fold margin clicks"},
        {SCI_STYLEGETFORE, 5, 0xFF0000, "keywords blue"},
        {SCI_STYLEGETSIZE, STYLE_DEFAULT, 10, "10 points"},
        {SCI_GETCARETLINEVISIBLE, 0, 1, "caret line"},
        {SCI_GETUNDOCOLLECTION, 0, 1, "undo collected after loading"},
        {SCI_CANUNDO, 0, 0, "loading cannot be undone"},
        {SCI_GETMODIFY, 0, 0, "loaded text is unmodified"},
    };
    // Each message is sent with lParam 0; the keyword colour 0xFF0000 is a Windows COLORREF, whose
    // highest of the three colour bytes is blue.
    for (const auto& row : settings) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(editor.Sci(row.message, row.wParam), row.expected);
    }
    char font[32] = {};
    editor.Sci(SCI_STYLEGETFONT, STYLE_DEFAULT, reinterpret_cast<intptr_t>(font));
    EXPECT_STREQ(font, "Courier New");
}

TEST(SciLexerControl, FoldMarginClickTogglesTheFold) {
    tests::TempFolder folder;
    tests::EditorTestWindow editor(folder / L"newemptyscript.js", "if (a) {\r\n\tb();\r\n}\r\n");
    const intptr_t position = editor.Sci(SCI_POSITIONFROMLINE, 0);
    SCNotification click{};
    click.nmhdr.hwndFrom = editor.Editing();
    click.nmhdr.code = SCN_MARGINCLICK;
    click.position = position;
    click.margin = 1;
    ::SendMessageW(editor.Window().GetHWND(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    // Margin 1 is the line-number margin, so the fold stays expanded.
    EXPECT_EQ(editor.Sci(SCI_GETFOLDEXPANDED, 0), 1) << "the line-number margin folds nothing";
    click.margin = 2;
    ::SendMessageW(editor.Window().GetHWND(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(editor.Sci(SCI_GETFOLDEXPANDED, 0), 0);
    EXPECT_EQ(editor.Sci(SCI_GETLINEVISIBLE, 1), 0);
    ::SendMessageW(editor.Window().GetHWND(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(editor.Sci(SCI_GETFOLDEXPANDED, 0), 1);
}

// Tab reaches the editing window and indents; the toolkit's focus stays on its control
// (recorded when the window took the focus), so Tab does not move to the next button.
TEST(SciLexerControl, TabIndentsInsteadOfMovingTheFocus) {
    tests::TempFolder folder;
    tests::EditorTestWindow editor(folder / L"newemptyscript.js", "x");
    DuiLib::CPaintManagerUI& manager = editor.Window().GetPaintManager();
    editor.FocusEditing();
    // ASSERT, because the typing below relies on the keyboard focus being in the editing window.
    ASSERT_EQ(manager.GetFocus(), manager.FindControl(L"slEditer")) << "focus recorded from the editing window";
    // Each Tab is posted as a key down and up and then pumped, so it goes through the toolkit's
    // pre-translation.
    editor.Type("\t\t");
    EXPECT_EQ(editor.Text(), "\t\tx");
    EXPECT_EQ(manager.GetFocus(), manager.FindControl(L"slEditer"));
    EXPECT_EQ(::GetFocus(), editor.Editing());
}

// The editing window follows its control: placed in the control's rectangle when the
// window is resized, hidden with the script page.
TEST(SciLexerControl, FollowsTheLayout) {
    tests::TempFolder folder;
    tests::EditorTestWindow editor(folder / L"newemptyscript.js");
    DuiLib::CPaintManagerUI& manager = editor.Window().GetPaintManager();
    const HWND window = editor.Window().GetHWND();
    ::SetWindowPos(window, nullptr, 0, 0, 900, 700, SWP_NOZORDER | SWP_NOMOVE);
    // The pump lets the layout react to the resize to 900 by 700 before the rectangles are
    // compared.
    tests::PumpUntilIdle();
    // Mapping two points turns the screen rectangle into the frame's client coordinates, the space
    // that GetPos reports in.
    RECT placed{};
    ::GetWindowRect(editor.Editing(), &placed);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&placed), 2);
    const RECT control = manager.FindControl(L"slEditer")->GetPos();
    EXPECT_TRUE(::EqualRect(&placed, &control));
    // Requiring over 500 pixels of width keeps two empty rectangles from passing as equal.
    EXPECT_GT(control.right - control.left, 500);

    // The pages are switched directly: the help page's browser would navigate, which
    // under Wine without its HTML engine waits seconds.
    auto* pages = static_cast<DuiLib::CTabLayoutUI*>(manager.FindControl(L"switch"));
    for (const int page : {1, 0}) {
        // Page 1 hides the editing window and page 0 shows it again, so both directions are
        // checked.
        pages->SelectItem(page);
        tests::PumpUntilIdle();
        EXPECT_EQ(::IsWindowVisible(editor.Editing()) != FALSE, page == 0) << "page " << page;
    }
}

}  // namespace
