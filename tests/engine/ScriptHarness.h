// Runs sources in a fresh engine and collects what reaches its log receiver.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/PublishedEngine.h"
#include "engine/ScriptEngine.h"
#include "base/Utf.h"
#include "natives/Registrars.h"
#include "tests/support/TempFolder.h"

namespace tests {

class CapturingReceiver : public engine::ILogInfoReceiver {
public:
    void OnLogInfo(const char* utf8) override { texts.emplace_back(utf8); }
    std::string All() const {
        std::string all;
        for (const std::string& text : texts) all += text;
        return all;
    }
    std::vector<std::string> texts;
};

struct ScriptRun {
    engine::RunResult result;
    std::string log;
};

// One engine with the standard natives; runs `source` under `origin`.
inline ScriptRun RunScript(const std::string& source, const std::string& origin = "C:/t/test.js") {
    CapturingReceiver receiver;
    engine::ScriptEngine engine(natives::StandardRegistrars());
    engine.SetLogReceiver(&receiver);
    const engine::RunResult result = engine.Run(origin.c_str(), source.c_str());
    return {result, receiver.All()};
}

// A script and everything it must log when it runs to its end in a fresh engine.
struct ScriptCase {
    std::string note;
    std::string source;
    std::string log;
};

inline void ExpectLogs(const std::vector<ScriptCase>& cases, const std::string& origin = "C:/t/test.js") {
    for (const ScriptCase& row : cases) {
        SCOPED_TRACE(row.note);
        const ScriptRun run = RunScript(row.source, origin);
        EXPECT_EQ(run.result, engine::RunResult::Completed) << run.log;
        EXPECT_EQ(run.log, row.log);
    }
}

// Collects the log like CapturingReceiver and tells a waiting thread when a marker text
// has been logged. Called on the engine's thread; waited on by another.
class MarkerReceiver : public engine::ILogInfoReceiver {
public:
    explicit MarkerReceiver(std::string marker) : marker_(std::move(marker)) {}
    void OnLogInfo(const char* utf8) override {
        std::lock_guard<std::mutex> lock(mutex_);
        log_ += utf8;
        if (log_.find(marker_) != std::string::npos) signal_.notify_all();
    }
    // Waits until the marker was logged (true) or the run has ended (false).
    bool WaitForMarker() {
        std::unique_lock<std::mutex> lock(mutex_);
        signal_.wait(lock, [this] { return ended_ || log_.find(marker_) != std::string::npos; });
        return log_.find(marker_) != std::string::npos;
    }
    void EndRun() {
        std::lock_guard<std::mutex> lock(mutex_);
        ended_ = true;
        signal_.notify_all();
    }
    std::string Log() {
        std::lock_guard<std::mutex> lock(mutex_);
        return log_;
    }

private:
    const std::string marker_;
    std::mutex mutex_;
    std::condition_variable signal_;
    std::string log_;     // guarded by mutex_
    bool ended_ = false;  // guarded by mutex_
};

struct StoppedRun {
    engine::RunResult result;
    std::string log;
    bool reached;  // the marker was logged before the stop: the stop hit the work after it
};

// Runs `source`, which logs `marker` when it reaches the work a test stops, while another
// thread waits for that text, lets the work go on for `settle` and then asks the engine
// to stop, through the lock that keeps the stop away from a destroyed engine. A stop
// sent before the script began would end the run without running anything, so a test
// asserts `reached` before it trusts the rest.
inline StoppedRun RunScriptStoppedInside(const std::string& source, const std::string& marker,
                                         std::chrono::milliseconds settle = std::chrono::milliseconds(50)) {
    MarkerReceiver receiver(marker);
    engine::ScriptEngine engine(natives::StandardRegistrars());
    engine.SetLogReceiver(&receiver);
    engine::PublishedEngine published;
    published.Publish(&engine);
    bool reached = false;
    std::thread stopper([&] {
        reached = receiver.WaitForMarker();
        if (!reached) return;
        std::this_thread::sleep_for(settle);
        published.Stop();
    });
    const engine::RunResult result = engine.Run("C:/t/test.js", source.c_str());
    receiver.EndRun();
    published.Withdraw();
    stopper.join();  // makes `reached` visible here
    return {result, receiver.Log(), reached};
}

// A Windows path as a JavaScript string literal body (backslashes doubled).
inline std::string JsPath(const std::wstring& path) {
    std::string text;
    for (char c : base::WStringToUtf8(path)) {
        if (c == '\\') text += '\\';
        text += c;
    }
    return text;
}

}  // namespace tests
