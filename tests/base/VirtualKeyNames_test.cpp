// The virtual-key name table and its lookups.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "base/VirtualKeyNames.h"

namespace {

// One lookup by name. A vk of 0 means that no key matched.
struct NameCase {
    const char* name;
    int vk;
    const char* note;
};

// Lookup ignores case, so 'f7' finds 118, but it does not trim blanks. Words such as Ctrl have no
// row and give 0.
const NameCase kNameLookups[] = {
    {"F7", 118, "function key"},
    {"f7", 118, "any case"},
    {"RightAlt", 165, "right-hand modifier"},
    {"alt", 164, "left-hand modifier"},
    {"NShift", 16, "generic modifier"},
    {"A", 65, "letter in display form"},
    {"a", 65, "letter in table form"},
    {"'", 222, "quote key"},
    {"\\", 220, "backslash key"},
    {"np0", 96, "numeric pad"},
    {"(*)", 106, "numeric pad operator"},
    {"F24", 135, "last function key"},
    {"", 0, "empty name"},
    {"Ctrl", 0, "modifier words are parsed elsewhere"},
    {" Alt", 0, "names are not trimmed"},
    {"Alt ", 0, "trailing blank"},
    {"F25", 0, "beyond the function keys"},
};

TEST(VirtualKeyNames, CodeByName) {
    for (const NameCase& row : kNameLookups) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(base::GetVirtualKeyCode(row.name), row.vk);
    }
    EXPECT_EQ(base::GetVirtualKeyCode(nullptr), 0);
}

struct CodeCase {
    int vk;
    const char* name;  // nullptr: no row
    const wchar_t* displayName;
    const char* note;
};

// Each code is looked up in both directions. Name and display name differ only for letters, which
// are stored in lower case and shown in upper case. Code 58 lies between the digits ending at 57
// and the letters starting at 65, so it has no row, and neither do 0 or -1.
const CodeCase kCodeLookups[] = {
    {118, "F7", L"F7", "function key"},
    {164, "Alt", L"Alt", "left alt"},
    {165, "RightAlt", L"RightAlt", "right alt"},
    {65, "a", L"A", "letters display in upper case"},
    {90, "z", L"Z", "last letter"},
    {48, "0", L"0", "digit"},
    {105, "NP9", L"NP9", "numeric pad digit"},
    {246, "Atin", L"Atin", "attention key"},
    {58, nullptr, nullptr, "no row"},
    {0, nullptr, nullptr, "zero"},
    {-1, nullptr, nullptr, "negative"},
};

TEST(VirtualKeyNames, NameAndDisplayNameByCode) {
    for (const CodeCase& row : kCodeLookups) {
        SCOPED_TRACE(row.note);
        const char* name = base::VirtualKeyNameOf(row.vk);
        const wchar_t* displayName = base::VirtualKeyDisplayName(row.vk);
        EXPECT_EQ(name ? std::string(name) : "<none>", row.name ? row.name : "<none>");
        EXPECT_EQ(displayName ? std::wstring(displayName) : L"<none>", row.displayName ? row.displayName : L"<none>");
    }
}

// Converts to unsigned char first, because std::tolower on a negative char is undefined.
std::string LowerAscii(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Names are compared in lower case because lookup ignores case, so two rows differing only in case
// would clash. 135 is the row count that both the narrow and the wide table must have.
TEST(VirtualKeyNames, TableHasUniqueNamesAndCodes) {
    std::set<std::string> names;
    std::set<int> codes;
    for (const base::VirtualKeyName& row : base::g_virtualKeyNames) {
        ASSERT_NE(row.name, nullptr) << "row with code " << row.vk;
        EXPECT_TRUE(names.insert(LowerAscii(row.name)).second) << row.name;
        EXPECT_TRUE(codes.insert(row.vk).second) << row.vk;
    }
    EXPECT_EQ(names.size(), 135u);
    EXPECT_EQ(base::g_virtualKeyWideNames.size(), 135u);
}

// Spot checks on fixed positions catch rows being moved. Since "0" is at 26 and "a" at 36, the ten
// digits fill 26 to 35.
TEST(VirtualKeyNames, TableKeepsItsOrder) {
    const auto& table = base::g_virtualKeyNames;
    EXPECT_STREQ(table.front().name, "Back");
    EXPECT_STREQ(table[26].name, "0");
    EXPECT_STREQ(table[36].name, "a");
    EXPECT_STREQ(table[62].name, "Win");
    EXPECT_STREQ(table[82].name, "F1");
    EXPECT_STREQ(table[114].name, "ProcessKey");
    EXPECT_STREQ(table[124].name, ";");
    EXPECT_STREQ(table.back().name, "'");
}

// The rule-driven runs: digits, letters, numeric pad and function keys.
TEST(VirtualKeyNames, RunsFollowTheirRules) {
    // Digit keys use their ASCII codes 48 to 57, and the names are the digits themselves. Pad
    // codes 96 to 105 read NP0 to NP9.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(base::VirtualKeyNameOf('0' + i), std::string(1, static_cast<char>('0' + i)));
        EXPECT_EQ(base::VirtualKeyNameOf(96 + i), "NP" + std::to_string(i));
    }
    for (int i = 0; i < 26; ++i) EXPECT_EQ(base::VirtualKeyNameOf('A' + i), std::string(1, static_cast<char>('a' + i)));
    // Code 111 + i gives F1 at 112 and F24 at 135. F25 would be 136, which has no row, matching
    // the 0 in the name lookups.
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(base::VirtualKeyNameOf(111 + i), "F" + std::to_string(i));
}

// A hotkey text made from display names must parse back to the same codes.
TEST(VirtualKeyNames, DisplayNamesParseBack) {
    // Each display name is narrowed one unit at a time, which keeps only ASCII intact. The
    // narrowed name must then parse back to the code of its row.
    for (const auto& [vk, displayName] : base::g_virtualKeyWideNames) {
        const std::string narrow(displayName.begin(), displayName.end());
        EXPECT_EQ(base::GetVirtualKeyCode(narrow.c_str()), vk) << narrow;
    }
}

}  // namespace
