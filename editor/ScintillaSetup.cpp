// The set-up table of the editing window, sent row by row.
#include "editor/ScintillaSetup.h"

#include <cstdint>

#include "Scintilla.h"

namespace editor {
namespace {

// Scintilla 5 dropped the lexer-number message; "SciLexer.DLL" answers it.
constexpr unsigned kSetLexer = 4001;
constexpr uintptr_t kLexerCpp = 3;

// The fold header images: 9 by 9 pixels, 16 colours, one character per pixel. A light
// blue-grey square shaded from top to bottom, with a plus (dark) or a minus (lighter).
#define TV_FOLD_PALETTE                                                                      \
    "a c #FBFCFD", "b c #F5F7FA", "c c #EFF2F6", "d c #E9EDF2", "e c #E3E8EE", "f c #DDE3EA", \
        "g c #D7DEE6", "h c #D1D9E2", "i c #CBD4DE", "j c #C5CFDA", "k c #BFCAD6", "l c #B9C5D2",  \
        "m c #7D889E", "n c #8C96AC", "o c #242E44", "p c None"
const char* const kPlusImage[] = {
    "9 9 16 1", TV_FOLD_PALETTE,
    "mmmmmmmmm", "mbbbbbbbm", "mcccocccm", "mdddodddm", "meoooooem",
    "mfffofffm", "mgggogggm", "mhhhhhhhm", "mmmmmmmmm",
};
const char* const kMinusImage[] = {
    "9 9 16 1", TV_FOLD_PALETTE,
    "mmmmmmmmm", "mbbbbbbbm", "mcccccccm", "mdddddddm", "mennnnnem",
    "mfffffffm", "mgggggggm", "mhhhhhhhm", "mmmmmmmmm",
};
#undef TV_FOLD_PALETTE

constexpr char kKeywords[] = "break case catch continue default do else for function if return throw try var while";

struct SetupRow {
    unsigned message;
    uintptr_t wParam;
    intptr_t lParam;
};

uintptr_t W(const void* text) { return reinterpret_cast<uintptr_t>(text); }
intptr_t L(const void* text) { return reinterpret_cast<intptr_t>(text); }

// Colours are COLORREF values (0x00BBGGRR).
const SetupRow kSetupRows[] = {
    {SCI_STYLESETFONT, STYLE_DEFAULT, L("Courier New")},
    {SCI_STYLESETSIZE, STYLE_DEFAULT, 10},
    {SCI_STYLECLEARALL, 0, 0},
    {SCI_SETCODEPAGE, SC_CP_UTF8, 0},
    {kSetLexer, kLexerCpp, 0},
    // Margin 0: breakpoints (marker 0) and the debugger's current line (marker 1).
    {SCI_MARKERDEFINE, 0, SC_MARK_CIRCLE},
    {SCI_MARKERSETBACK, 0, 0x0000FF},
    {SCI_MARKERDEFINE, 1, SC_MARK_SHORTARROW},
    {SCI_MARKERSETBACK, 1, 0x00FCFF},
    {SCI_SETMARGINTYPEN, 0, SC_MARGIN_BACK},
    {SCI_SETMARGINMASKN, 0, 3},
    {SCI_SETMARGINWIDTHN, 0, 18},
    {SCI_SETMARGINSENSITIVEN, 0, 1},
    // Margin 1: line numbers.
    {SCI_SETMARGINTYPEN, 1, SC_MARGIN_NUMBER},
    {SCI_SETMARGINMASKN, 1, 0},
    {SCI_SETMARGINWIDTHN, 1, 40},
    {SCI_STYLESETBACK, STYLE_LINENUMBER, 0xFFFFFF},
    // Margin 2: folding.
    {SCI_SETPROPERTY, W("fold"), L("1")},
    {SCI_SETMARGINTYPEN, 2, SC_MARGIN_SYMBOL},
    {SCI_SETMARGINMASKN, 2, static_cast<intptr_t>(SC_MASK_FOLDERS)},
    {SCI_SETMARGINWIDTHN, 2, 18},
    {SCI_SETMARGINSENSITIVEN, 2, 1},
    {SCI_SETFOLDMARGINCOLOUR, 1, 0xFFFFFF},
    {SCI_MARKERDEFINE, SC_MARKNUM_FOLDER, SC_MARK_BOXPLUS},
    {SCI_MARKERDEFINE, SC_MARKNUM_FOLDEROPEN, SC_MARK_BOXMINUS},
    {SCI_MARKERDEFINE, SC_MARKNUM_FOLDEREND, SC_MARK_CIRCLEPLUSCONNECTED},
    {SCI_MARKERDEFINE, SC_MARKNUM_FOLDEROPENMID, SC_MARK_CIRCLEMINUSCONNECTED},
    {SCI_MARKERDEFINE, SC_MARKNUM_FOLDERMIDTAIL, SC_MARK_TCORNERCURVE},
    {SCI_MARKERDEFINE, SC_MARKNUM_FOLDERSUB, SC_MARK_VLINE},
    {SCI_MARKERDEFINE, SC_MARKNUM_FOLDERTAIL, SC_MARK_LCORNERCURVE},
    {SCI_MARKERSETBACK, SC_MARKNUM_FOLDERSUB, 0xA0A0A0},
    {SCI_MARKERSETBACK, SC_MARKNUM_FOLDERMIDTAIL, 0xA0A0A0},
    {SCI_MARKERSETBACK, SC_MARKNUM_FOLDERTAIL, 0xA0A0A0},
    {SCI_MARKERDEFINEPIXMAP, SC_MARKNUM_FOLDER, L(kPlusImage)},
    {SCI_MARKERDEFINEPIXMAP, SC_MARKNUM_FOLDEROPEN, L(kMinusImage)},
    {SCI_MARKERDEFINEPIXMAP, SC_MARKNUM_FOLDEREND, L(kPlusImage)},
    {SCI_MARKERDEFINEPIXMAP, SC_MARKNUM_FOLDEROPENMID, L(kMinusImage)},
    {SCI_SETFOLDFLAGS, SC_FOLDFLAG_LINEAFTER_CONTRACTED, 0},
    {SCI_SETKEYWORDS, 0, L(kKeywords)},
    {SCI_SETHSCROLLBAR, 1, 0},
    {SCI_SETVSCROLLBAR, 1, 0},
    {SCI_SETTABWIDTH, 4, 0},
    // Colours of the lexer's styles: keywords, the second (empty) keyword set, strings,
    // characters, preprocessor, comments.
    {SCI_STYLESETFORE, 5, 0xFF0000},
    {SCI_STYLESETFORE, 16, 0x800080},
    {SCI_STYLESETBOLD, 16, 1},
    {SCI_STYLESETFORE, 6, 0x1515A3},
    {SCI_STYLESETFORE, 7, 0x1515A3},
    {SCI_STYLESETFORE, 9, 0x808080},
    {SCI_STYLESETFORE, 1, 0x008000},
    {SCI_STYLESETFORE, 2, 0x008000},
    {SCI_STYLESETFORE, 3, 0x008000},
    {SCI_SETCARETLINEVISIBLE, 1, 0},
    {SCI_SETCARETLINEBACK, 0xB0FFFF, 0},
    {SCI_SETUNDOCOLLECTION, 0, 0},
};

}  // namespace

void ConfigureScriptEditing(const SciSender& sci) {
    for (const SetupRow& row : kSetupRows) sci.Send(row.message, row.wParam, row.lParam);
}

}  // namespace editor
