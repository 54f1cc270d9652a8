// The run worker with a real engine: how a run ends in each case, stop, the busy slot and
// the shutdown of a worker whose script never ends.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/RunWorker.h"
#include "tests/support/TempFolder.h"
#include "tests/workbench/WorkbenchTestSupport.h"

namespace {

constexpr wchar_t kRunEnded[] = L"脚本执行结束";

// A started worker that records which rows' runs ended, in order.
class RecordingWorker {
public:
    RecordingWorker()
        : worker([this](const app::ScriptRunRequest& request) {
              std::lock_guard<std::mutex> lock(mutex);
              endedRows.push_back(request.rowId);
          }) {
        EXPECT_TRUE(worker.Start());
    }

    bool Run(const std::wstring& path, std::uintptr_t rowId) {
        auto request = std::make_unique<app::ScriptRunRequest>();
        request->scriptPath = path;
        request->rowId = rowId;
        return worker.Submit(std::move(request));
    }
    std::vector<std::uintptr_t> EndedRows() {
        std::lock_guard<std::mutex> lock(mutex);
        return endedRows;
    }
    // Waits until the slot is free again.
    bool WaitIdle() { return tests::WaitUntil([this] { return !worker.IsBusy(); }); }

    std::mutex mutex;
    std::vector<std::uintptr_t> endedRows;
    app::RunWorker worker;  // last: its thread may report into the members above
};

bool StartsWith(const std::wstring& text, const std::wstring& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// A scratch folder with "loop.js", whose first statement creates Marker() (so a test
// knows that it began) before `loop` runs for good.
struct LoopingScript {
    explicit LoopingScript(const std::string& loop = "while (true) {}\n") {
        tests::WriteBytes(Path(), tests::MarkStatement(Marker()) + loop);
    }
    std::wstring Path() const { return folder / L"loop.js"; }
    std::wstring Marker() const { return folder / L"looping.txt"; }

    tests::TempFolder folder;
};

}  // namespace

// Every run ends with the end message and frees the slot: a script error adds its report
// (with the script's path as origin, + "common" for the prelude's), a script that cannot
// be read runs nothing, nor one that cannot be read whole or is too large, which says so.
TEST(RunWorker, EveryRunEndsWithTheEndMessageAndFreesTheSlot) {
    tests::TempFolder folder;
    const struct {
        const char* note;
        const wchar_t* file;
        std::optional<std::string> source;  // nothing: no such file
        const wchar_t* reportPart;  // null: the end message alone
    } rows[] = {
        {"a script that returns", L"plain.js", "var x = 1;\n", nullptr},
        {"a script error", L"throws.js", "var a = 1;\nthrow new Error('boom');\n", L"boom"},
        {"a compile error", L"broken.js", "var = ;\n", L"broken.js:1"},
        {"an error in the prelude's code", L"keys.js", "__virtual_key__('nosuchkey');\n", L"keys.jscommon:"},
        {"a file that does not exist", L"missing.js", std::nullopt, nullptr},
        {"a file with a zero byte: not a part of it", L"zero.js", std::string("alert(1);\0alert(2);", 19),
         L"zero.js: 文件从第 10 个字节起无法读成文字,没有运行"},
        {"a file too large to be read (60 GB, sparse)", L"huge.js", std::nullopt,
         L"huge.js: 文件有 64424509440 个字节,超过脚本的上限 16777216 个字节,没有运行"},
        {"prelude functions are there", L"prelude.js", "if (typeof VQWindow === 'undefined') throw 'no prelude';\n",
         nullptr},
        {"an ES2015 script", L"modern.js",
         "class Box {\n  constructor(v) { this.v = v; }\n}\nconst [a, ...rest] = [...new Set([1, 2, 2])].map(v => new Box(v));\n"
         "function* g() { yield `${a.v}${rest.length}`; }\n"
         "const t = [...g()][0];\nif (t !== '11') throw new Error('wrong ' + t);\n",
         nullptr},
        {"an ES2015 script's error on its own line", L"modern-error.js",
         "class Box {\n  open() {\n    throw new Error(`boom ${1 + 1}`);\n  }\n}\nnew Box().open();\n",
         L"modern-error.js:3: Error: boom 2\r\n    throw new Error(`boom ${1 + 1}`);"},
    };
    tests::BoxLog boxes;
    RecordingWorker recorder;
    std::uintptr_t rowId = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        const std::wstring path = folder / row.file;
        if (row.source) tests::WriteBytes(path, *row.source);
        if (std::wstring(row.file) == L"huge.js") tests::MakeSparseFile(path, 60ull << 30);
        ASSERT_TRUE(recorder.Run(path, ++rowId));
        ASSERT_TRUE(recorder.WaitIdle());
        const std::vector<tests::RecordedBox> shown = boxes.Boxes();
        ASSERT_EQ(shown.size(), static_cast<size_t>(rowId));
        const tests::RecordedBox& box = shown.back();
        EXPECT_EQ(box.caption, L"");
        EXPECT_EQ(box.owner, nullptr);
        if (row.reportPart == nullptr) {
            EXPECT_EQ(box.text, kRunEnded);
        } else {
            EXPECT_TRUE(StartsWith(box.text, std::wstring(kRunEnded) + L"\r\n\r\n")) << base::WStringToUtf8(box.text);
            EXPECT_NE(box.text.find(row.reportPart), std::wstring::npos) << base::WStringToUtf8(box.text);
            EXPECT_NE(box.text.find(folder.Path()), std::wstring::npos) << "origin is the script's path";
        }
        EXPECT_EQ(recorder.EndedRows().back(), rowId);
    }
}

// A script that never ends keeps the slot: a second request is refused until Stop. A
// Stop while nothing runs does nothing.
TEST(RunWorker, StopEndsAnEndlessLoopAndOnlyThenTakesTheNextRequest) {
    tests::TempFolder folder;
    const std::wstring marker = folder / L"looping.txt";
    tests::WriteBytes(folder / L"loop.js", tests::MarkStatement(marker) + "while (true) {}\n");
    tests::WriteBytes(folder / L"other.js", "var y = 2;\n");
    tests::BoxLog boxes;
    RecordingWorker recorder;
    EXPECT_FALSE(recorder.worker.Stop()) << "nothing runs yet";
    ASSERT_TRUE(recorder.Run(folder / L"loop.js", 1));
    ASSERT_TRUE(tests::WaitUntil([&] { return tests::IsFile(marker); })) << "the loop was reached";
    EXPECT_TRUE(recorder.worker.IsBusy());
    EXPECT_FALSE(recorder.Run(folder / L"other.js", 2)) << "the slot is taken";
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(recorder.worker.Stop());
    ASSERT_TRUE(recorder.WaitIdle());
    EXPECT_EQ(boxes.TakeTexts(), std::vector<std::wstring>{kRunEnded});
    ASSERT_TRUE(recorder.Run(folder / L"other.js", 3));
    ASSERT_TRUE(recorder.WaitIdle());
    EXPECT_EQ(recorder.EndedRows(), (std::vector<std::uintptr_t>{1, 3}));
}

// Ending the worker during an endless run stops it without the end message, still
// reports the run's end (the row comes back) and returns well within the bound.
TEST(RunWorker, ShutdownStopsTheRunAndSkipsTheEndMessage) {
    const LoopingScript script("while (true) { try { while (true) {} } catch (e) {} }\n");
    tests::BoxLog boxes;
    RecordingWorker recorder;
    ASSERT_TRUE(recorder.Run(script.Path(), 7));
    ASSERT_TRUE(tests::WaitUntil([&] { return tests::IsFile(script.Marker()); }));
    const auto start = std::chrono::steady_clock::now();
    recorder.worker.Shutdown(std::chrono::seconds(10));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(recorder.EndedRows(), std::vector<std::uintptr_t>{7});
}

// A stop that comes before the worker took the request (or before the run's engine
// exists) cancels the run: the script never starts, the end message follows and the
// run's end is reported, so the row comes back. Without that, the endless script below
// would run on and the worker would never be idle again.
TEST(RunWorker, StopBeforeTheRunBeganCancelsIt) {
    const LoopingScript script;
    tests::BoxLog boxes;
    RecordingWorker recorder;
    ASSERT_TRUE(recorder.Run(script.Path(), 4));
    EXPECT_TRUE(recorder.worker.Stop()) << "a pending run is something to stop";
    EXPECT_FALSE(recorder.worker.Stop()) << "cancelled already";
    ASSERT_TRUE(recorder.WaitIdle());
    EXPECT_FALSE(tests::IsFile(script.Marker())) << "the script began after all";
    EXPECT_EQ(boxes.TakeTexts(), std::vector<std::wstring>{kRunEnded});
    EXPECT_EQ(recorder.EndedRows(), std::vector<std::uintptr_t>{4});

    const std::wstring plainMarker = script.folder / L"plain.txt";
    tests::WriteBytes(script.folder / L"plain.js", tests::MarkStatement(plainMarker));
    ASSERT_TRUE(recorder.Run(script.folder / L"plain.js", 5));
    ASSERT_TRUE(recorder.WaitIdle());
    EXPECT_TRUE(tests::IsFile(plainMarker)) << "the cancel stays with the run it was meant for";
    EXPECT_FALSE(recorder.worker.Stop()) << "nothing pending or running";
}

// Whatever is thrown while a run is served (here by the end message itself) ends that run,
// not the worker: the end message says what happened, the run's end is reported and the
// next run starts as usual.
TEST(RunWorker, AnExceptionDuringARunEndsThatRunOnly) {
    tests::TempFolder folder;
    tests::WriteBytes(folder / L"plain.js", "var x = 1;\n");
    tests::BoxLog boxes;
    std::atomic<bool> thrown{false};
    boxes.WhileShown([&](const tests::RecordedBox&) {
        if (!thrown.exchange(true)) throw std::runtime_error("out of luck");
    });
    RecordingWorker recorder;
    ASSERT_TRUE(recorder.Run(folder / L"plain.js", 1));
    ASSERT_TRUE(recorder.WaitIdle()) << "the worker went with the exception";
    EXPECT_EQ(boxes.TakeTexts(), (std::vector<std::wstring>{kRunEnded, std::wstring(kRunEnded) + L"\r\n\r\nout of luck"}));
    ASSERT_TRUE(recorder.Run(folder / L"plain.js", 2));
    ASSERT_TRUE(recorder.WaitIdle());
    EXPECT_EQ(boxes.TakeTexts(), std::vector<std::wstring>{kRunEnded});
    EXPECT_EQ(recorder.EndedRows(), (std::vector<std::uintptr_t>{1, 2}));
}
