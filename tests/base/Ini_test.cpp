// Ini reads and writes, the script's ini and app.ini (a scratch one: test programs run side by side).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ScratchAppIni.h"
#include "tests/support/TempFolder.h"
#include "base/CodePage.h"
#include "base/Ini.h"
#include "base/Paths.h"

namespace {

using tests::ReadBytes;
using tests::TempFolder;
using tests::WriteBytes;

constexpr char kUtf16Mark[] = "\xFF\xFE";

bool StartsWithUtf16Mark(const std::string& bytes) {
    return bytes.rfind(kUtf16Mark, 0) == 0;
}

// Texts the Chinese ANSI code page lacks, in each part of an entry.
const struct WideCase {
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* value;
    const char* note;
} kWideTexts[] = {
    {L"Publish", L"ICONPath", L"D:\\\xc544\xc774\xcf58\\\xc544\xc774\xcf58.ico", "Korean value"},
    {L"Publish", L"Profile", L"\xd55c\xad6d\xc5b4 \xd504\xb85c\xd544 \x00fc", "Korean and u-umlaut"},
    {L"\xc139\xc158", L"\xd0a4", L"\x0e01\x0e02", "section and key too"},
};

struct ReadCase {
    const wchar_t* key;
    unsigned size;
    const wchar_t* expected;
    const char* note;
};

const ReadCase kReads[] = {
    {L"Name", 260, L"发布名称", "Chinese value"},
    {L"Name", 3, L"发布", "at most size - 1 characters"},
    {L"Name", 1, L"", "room for the terminator only"},
    {L"Name", 0, L"", "no room at all"},
    {L"Missing", 260, L"", "missing key reads empty"},
};

TEST(Ini, ReadIniStringLimitsTheLength) {
    TempFolder folder;
    const std::wstring ini = folder / L"script.ini";
    ASSERT_TRUE(base::WriteIniString(L"Publish", L"Name", L"发布名称", ini));
    for (const ReadCase& row : kReads) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(base::ReadIniString(L"Publish", row.key, ini, row.size), row.expected);
    }
    EXPECT_EQ(base::ReadIniString(L"Other", L"Name", ini, 260), L"") << "other section";
}

TEST(Ini, AppIniLivesBesideTheExecutableUnlessATestMovesIt) {
    const std::wstring besideExecutable = base::GetModuleDirString() + L"app.ini";
    EXPECT_EQ(base::AppIniPath(), besideExecutable);
    {
        tests::ScratchAppIni scratch;
        EXPECT_EQ(base::AppIniPath(), scratch.Path());
    }
    EXPECT_EQ(base::AppIniPath(), besideExecutable);
}

TEST(Ini, AppIniHotKeyValuesAreCutAt199Characters) {
    tests::ScratchAppIni appIni;
    const std::wstring longValue(300, L'x');
    ASSERT_TRUE(base::WriteAppIniHotKey(L"Start", longValue));
    EXPECT_EQ(base::ReadAppIni(L"HotKey", L"Start"), std::wstring(199, L'x'));
    EXPECT_EQ(base::ReadIniString(L"HotKey", L"Start", appIni.Path(), 400), longValue) << "written whole";
}

// A file the product creates starts as UTF-16 with its mark, which the private-profile
// functions keep: every character comes back.
TEST(Ini, NewFilesStartAsUtf16AndKeepEveryCharacter) {
    for (const WideCase& row : kWideTexts) {
        SCOPED_TRACE(row.note);
        TempFolder folder;
        const std::wstring ini = folder / L"new.ini";
        ASSERT_TRUE(base::WriteIniString(row.section, row.key, row.value, ini));
        EXPECT_TRUE(StartsWithUtf16Mark(ReadBytes(ini)));
        EXPECT_EQ(base::ReadIniString(row.section, row.key, ini, 260), row.value);
    }
    tests::ScratchAppIni appIni;
    ASSERT_TRUE(base::WriteAppIniHotKey(L"Record", L"ctrl+\xd0a4"));
    EXPECT_TRUE(StartsWithUtf16Mark(ReadBytes(appIni.Path())));
    EXPECT_EQ(base::ReadAppIni(L"HotKey", L"Record"), L"ctrl+\xd0a4");
}

// An existing file without a mark is read in the ANSI code page. It stays so while
// what is written fits; a text that does not turns it into UTF-16 first, keeping every
// value it held.
TEST(Ini, AnAnsiFileTurnsUtf16OnlyForATextItCannotHold) {
    for (const WideCase& row : kWideTexts) {
        SCOPED_TRACE(row.note);
        TempFolder folder;
        const std::wstring ini = folder / L"old.ini";
        const std::string ansi =
            "[HotKey]\r\nStart=Ctrl + F5\r\n[Publish]\r\nProfile=" + base::WStringToAnsi(L"\x8bf4\x660e") + "\r\n";
        WriteBytes(ini, ansi);
        ASSERT_TRUE(base::WriteIniString(L"HotKey", L"Stop", L"Ctrl + F6", ini));
        EXPECT_FALSE(StartsWithUtf16Mark(ReadBytes(ini))) << "ASCII fits: still ANSI";
        ASSERT_TRUE(base::WriteIniString(row.section, row.key, row.value, ini));
        EXPECT_TRUE(StartsWithUtf16Mark(ReadBytes(ini)));
        EXPECT_EQ(base::ReadIniString(row.section, row.key, ini, 260), row.value);
        EXPECT_EQ(base::ReadIniString(L"HotKey", L"Start", ini, 260), L"Ctrl + F5");
        EXPECT_EQ(base::ReadIniString(L"HotKey", L"Stop", ini, 260), L"Ctrl + F6");
        if (std::wstring(row.key) != L"Profile") {
            EXPECT_EQ(base::ReadIniString(L"Publish", L"Profile", ini, 260), L"\x8bf4\x660e");
        }
    }
}

// A file read outside the product may be asked to start in the ANSI code page.
TEST(Ini, ANewFileCanStartAsAnsi) {
    TempFolder folder;
    const std::wstring ini = folder / L"update.ini";
    ASSERT_TRUE(base::WriteIniString(L"Update", L"LastestVersion", L"1.2.3.4", ini, base::NewIniFile::kAnsi));
    EXPECT_EQ(ReadBytes(ini).substr(0, 8), "[Update]");
    EXPECT_EQ(base::ReadIniString(L"Update", L"LastestVersion", ini, 64), L"1.2.3.4");
}

}  // namespace
