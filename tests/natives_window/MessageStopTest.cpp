// A stop request ends a script that waits for a window that does not answer, while
// that window is still hung.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>

#include "tests/fixtures/fixture_app/FixtureNames.h"
#include "tests/fixtures/fixture_app/FixtureProcess_win.h"
#include "tests/engine/ScriptHarness.h"

namespace tests {
namespace {

// True when the window answers a message within the time given.
bool Answers(HWND window, UINT timeoutMs) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &result) != 0;
}

TEST(MessageStop, StopEndsWaitsForAHungWindow) {
    fixture::FixtureProcess hung(L"挂起的夹具");
    ASSERT_TRUE(hung.IsRunning());
    const std::string window = std::to_string(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(hung.MainWindow())));
    // The first row hangs the window for a minute; the others find it hung.
    const struct {
        std::string source;
        const char* note;
    } rows[] = {
        {"SendMessage(" + window + ", " + std::to_string(fixture::kHangMessage) + ", 60000, 0);", "SendMessage"},
        {"WM_GetText(" + window + ");", "WM_GetText"},
        {"SetWindowText(" + window + ", 'x');", "SetWindowText"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        const StoppedRun run = RunScriptStoppedInside("log('waiting'); " + row.source + " log(' returned');", "waiting",
                                                      std::chrono::milliseconds(300));
        ASSERT_TRUE(run.reached) << run.log;
        EXPECT_EQ(run.result, engine::RunResult::Stopped);
        EXPECT_EQ(run.log, "waiting");
        EXPECT_FALSE(Answers(hung.MainWindow(), 200)) << "the run ended while the window was still hung";
    }
    hung.Kill();
}

}  // namespace
}  // namespace tests
