// Ini reads and writes, the script's ini and app.ini (a scratch one: test programs run side by side).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ScratchAppIni.h"
#include "tests/support/TempFolder.h"
#include "base/Ini.h"
#include "base/Paths.h"

namespace {

using tests::TempFolder;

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

}  // namespace
