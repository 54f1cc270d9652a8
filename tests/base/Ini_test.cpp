// Ini reads and writes, the script's ini and app.ini beside the executable.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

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

// app.ini lives beside the test executable; the test removes what it added.
TEST(Ini, AppIniHotKeyValuesAreCutAt199Characters) {
    const std::wstring appIni = base::GetModuleDirString() + L"app.ini";
    const bool existed = tests::IsFile(appIni);
    const std::wstring key = L"TestKey" + std::to_wstring(GetCurrentProcessId());
    const std::wstring longValue(300, L'x');
    ASSERT_TRUE(base::WriteAppIniHotKey(key, longValue));
    const std::wstring read = base::ReadAppIni(L"HotKey", key);
    WritePrivateProfileStringW(L"HotKey", key.c_str(), nullptr, appIni.c_str());
    if (!existed) DeleteFileW(appIni.c_str());
    EXPECT_EQ(read, std::wstring(199, L'x'));
}

}  // namespace
