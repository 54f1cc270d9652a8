// The cursor and synthetic mouse input, system metrics with the screen-size
// override of a scratch app.ini, and the current folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Utf.h"
#include "natives/WindowMetrics.h"
#include "tests/natives_window/ScriptSession.h"
#include "tests/support/ScratchAppIni.h"
#include "tests/support/TempFolder.h"

namespace tests {
namespace {

TEST(ScreenMetricsOverride, IniTextIsTrimmedAndReadAsDecimal) {
    struct Row {
        const wchar_t* text;
        int32_t expected;
        const char* note;
    };
    const Row rows[] = {
        {L"1920  \r\n", 1920, "trailing blanks and line end"},
        {L"   1080", 1080, "leading blanks"},
        {L"", 777, "empty: the system's value"},
        {L"  \r\n", 777, "only blanks: the system's value"},
        {L"12px", 12, "digits up to the first other character"},
        {L"abc", 0, "no leading digits gives 0"},
        {L"-5", -5, "a sign"},
        {L"+7", 7, "a plus sign"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(natives::ApplyScreenMetricsOverride(777, row.text), row.expected);
    }
    EXPECT_STREQ(natives::ScreenMetricsKey(0), L"x");
    EXPECT_STREQ(natives::ScreenMetricsKey(1), L"y");
    EXPECT_EQ(natives::ScreenMetricsKey(2), nullptr) << "only the screen size is overridden";
}

// Screen keys of the test's scratch app.ini for one scope.
class AppIniScreenMetrics {
public:
    AppIniScreenMetrics(const ScratchAppIni& ini, const wchar_t* x, const wchar_t* y) : path_(ini.Path()) {
        WritePrivateProfileStringW(natives::kScreenMetricsSection, L"x", x, path_.c_str());
        WritePrivateProfileStringW(natives::kScreenMetricsSection, L"y", y, path_.c_str());
    }
    ~AppIniScreenMetrics() { WritePrivateProfileStringW(natives::kScreenMetricsSection, nullptr, nullptr, path_.c_str()); }

private:
    std::wstring path_;
};

TEST(WindowSystemInfo, GetSystemMetricsWithTheScreenOverride) {
    ScriptSession session;
    ScratchAppIni appIni;
    const std::string width = std::to_string(GetSystemMetrics(SM_CXSCREEN));
    const std::string scrollWidth = std::to_string(GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(session.Eval("GetSystemMetrics(0)"), width) << "no override";
    {
        AppIniScreenMetrics ini(appIni, L"1920   ", L"-5");
        EXPECT_EQ(session.Eval("GetSystemMetrics(0)"), "1920");
        EXPECT_EQ(session.Eval("GetSystemMetrics(1)"), "4294967291") << "read unsigned";
        EXPECT_EQ(session.Eval("GetSystemMetrics(2)"), scrollWidth) << "other indexes are never overridden";
    }
    {
        AppIniScreenMetrics ini(appIni, L"", nullptr);
        EXPECT_EQ(session.Eval("GetSystemMetrics(0)"), width) << "an empty key";
    }
    EXPECT_EQ(session.Eval("GetSystemMetrics(0)"), width) << "the override is gone";
}

// Makes a folder whose path has exactly `length` characters (no trailing '\').
std::wstring MakeFolderOfLength(const std::wstring& base, size_t length, std::vector<std::wstring>& made) {
    std::wstring path = base.substr(0, base.size() - 1);
    while (path.size() < length) {
        const size_t segment = std::min<size_t>(60, length - path.size() - 1);
        path += L'\\' + std::wstring(segment, L'd');
        if (!CreateDirectoryW((L"\\\\?\\" + path).c_str(), nullptr)) return L"";
        made.push_back(path);
    }
    return path;
}

TEST(WindowSystemInfo, GetCurrentDirectoryReadsLongFolders) {
    ScriptSession session;
    wchar_t before[MAX_PATH] = {};
    ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, before), 0u);
    EXPECT_EQ(session.Eval("GetCurrentDirectory(1, 2)"), base::WStringToUtf8(before)) << "arguments are ignored";

    TempFolder temp;
    std::vector<std::wstring> made;
    for (size_t length : {254u, 255u, 256u}) {
        SCOPED_TRACE(length);
        const std::wstring folder = MakeFolderOfLength(temp.Path(), length, made);
        ASSERT_EQ(folder.size(), length);
        ASSERT_TRUE(SetCurrentDirectoryW(folder.c_str()));
        wchar_t current[MAX_PATH + 1] = {};
        GetCurrentDirectoryW(MAX_PATH + 1, current);
        EXPECT_EQ(session.Eval("GetCurrentDirectory()"), base::WStringToUtf8(current)) << "the whole folder";
        SetCurrentDirectoryW(before);
        for (auto it = made.rbegin(); it != made.rend(); ++it) RemoveDirectoryW((L"\\\\?\\" + *it).c_str());
        made.clear();
    }
}

TEST(InputFunctions, CursorPositionRoundTrip) {
    ScriptSession session;
    EXPECT_EQ(session.Eval("SetCursorPos(101, 123)"), "undefined");
    EXPECT_EQ(session.Eval("(function () { var p = GetCursorPos(); return p.x + ',' + p.y; })()"), "101,123");
    EXPECT_EQ(session.Eval("(function () { var p = GetCursorPos(); p.x = -1; return p.x; })()"), "4294967295")
        << "a cursor point is writable like a POINT";
}

// The one test with synthetic input: an absolute mouse move lands where it was aimed
// (within the rounding of the 0-65535 scale).
TEST(InputFunctions, MouseEventMovesTheCursor) {
    ScriptSession session;
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    const int x = 200, y = 150;
    session.Define("DX", (x * 65536 + width - 1) / width);
    session.Define("DY", (y * 65536 + height - 1) / height);
    EXPECT_EQ(session.Eval("mouse_event(0x8001, DX, DY, 0)"), "undefined");  // MOUSEEVENTF_MOVE | ABSOLUTE
    POINT position{};
    ASSERT_TRUE(GetCursorPos(&position));
    EXPECT_LE(std::abs(position.x - x), 1);
    EXPECT_LE(std::abs(position.y - y), 1);
    EXPECT_EQ(session.Eval("keybd_event(4294967295, 0, 2, 0)"), "undefined") << "key 255, key up: harmless";
}

}  // namespace
}  // namespace tests
