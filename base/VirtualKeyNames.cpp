// The virtual-key name table and its lookups.
#include "base/VirtualKeyNames.h"

#include <string_view>

namespace base {

// Lookups scan the rows one by one and the display map sorts them by code, so the rows need not be
// in code order (0xBA follows 0xFE).
const std::array<VirtualKeyName, kVirtualKeyCount> g_virtualKeyNames = {{
    {0x08, "Back"}, {0x09, "Tab"}, {0x0C, "Clear"}, {0x0D, "Enter"},
    {0x10, "NShift"}, {0x11, "NControl"}, {0x12, "NAlt"},  // generic, either hand
    {0x13, "Pause"}, {0x14, "Capital"}, {0x1B, "Esc"}, {0x20, "Space"},
    {0x21, "PageUp"}, {0x22, "PageDown"}, {0x23, "End"}, {0x24, "Home"},
    {0x25, "Left"}, {0x26, "Up"}, {0x27, "Right"}, {0x28, "Down"},
    {0x29, "Select"}, {0x2A, "Print"}, {0x2B, "Execute"}, {0x2C, "PrintScreen"},
    {0x2D, "Ins"}, {0x2E, "Del"}, {0x2F, "Help"},
    // Digit keys: the code is the digit's character code.
    {'0', "0"}, {'1', "1"}, {'2', "2"}, {'3', "3"}, {'4', "4"},
    {'5', "5"}, {'6', "6"}, {'7', "7"}, {'8', "8"}, {'9', "9"},
    // Letter keys: the code is the upper-case letter's character code.
    {'A', "a"}, {'B', "b"}, {'C', "c"}, {'D', "d"}, {'E', "e"}, {'F', "f"}, {'G', "g"},
    {'H', "h"}, {'I', "i"}, {'J', "j"}, {'K', "k"}, {'L', "l"}, {'M', "m"}, {'N', "n"},
    {'O', "o"}, {'P', "p"}, {'Q', "q"}, {'R', "r"}, {'S', "s"}, {'T', "t"}, {'U', "u"},
    {'V', "v"}, {'W', "w"}, {'X', "x"}, {'Y', "y"}, {'Z', "z"},
    {0x5B, "Win"}, {0x5C, "RightWin"}, {0x5D, "Apps"}, {0x5F, "Sleep"},
    {0x60, "NP0"}, {0x61, "NP1"}, {0x62, "NP2"}, {0x63, "NP3"}, {0x64, "NP4"},
    {0x65, "NP5"}, {0x66, "NP6"}, {0x67, "NP7"}, {0x68, "NP8"}, {0x69, "NP9"},
    {0x6A, "(*)"}, {0x6B, "(+)"}, {0x6C, "Separator"}, {0x6D, "(-)"}, {0x6E, "(.)"}, {0x6F, "(/)"},
    {0x70, "F1"}, {0x71, "F2"}, {0x72, "F3"}, {0x73, "F4"}, {0x74, "F5"}, {0x75, "F6"},
    {0x76, "F7"}, {0x77, "F8"}, {0x78, "F9"}, {0x79, "F10"}, {0x7A, "F11"}, {0x7B, "F12"},
    {0x7C, "F13"}, {0x7D, "F14"}, {0x7E, "F15"}, {0x7F, "F16"}, {0x80, "F17"}, {0x81, "F18"},
    {0x82, "F19"}, {0x83, "F20"}, {0x84, "F21"}, {0x85, "F22"}, {0x86, "F23"}, {0x87, "F24"},
    {0x90, "NumLock"}, {0x91, "Scroll"},
    {0xA0, "Shift"}, {0xA1, "RightShift"}, {0xA2, "Control"},  // left-hand keys and right-hand ones
    {0xA3, "RightControl"}, {0xA4, "Alt"}, {0xA5, "RightAlt"},
    {0xE5, "ProcessKey"}, {0xF6, "Atin"}, {0xF7, "CrSel"}, {0xF8, "ExSel"}, {0xF9, "ErEof"},
    {0xFA, "Play"}, {0xFB, "Zoom"}, {0xFC, "NoName"}, {0xFD, "Pa1"}, {0xFE, "OemClear"},
    {0xBA, ";"}, {0xBB, "="}, {0xBC, ","}, {0xBD, "-"}, {0xBE, "."}, {0xBF, "/"},
    {0xC0, "`"}, {0xDB, "["}, {0xDC, "\\"}, {0xDD, "]"}, {0xDE, "'"},
}};

namespace {

// Only ASCII letters are folded, so matching does not depend on the locale, and bytes above 0x7F
// must match exactly.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Walks both strings while their characters match. The strings are equal only when both end at the
// same place: "Tab" against "tabx" stops with `a` at its end and `b` at 'x', so the result is
// false.
bool EqualsIgnoringAsciiCase(const char* a, const char* b) {
    while (*a && AsciiLower(*a) == AsciiLower(*b)) {
        ++a;
        ++b;
    }
    return *a == '\0' && *b == '\0';
}

// A letter row's code is its upper-case character code, so 0x41 shows as L"A" rather than the
// table's "a". Other names are widened unit by unit, which is correct only because every name is
// ASCII.
std::wstring DisplayNameOf(const VirtualKeyName& row) {
    if (row.vk >= 'A' && row.vk <= 'Z') return std::wstring(1, static_cast<wchar_t>(row.vk));
    const std::string_view name(row.name);
    return std::wstring(name.begin(), name.end());  // ASCII widens unit by unit
}

// Each code appears in one row, so every row gives exactly one map entry.
std::map<int, std::wstring> BuildDisplayNames() {
    std::map<int, std::wstring> names;
    for (const VirtualKeyName& row : g_virtualKeyNames) names.emplace(row.vk, DisplayNameOf(row));
    return names;
}

}  // namespace

// g_virtualKeyNames is defined above in this file, so its rows are already in place when this
// initialiser runs.
const std::map<int, std::wstring> g_virtualKeyWideNames = BuildDisplayNames();

// Scans at most 135 rows. "TAB" and "tab" both give 0x09, but " Tab" gives 0. No row has code 0,
// so 0 can only mean not found.
int GetVirtualKeyCode(const char* name) {
    if (!name) return 0;
    for (const VirtualKeyName& row : g_virtualKeyNames) {
        if (EqualsIgnoringAsciiCase(row.name, name)) return row.vk;
    }
    return 0;
}

// Codes are unique, so the first matching row is the only one.
const char* VirtualKeyNameOf(int vk) {
    for (const VirtualKeyName& row : g_virtualKeyNames) {
        if (row.vk == vk) return row.name;
    }
    return nullptr;
}

// The pointer refers to a string held in the map, which is never changed, so it stays valid for
// the whole run.
const wchar_t* VirtualKeyDisplayName(int vk) {
    const auto found = g_virtualKeyWideNames.find(vk);
    return found == g_virtualKeyWideNames.end() ? nullptr : found->second.c_str();
}

}  // namespace base
