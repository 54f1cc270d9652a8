// The typing aids as typed into the real editing window: completion after "desktop.",
// the call tips and their parameter highlight, the indentation after Enter and of a
// closing bracket on an otherwise blank line; keys without a command type nothing.
#include <gtest/gtest.h>

#include <string>

#include "Scintilla.h"
#include "tests/editor/EditorTestWindow.h"
#include "tests/support/TempFolder.h"

namespace {

struct AidCase {
    const char* before;  // the text, with '|' where the caret stands
    const char* typed;   // '\n' is Enter
    const char* after;   // the text afterwards
    const char* shown;   // what the editing window was asked to show, lines joined by " / "
    const char* note;
};

const AidCase kAidCases[] = {
    // Completion.
    {"|", "desktop.", "desktop.", "list moveCursor find ", "completion after desktop."},
    {"|", "Desktop.", "Desktop.", "", "letter case counts"},
    {"|", "xdesktop.", "xdesktop.", "", "a longer word"},
    {"|", "desktop..", "desktop..", "list moveCursor find ", "the second dot shows nothing"},
    {"desktop|)", ".", "desktop.)", "", "a dot before other punctuation"},
    {"var d = desktop|;", ".", "var d = desktop.;", "", "a dot before a semicolon"},
    {"var d = |", "desktop.", "var d = desktop.", "list moveCursor find ", "after other text"},
    // Call tips.
    {"|", "alert(", "alert(", "tip void alert([string msg],string param)", "first parameter"},
    {"|", "alert(1,", "alert(1,",
     "tip void alert([string msg],string param) / tip void alert(string msg,[string param])", "next parameter"},
    {"|", "alert(1,2,", "alert(1,2,",
     "tip void alert([string msg],string param) / tip void alert(string msg,[string param]) / cancel",
     "past the last parameter"},
    {"|", "log(", "log(", "tip void log([string log])", "log"},
    {"|", "log(x)", "log(x)", "tip void log([string log]) / cancel", "closed by )"},
    {"|", "Mouse(", "Mouse(", "tip void MouseWheel([string orition],int count)", "four bytes: MouseWheel"},
    {"|", "moveTo(", "moveTo(", "tip void moveCursor([int x],int y)", "four bytes: moveCursor"},
    {"|", "MoveToPoint(", "MoveToPoint(", "tip void MoveTo([int x],int y)", "four bytes: MoveTo"},
    {"|", "lo(", "lo(", "", "shorter than four bytes"},
    {"|", "a,", "a,", "", "a comma without a tip"},
    {"|", "x)", "x)", "cancel", "a ) without a tip"},
    {"var p = |", "alert(", "var p = alert(", "tip void alert([string msg],string param)", "after other text"},
    // Enter.
    {"\tif (a) {|\r\n", "\n", "\tif (a) {\r\n\t\t\r\n", "", "after { inside the document: one tab more"},
    {"\tif (a) {|}", "\n", "\tif (a) {\r\n\t}", "", "between { and }: the same indentation"},
    {"\tif (a) {|", "\n", "\tif (a) {\r\n\t", "", "after { at the end of the document"},
    {"\tf(a, [ \t|\r\n", "\n", "\tf(a, [ \t\r\n\t\t\r\n", "", "blanks after the opening bracket"},
    {"      x|\r\n", "\n", "      x\r\n\t\r\n", "", "6 columns of spaces: 1 tab"},
    {"        x|\r\n", "\n", "        x\r\n\t\t\r\n", "", "8 columns of spaces: 2 tabs"},
    {"x\r\n\t\t|\r\n", "\n", "x\r\n\t\t\r\n\t\t\r\n", "", "a line of blanks keeps its indentation"},
    {"|", "\n", "\r\n", "", "the first line"},
    {"\t{\xE4\xB8\xAD|\r\n", "\n", "\t{\xE4\xB8\xAD\r\n\t\r\n", "", "a Chinese character ends the line"},
    // Closing brackets.
    {"\tif (a) {\r\n\t\t\t|", "}", "\tif (a) {\r\n    }", "", "} on a blank line: its partner's indentation"},
    {"\tif (a) {\r\n  \t|\r\n", "}", "\tif (a) {\r\n    }\r\n", "", "mixed blanks before it"},
    {"f(\r\n\t\t|", ")", "f(\r\n)", "cancel", ") takes its partner's line too"},
    {"\tif (a) {\r\n\t\tx|", "}", "\tif (a) {\r\n\t\tx}", "", "after other text: left alone"},
    {"\tif (a) {\r\n\t\tx |", "}", "\tif (a) {\r\n\t\tx }", "", "after text and a blank: left alone"},
    {"x\r\n\t\t|", "}", "x\r\n\t\t}", "", "without a partner: left alone"},
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : " / ") + line;
    return joined;
}

// One editor window for all rows (a window takes seconds to open and close under Xvfb);
// each row replaces the whole text and starts with nothing shown.
TEST(EditingAids, TypedInputGivesTextTipsAndLists) {
    tests::TempFolder folder;
    tests::EditorTestWindow editor(folder / L"newemptyscript.js");
    editor.FocusEditing();
    for (const AidCase& row : kAidCases) {
        SCOPED_TRACE(row.note);
        std::string before = row.before;
        const size_t caret = before.find('|');
        before.erase(caret, 1);
        editor.StartOver(before, caret);
        editor.Type(row.typed);
        EXPECT_EQ(editor.Text(), row.after);
        EXPECT_EQ(Joined(editor.Shown()), row.shown);
    }
}

// A key without a command leaves the text as it was: Ctrl with a letter would give a
// control character (Ctrl+F U+0006, Ctrl+H U+0008), and so would other keys (Alt with
// the number pad, Ctrl+[). Tab and the line ends stay text.
TEST(EditingAids, KeysWithoutACommandTypeNothing) {
    const struct {
        char ctrlKey;       // pressed with Ctrl, or 0
        const char* typed;  // characters, when no key is pressed
        const char* after;
    } rows[] = {
        {'F', "", "ab"},     {'H', "", "ab"},     {'B', "", "ab"},     {'E', "", "ab"},
        {'G', "", "ab"},     {'K', "", "ab"},     {'N', "", "ab"},     {'O', "", "ab"},
        {'P', "", "ab"},     {'Q', "", "ab"},     {'R', "", "ab"},     {'W', "", "ab"},
        {0, "\x01", "ab"},   {0, "\x08", "ab"},   {0, "\x1B", "ab"},   {0, "\x1F", "ab"},
        {0, "\x7F", "ab"},   {'I', "", "a\tb"},   {0, "x", "axb"},
    };
    tests::TempFolder folder;
    tests::EditorTestWindow editor(folder / L"newemptyscript.js");
    editor.FocusEditing();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ctrlKey != 0 ? std::string("Ctrl+") + row.ctrlKey
                                      : "character " + std::to_string(static_cast<int>(row.typed[0])));
        editor.StartOver("ab", 1);
        if (row.ctrlKey != 0) {
            editor.PressWithCtrl(static_cast<WPARAM>(row.ctrlKey));
        } else {
            editor.Type(row.typed);
        }
        EXPECT_EQ(editor.Text(), row.after);
    }
}

}  // namespace
