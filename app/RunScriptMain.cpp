// run-script.exe SCRIPT [--stop-after MS]: runs the prelude and one script in one
// engine, writing the engine's log to standard output as UTF-8.
// Exit code: 0 when the script ended without an error report (a stop included), 1 when
// an error was reported anywhere (the prelude, the script, a module it required, a
// module that is missing or required in a cycle), the script cannot be read whole (said
// on standard error) or the runner itself failed (what happened goes to standard
// error), 2 on bad usage.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cwchar>
#include <mutex>
#include <optional>
#include <thread>

#include "base/TextFile.h"
#include "base/UnexpectedError.h"
#include "base/WorkerThread.h"
#include "base/Utf.h"
#include "engine/PublishedEngine.h"
#include "engine/ScriptEngine.h"
#include "engine/ScriptThreadStack.h"
#include "scriptrun/ScriptRun.h"
#include "scriptrun/ScriptRunnerRegistrars.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitScriptError = 1;
constexpr int kExitUsage = 2;

class StdoutReceiver : public engine::ILogInfoReceiver {
public:
    void OnLogInfo(const char* utf8) override {
        std::fputs(utf8, stdout);
        std::fflush(stdout);
    }
};

struct Options {
    std::wstring scriptPath;
    std::optional<long> stopAfterMs;
};

std::optional<Options> ParseOptions(int argc, wchar_t** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::wcscmp(argv[i], L"--stop-after") == 0 && i + 1 < argc) {
            wchar_t* end = nullptr;
            const long value = std::wcstol(argv[++i], &end, 10);
            if (*end != L'\0' || value < 0) return std::nullopt;
            options.stopAfterMs = value;
        } else if (options.scriptPath.empty() && argv[i][0] != L'-') {
            options.scriptPath = argv[i];
        } else {
            return std::nullopt;
        }
    }
    if (options.scriptPath.empty()) return std::nullopt;
    return options;
}

std::wstring FullPath(const std::wstring& path) {
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    full.resize(GetFullPathNameW(path.c_str(), size, full.data(), nullptr));
    return full;
}

// Asks the published engine to stop after a delay, unless the run ends first; reports
// on standard error how long the run took to end after the request.
class DelayedStop {
public:
    DelayedStop(engine::PublishedEngine& published, long delayMs)
        : thread_([this, &published, delayMs] { Wait(published, delayMs); }) {}
    ~DelayedStop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            runEnded_ = true;
            endTime_ = std::chrono::steady_clock::now();
        }
        signal_.notify_all();
        thread_.join();
        if (requestTime_) {
            const auto latency = std::chrono::duration<double, std::milli>(endTime_ - *requestTime_).count();
            std::fprintf(stderr, "run-script: run ended %.1f ms after the stop request\n", latency);
        }
    }

private:
    void Wait(engine::PublishedEngine& published, long delayMs) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (signal_.wait_for(lock, std::chrono::milliseconds(delayMs), [this] { return runEnded_; })) return;
        requestTime_ = std::chrono::steady_clock::now();
        published.Stop();
    }

    std::mutex mutex_;
    std::condition_variable signal_;
    bool runEnded_ = false;
    std::chrono::steady_clock::time_point endTime_;
    std::optional<std::chrono::steady_clock::time_point> requestTime_;
    std::thread thread_;  // last: started once the members above exist
};

int RunScript(const Options& options) {
    const std::wstring scriptPath = FullPath(options.scriptPath);
    const std::optional<base::ScriptText> script = base::ReadScriptFile(scriptPath);
    if (!script) {
        std::fprintf(stderr, "run-script: cannot read %s\n", base::WStringToUtf8(scriptPath).c_str());
        return kExitScriptError;
    }
    if (script->unreadFrom) {
        std::fprintf(stderr, "run-script: %s\n", base::UnreadScriptReport(scriptPath, *script).c_str());
        return kExitScriptError;
    }
    const std::string source = base::WStringToUtf8(script->text);
    bool failed = false;
    // The engine lives on a thread with the stack every script thread has, as in the
    // workbench, so that deep recursion meets the engine's limits the same way.
    base::RunOnThreadWithStack(engine::kScriptThreadStackBytes, [&] {
        StdoutReceiver receiver;
        engine::ScriptEngine engine(scriptrun::ScriptRunnerRegistrars());
        engine.SetLogReceiver(&receiver);
        engine::PublishedEngine published;
        published.Publish(&engine);
        {
            std::optional<DelayedStop> stopper;
            if (options.stopAfterMs) stopper.emplace(published, *options.stopAfterMs);
            failed = scriptrun::RunPreludeAndScript(engine, scriptPath, source).failed;
        }
        published.Withdraw();
    });
    return failed ? kExitScriptError : kExitOk;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fputs("usage: run-script SCRIPT [--stop-after MS]\n", stderr);
        return kExitUsage;
    }
    return base::RunReportingExceptions([&options] { return RunScript(*options); },
                                        [](const std::wstring& description) {
                                            std::fprintf(stderr, "run-script: %s\n",
                                                         base::WStringToUtf8(description).c_str());
                                        });
}
