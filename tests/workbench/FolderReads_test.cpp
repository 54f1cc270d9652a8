// The script list's folder reads: only the newest read off the UI thread is delivered,
// and a folder listed again reads exactly the ini files whose size or time changed.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/BackgroundFolderReads.h"
#include "app/ScriptFolder.h"
#include "app/ScriptHotKeyIds.h"
#include "tests/support/TempFolder.h"
#include "tests/workbench/WorkbenchTestSupport.h"
#include "ui/WindowThreadTasks.h"

namespace {

// Handles this thread's messages (the reads' results come as sent ones) until `done`;
// false when it is still false after 20 s.
bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG message{};
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
    }
    return true;
}

// Reads that name the folder as their one script; "slow" waits at the gate first and
// "broken" fails.
app::ScriptFolderReader GatedReader(const tests::Gate& gate) {
    return [gate](const std::wstring& folder) {
        if (folder == L"slow") gate.Pass();
        if (folder == L"broken") throw std::runtime_error("unreadable");
        return std::vector<app::ListedScript>{{folder + L".js", {}, {}}};
    };
}

// Records what is delivered; `alive` expires once the read's thread has ended, having
// handed its result to this thread (or found it dropped).
struct Delivery {
    std::vector<std::wstring> names;
    std::shared_ptr<int> token = std::make_shared<int>();
    std::weak_ptr<int> alive = token;

    app::BackgroundFolderReads::Deliver Recorder() {
        auto held = std::move(token);
        return [this, held](std::vector<app::ListedScript> scripts) {
            for (const app::ListedScript& script : scripts) names.push_back(script.fileName);
            names.push_back(L"|");
        };
    }
};

void SetWriteTime(const std::wstring& path, const FILETIME& time) {
    HANDLE file = ::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(::SetFileTime(file, nullptr, nullptr, &time));
    ::CloseHandle(file);
}

FILETIME WriteTime(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

FILETIME Later(FILETIME time) {
    ULARGE_INTEGER value{};
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    value.QuadPart += 10'000'000;  // one second
    return {value.LowPart, value.HighPart};
}

std::string HotKeyIni(const char* start) {
    return std::string("[HotKey]\r\nStart=") + start + "\r\n";
}

std::wstring StartOf(const std::vector<app::ListedScript>& scripts, const std::wstring& name) {
    for (const app::ListedScript& script : scripts) {
        if (script.fileName == name) return script.hotKeys.start;
    }
    return L"(not listed)";
}

}  // namespace

TEST(FolderReads, OnlyTheNewestReadIsDelivered) {
    const ui::WindowThreadTasks uiThread;  // this thread takes the results
    const tests::Gate gate;
    app::BackgroundFolderReads reads(GatedReader(gate), uiThread.Target());

    Delivery slow;
    reads.Start(L"slow", slow.Recorder());
    ASSERT_TRUE(gate.WaitForArrivals(1));
    EXPECT_TRUE(reads.IsReading());
    Delivery fast;
    reads.Start(L"fast", fast.Recorder());
    ASSERT_TRUE(PumpUntil([&] { return fast.alive.expired(); }));
    EXPECT_EQ(fast.names, (std::vector<std::wstring>{L"fast.js", L"|"}));
    EXPECT_FALSE(reads.IsReading());
    gate.Open();
    ASSERT_TRUE(PumpUntil([&] { return slow.alive.expired(); }));
    EXPECT_TRUE(slow.names.empty()) << "overtaken by the read of \"fast\"";

    Delivery cancelled;
    reads.Start(L"cancelled", cancelled.Recorder());
    reads.Cancel();
    EXPECT_FALSE(reads.IsReading());
    ASSERT_TRUE(PumpUntil([&] { return cancelled.alive.expired(); }));
    EXPECT_TRUE(cancelled.names.empty());

    Delivery broken;
    reads.Start(L"broken", broken.Recorder());
    ASSERT_TRUE(PumpUntil([&] { return broken.alive.expired(); }));
    EXPECT_EQ(broken.names, std::vector<std::wstring>{L"|"}) << "a failed read lists nothing";
    EXPECT_FALSE(reads.IsReading());
}

// One reading object lists the folder after each change; the ini files are compared by
// what the folder shows of them (size and last change), as a listing sees them.
TEST(FolderReads, ScriptIniFilesAreReadAgainWhenTheFolderShowsThemChanged) {
    tests::TempFolder folder;
    std::wstring root = folder.Path();
    root.pop_back();
    for (const wchar_t* script : {L"a.js", L"b.js", L"c.coffee"}) tests::WriteBytes(folder / script, "var x = 1;\n");
    tests::WriteBytes(folder / L"a.ini", HotKeyIni("F1"));
    tests::WriteBytes(folder / L"C.INI", HotKeyIni("F7"));
    app::ScriptFolderReading reading;
    std::vector<app::ListedScript> listed = reading.Read(root);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(StartOf(listed, L"a.js"), L"F1");
    EXPECT_EQ(StartOf(listed, L"b.js"), L"");
    EXPECT_EQ(StartOf(listed, L"c.coffee"), L"F7") << "ini names compare without letter case";

    const struct {
        const char* change;
        std::function<void()> apply;
        const wchar_t* script;
        const wchar_t* start;
    } steps[] = {
        {"same size, later time",
         [&] {
             const FILETIME before = WriteTime(folder / L"a.ini");
             tests::WriteBytes(folder / L"a.ini", HotKeyIni("F2"));
             SetWriteTime(folder / L"a.ini", Later(before));
         },
         L"a.js", L"F2"},
        {"another size", [&] { tests::WriteBytes(folder / L"a.ini", HotKeyIni("Ctrl + F3")); }, L"a.js", L"Ctrl + F3"},
        // The texts kept for an unchanged stamp are what makes a listing again cheap.
        {"same size and time: the kept texts",
         [&] {
             const FILETIME before = WriteTime(folder / L"a.ini");
             tests::WriteBytes(folder / L"a.ini", HotKeyIni("Ctrl + F4"));
             SetWriteTime(folder / L"a.ini", before);
         },
         L"a.js", L"Ctrl + F3"},
        {"ini added", [&] { tests::WriteBytes(folder / L"b.ini", HotKeyIni("F5")); }, L"b.js", L"F5"},
        {"ini deleted", [&] { ASSERT_TRUE(::DeleteFileW((folder / L"a.ini").c_str())); }, L"a.js", L""},
        {"ini back with the texts of before", [&] { tests::WriteBytes(folder / L"a.ini", HotKeyIni("F6")); }, L"a.js",
         L"F6"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        EXPECT_EQ(StartOf(reading.Read(root), step.script), step.start);
    }
    EXPECT_EQ(StartOf(app::ReadScriptFolder(root), L"a.js"), L"F6");
}

// A script's hotkeys come from one read of its ini file; a file too large to be read whole
// at every listing is read through the profile functions, with the same texts.
TEST(FolderReads, ScriptHotKeysAreReadFromSmallAndLargeIniFiles) {
    tests::TempFolder folder;
    const std::string keys = "[HotKey]\r\nStart=Ctrl + F5\r\nStop=Ctrl + F6\r\n";
    const std::string padding = "; " + std::string(98, 'x') + "\r\n";
    std::string large = keys;
    while (large.size() <= (2u << 20)) large += padding;
    const struct {
        const char* note;
        std::string ini;
    } rows[] = {{"a few lines", keys}, {"over a megabyte", large}};
    int number = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        const std::wstring script = folder / (L"s" + std::to_wstring(++number) + L".js");
        tests::WriteBytes(script, "log(1);");
        tests::WriteBytes(folder / (L"s" + std::to_wstring(number) + L".ini"), row.ini);
        const app::ScriptHotKeyTexts texts = app::ReadScriptHotKeyTexts(script);
        EXPECT_EQ(texts.start, L"Ctrl + F5");
        EXPECT_EQ(texts.stop, L"Ctrl + F6");
    }
}
