// A published executable's start in this process, on copies of a small executable that
// carry the resources (loaded as data files) and a scratch application-data folder: the
// run mode, the direct mode with its working folder, package and extension, the removal
// of the folder in both modes and of what earlier starts left, and every failure
// reported with no folder left behind.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <thread>

#include "app/PublishedStart.h"
#include "base/DirTree.h"
#include "base/ScopedHandle_win.h"
#include "base/TextFile.h"
#include "publish/PublishedScript_win.h"
#include "publish/WorkingFolder_win.h"
#include "tests/published/PublishedCopy.h"
#include "tests/toolkit/ZipTestArchives.h"
#include "tests/workbench/WorkbenchTestSupport.h"

namespace {

// A published copy loaded as a data file, with an application-data folder of its own.
class LoadedCopy {
public:
    explicit LoadedCopy(const tests::PublishedCopyPlan& plan) {
        const std::wstring copy = tests::MakePublishedCopy(folder_, plan);
        module_ = LoadLibraryExW(copy.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        EXPECT_NE(module_, nullptr) << "error " << GetLastError();
        tests::MakeFolder(appData_.Path() + L"Roaming");
    }
    ~LoadedCopy() { FreeLibrary(module_); }

    HMODULE Module() const { return module_; }
    app::PublishedStartOptions Options() const { return {module_, AppData()}; }
    std::wstring AppData() const { return appData_.Path() + L"Roaming"; }
    std::wstring WorkingFolders() const { return AppData() + L"\\Velquarin"; }
    // The folders below "Velquarin" (none when it does not exist).
    std::vector<std::wstring> WorkingFolderNames() const { return Names(FILE_ATTRIBUTE_DIRECTORY); }
    // Everything below "Velquarin", the lock files too, sorted.
    std::vector<std::wstring> Entries() const {
        std::vector<std::wstring> names = Names(0);
        std::sort(names.begin(), names.end());
        return names;
    }
    std::wstring Outside(const wchar_t* name) const { return outside_ / name; }

private:
    // The names of the entries that carry all of `attributes`.
    std::vector<std::wstring> Names(DWORD attributes) const {
        std::vector<std::wstring> names;
        for (const base::DirEntry& entry :
             base::ListDirEntries(WorkingFolders()).value_or(std::vector<base::DirEntry>())) {
            if ((entry.attributes & attributes) == attributes) names.push_back(entry.name);
        }
        return names;
    }

    tests::TempFolder folder_;
    tests::TempFolder appData_;
    tests::TempFolder outside_;
    HMODULE module_ = nullptr;
};

bool IsWorkingFolderName(const std::wstring& name) {
    static const std::wregex pattern(L"\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9a-f]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
    return std::regex_match(name, pattern);
}

std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

tests::PublishedCopyPlan ResultCopy(const std::wstring& resultPath, const wchar_t* directMode) {
    return tests::ResultCopyPlan(tests::ResultScript(resultPath), directMode);
}

TEST(PublishedStart, OnlyTheExactTextTrueAsksForTheDirectMode) {
    const struct {
        const wchar_t* block204;
        bool direct;
    } rows[] = {{L"true", true}, {L"TRUE", false}, {L"false", false}, {L"", false}, {L" true", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(base::WStringToUtf8(row.block204));
        tests::PublishedCopyPlan plan;
        plan.directMode = row.block204;
        plan.profile = L"line one\rline two";
        const LoadedCopy copy(plan);
        const publish::PublishedScript script = publish::ReadPublishedScript(copy.Module());
        EXPECT_EQ(script.directMode, row.direct);
        EXPECT_EQ(script.name, L"demo");
        EXPECT_EQ(script.profile, L"line one\rline two");
    }
}

// Each start has a folder of its own, which the direct mode removes, lock file and all,
// when the run ends; the script finds its folder, its "_" folder and its packed
// extension.
TEST(PublishedStart, TheDirectModeRunsTheScriptInAFolderOfItsOwnAndRemovesIt) {
    tests::BoxLog boxes;
    tests::TempFolder results;
    const LoadedCopy copy(ResultCopy(results / L"result.txt", L"true"));
    std::vector<std::wstring> folders;
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        app::RunPublishedScript(copy.Options());
        const std::vector<std::wstring> lines = Lines(base::ReadTextFile(results / L"result.txt").value_or(L""));
        ASSERT_EQ(lines.size(), 3u);
        const std::wstring parent = copy.WorkingFolders() + L"\\";
        EXPECT_EQ(lines[0].compare(0, parent.size(), parent), 0) << base::WStringToUtf8(lines[0]);
        EXPECT_TRUE(IsWorkingFolderName(lines[0].substr(parent.size())));
        EXPECT_EQ(lines[1], base::Utf8ToWString(tests::kResultScriptData));
        EXPECT_EQ(lines[2], L"echo:hi");
        EXPECT_TRUE(copy.Entries().empty()) << "nothing left below Velquarin";
        folders.push_back(lines[0]);
    }
    EXPECT_NE(folders[0], folders[1]);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A file of the working folder that something still holds when the run ends stays, with
// the folder's lock file; the next start removes it.
TEST(PublishedStart, WhatIsStillHeldStaysUntilALaterStart) {
    tests::BoxLog boxes;
    tests::TempFolder results;
    const std::wstring result = results / L"folder.txt";
    const std::wstring go = results / L"go.txt";
    tests::PublishedCopyPlan plan;
    plan.script = "writeFile(" + tests::ScriptPathLiteral(result) + ", __quenmori__appdatapath__);\n" +
                  "while (readFile(" + tests::ScriptPathLiteral(go) + ") == '') _sleep(10);\n";
    plan.directMode = L"true";
    const LoadedCopy copy(plan);
    std::wstring folder;
    std::optional<base::ScopedFileHandle> held;
    {
        std::thread start([&copy] { app::RunPublishedScript(copy.Options()); });
        if (tests::WaitUntil([&] { return tests::IsFile(result); })) {
            folder = base::ReadTextFile(result).value_or(L"");
            held.emplace(CreateFileW((folder + L"\\Package\\demo.js").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                     0, nullptr));
        }
        tests::WriteBytes(go, "go");
        start.join();
    }
    ASSERT_FALSE(folder.empty()) << "the script ran";
    ASSERT_TRUE(held->IsValid());
    EXPECT_TRUE(tests::IsFile(folder + L"\\Package\\demo.js"));
    EXPECT_FALSE(tests::IsFolder(folder + L"\\Package\\_demo")) << "the rest went";
    EXPECT_TRUE(tests::IsFile(folder + L".lock"));
    held.reset();
    app::RunPublishedScript(copy.Options());
    EXPECT_TRUE(copy.Entries().empty());
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A start removes the folders earlier starts left, and nothing else: not the folder of a
// start that still runs, not a folder without its lock file (one being made, or one of
// an older version of the program), not a name it does not make.
TEST(PublishedStart, ALaterStartRemovesOnlyWhatEarlierStartsLeft) {
    tests::PublishedCopyPlan plan;
    plan.script = "var x = 1;\n";
    plan.directMode = L"true";
    const LoadedCopy copy(plan);
    const std::wstring parent = copy.WorkingFolders() + L"\\";
    tests::MakeFolder(parent);
    const auto makeFolder = [&parent](const std::wstring& name, bool withLock) {
        tests::MakeFolder(parent + name);
        tests::WriteBytes(parent + name + L"\\file.txt", "left");
        if (withLock) tests::WriteBytes(parent + name + L".lock", "");
    };
    makeFolder(L"{11111111-2222-3333-4444-555555555555}", true);                     // left: goes
    tests::WriteBytes(parent + L"{11111111-2222-3333-4444-666666666666}.lock", "");  // its folder gone: goes
    makeFolder(L"{11111111-2222-3333-4444-777777777777}", false);
    makeFolder(L"{ABCDEF12-ABCD-ABCD-ABCD-ABCDEF123456}", true);  // third group not in lower case
    makeFolder(L"Other", true);
    std::optional<publish::WorkingFolder> running = publish::CreateWorkingFolder(copy.AppData());
    ASSERT_TRUE(running);
    tests::WriteBytes(running->Path() + L"\\file.txt", "in use");
    const std::wstring runningName = running->Path().substr(parent.size());
    std::vector<std::wstring> kept = {L"{11111111-2222-3333-4444-777777777777}",
                                      L"{ABCDEF12-ABCD-ABCD-ABCD-ABCDEF123456}",
                                      L"{ABCDEF12-ABCD-ABCD-ABCD-ABCDEF123456}.lock", L"Other", L"Other.lock"};

    tests::BoxLog boxes;
    app::RunPublishedScript(copy.Options());
    std::vector<std::wstring> expected = kept;
    expected.push_back(runningName);
    expected.push_back(runningName + L".lock");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(copy.Entries(), expected);
    EXPECT_EQ(tests::ReadBytes(running->Path() + L"\\file.txt"), "in use");
    running->Remove();
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(copy.Entries(), kept);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A script that cannot be read whole runs as an empty one: not the part before its zero
// byte, which alone would write the result, as the same script without the zero byte
// shows. No box: the package was unpacked and the script was read.
TEST(PublishedStart, TheDirectModeRunsNoPartOfAScriptNotReadWhole) {
    const struct {
        const char* note;
        const char* tail;
        size_t tailSize;
        bool written;
    } rows[] = {
        {"read whole", "log(2);", 7, true},
        {"a zero byte", "\0log(2);", 8, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        tests::BoxLog boxes;
        tests::TempFolder results;
        tests::PublishedCopyPlan plan = ResultCopy(results / L"result.txt", L"true");
        plan.script += std::string(row.tail, row.tailSize);
        const LoadedCopy copy(plan);
        app::RunPublishedScript(copy.Options());
        EXPECT_EQ(tests::IsFile(results / L"result.txt"), row.written);
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_TRUE(copy.Entries().empty()) << "nothing left below Velquarin";
    }
}

BOOL CALLBACK FindOwnLoaderWindow(HWND window, LPARAM parameter) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    if (process != GetCurrentProcessId() || std::wstring(title) != L"Tessavond") return TRUE;
    *reinterpret_cast<HWND*>(parameter) = window;
    return FALSE;
}

// The window of this process showing the loader, once it is there.
HWND WaitForLoaderWindow() {
    HWND found = nullptr;
    tests::WaitUntil([&found] {
        EnumWindows(FindOwnLoaderWindow, reinterpret_cast<LPARAM>(&found));
        return found != nullptr;
    });
    return found;
}

TEST(PublishedStart, TheWindowModeRemovesItsFolderWhenTheWindowCloses) {
    tests::BoxLog boxes;
    const LoadedCopy copy(ResultCopy(L"C:\\unused.txt", L"false"));
    std::thread start([&copy] { app::RunPublishedScript(copy.Options()); });
    const HWND window = WaitForLoaderWindow();
    EXPECT_NE(window, nullptr);
    const std::vector<std::wstring> folders = copy.WorkingFolderNames();
    EXPECT_EQ(folders.size(), 1u) << "the folder exists while the window is open";
    if (!folders.empty()) {
        EXPECT_TRUE(tests::IsFile(copy.WorkingFolders() + L"\\" + folders[0] + L"\\Package\\demo.js"));
    }
    PostMessageW(window, WM_CLOSE, 0, 0);
    start.join();
    EXPECT_TRUE(copy.Entries().empty());
    EXPECT_TRUE(boxes.Boxes().empty());
}

// An entry whose stored CRC does not match its data.
std::string DamagedZip() {
    std::string zip = tests::MakeZip({{"Package/", ""}, {"Package/demo.js", std::string(200, 'x')}});
    zip[tests::LocalHeaderAt(zip, 1) + tests::kLocalCrc] ^= 0x5A;
    zip[tests::CentralHeaderAt(zip, 1) + tests::kCentralCrc] ^= 0x5A;
    return zip;
}

// A package entry that claims 3 GB unpacked.
std::string ClaimingThreeGigabytes() {
    std::string zip = tests::MakeZip({{"Package/", ""}, {"Package/demo.js", "var x = 1;"}});
    tests::DeclareUnpackedSize(zip, 1, 3u << 30);
    return zip;
}

// A package that cannot be written or unpacked (damaged, leaving its folder, beyond the
// limits), or a window layout that cannot be built: one box each, and the working
// folder is gone with its lock file.
TEST(PublishedStart, EveryFailureIsReportedAndLeavesNoFolder) {
    const struct {
        const char* note;
        std::optional<std::string> packageBytes;
        bool loaderSkin;
        const wchar_t* box;
    } rows[] = {
        {"no package", std::string(), true, L"脚本包损坏，无法解压"},
        {"not an archive", std::string("PK\x03\x04 garbage"), true, L"脚本包损坏，无法解压"},
        {"a damaged entry", DamagedZip(), true, L"脚本包损坏，无法解压"},
        {"an entry leaving the folder", tests::MakeZip({{"Package/../../evil.txt", "x"}}), true,
         L"脚本包损坏，无法解压"},
        {"a bomb claiming 3 GB", ClaimingThreeGigabytes(), true, L"脚本包损坏，无法解压"},
        {"100,000 entries", tests::MakeManyEntryZip(100000, "Package/"), true, L"脚本包损坏，无法解压"},
        {"no loader skin", std::nullopt, false, L"加载资源文件失败"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        tests::PublishedCopyPlan plan;
        plan.script = "var x = 1;\n";
        plan.packageBytes = row.packageBytes;
        plan.loaderSkin = row.loaderSkin;
        const LoadedCopy copy(plan);
        tests::BoxLog boxes;
        app::RunPublishedScript(copy.Options());
        const std::vector<tests::RecordedBox> shown = boxes.Boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].text.rfind(row.box, 0) == 0) << base::WStringToUtf8(shown[0].text);
        EXPECT_EQ(shown[0].caption, L"错误");
        EXPECT_TRUE(tests::IsFolder(copy.WorkingFolders())) << "the start got as far as its folder";
        EXPECT_TRUE(copy.Entries().empty());
        EXPECT_FALSE(tests::IsFile(copy.AppData() + L"\\evil.txt"));
        EXPECT_FALSE(tests::IsFile(copy.AppData() + L"\\Velquarin\\evil.txt"));
    }
}

// "Velquarin" taken by a file: no working folder can be made.
TEST(PublishedStart, AWorkingFolderThatCannotBeMadeIsReported) {
    tests::PublishedCopyPlan plan;
    plan.script = "var x = 1;\n";
    const LoadedCopy copy(plan);
    tests::WriteBytes(copy.WorkingFolders(), "a file");
    tests::BoxLog boxes;
    app::RunPublishedScript(copy.Options());
    const std::vector<tests::RecordedBox> shown = boxes.Boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"无法创建脚本的工作文件夹\r\n" + copy.AppData());
    EXPECT_EQ(shown[0].caption, L"错误");
}

}  // namespace
