// The last stop of an unhandled exception: what the user is told and the exit code, and
// an exception of a thread with its own stack reaching the thread that waits for it.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/UnexpectedError.h"
#include "base/WorkerThread.h"

namespace {

TEST(UnexpectedError, AnExceptionIsReportedAndEndsWithExitCode1) {
    struct Row {
        const char* note;
        std::function<int()> body;
        int result;
        const wchar_t* report;  // null: nothing reported
    } rows[] = {
        {"no error", [] { return 7; }, 7, nullptr},
        {"out of memory", []() -> int { throw std::bad_alloc(); }, 1, L"内存不足"},
        {"a standard exception", []() -> int { throw std::runtime_error("disk gone"); }, 1, L"disk gone"},
        {"a message in UTF-8", []() -> int { throw std::runtime_error("\xE6\x96\x87\xE4\xBB\xB6"); }, 1, L"文件"},
        {"anything else", []() -> int { throw 42; }, 1, L"未知错误"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        std::vector<std::wstring> reports;
        EXPECT_EQ(base::RunReportingExceptions(row.body, [&](const std::wstring& text) { reports.push_back(text); }),
                  row.result);
        EXPECT_EQ(reports, row.report ? std::vector<std::wstring>{row.report} : std::vector<std::wstring>{});
    }
    EXPECT_EQ(base::RunReportingExceptions([]() -> int { throw 1; },
                                           [](const std::wstring&) { throw std::runtime_error("no way to tell"); }),
              base::kUnexpectedErrorExitCode)
        << "a failing report is dropped";
}

TEST(UnexpectedError, RunOnThreadWithStackHandsTheThreadsExceptionBack) {
    EXPECT_THROW(base::RunOnThreadWithStack(1 << 20, [] { throw std::runtime_error("on the thread"); }),
                 std::runtime_error);
    bool ran = false;
    EXPECT_NO_THROW(base::RunOnThreadWithStack(1 << 20, [&ran] { ran = true; }));
    EXPECT_TRUE(ran);
}

}  // namespace
