// The main window's run worker, measured as a user meets it: from a Run click (the
// request stored in the slot) to the script's first statement, and from a Stop click to
// the end of the run (engine destroyed, the end reported). The script's first statement
// sends a message to a window of this thread; the end message is answered at once. Runs
// are requested at moments spread over the worker's poll interval.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/RunWorker.h"
#include "base/MessageBox.h"
#include "bench/BenchFigures.h"
#include "bench/FirstStatementBeacon.h"

namespace {

constexpr int kRepeats = 10;
constexpr std::chrono::milliseconds kRunBeforeStop(100);
constexpr int kPollMs = 200;  // the worker's poll interval

std::wstring WriteScript(const std::wstring& folder, const wchar_t* name, const bench::FirstStatementBeacon& beacon,
                         const char* tail) {
    const std::wstring path = folder + name;
    const std::string source = beacon.Statement() + tail;
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, source.data(), static_cast<DWORD>(source.size()), &written, nullptr);
    ::CloseHandle(file);
    return path;
}

std::wstring ScratchFolder() {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"tv_bench_run_worker_" + std::to_wstring(::GetCurrentProcessId()) + L"\\";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

struct EndRecord {
    std::atomic<bool> ended{false};
    bench::Clock::time_point at;  // written before `ended` is set
};

// One run through the worker: milliseconds from the request to the first statement, and
// (for a script that does not end by itself) from Stop to the reported end.
void MeasureRun(app::RunWorker& worker, bench::FirstStatementBeacon& beacon, EndRecord& end, const std::wstring& script,
                bool stop, std::vector<double>& startMs, std::vector<double>& stopMs) {
    bench::PumpUntil([&] { return !worker.IsBusy(); }, "the free slot");
    // A user clicks at any moment of the worker's poll, not right after its last look.
    static int clicks = 0;
    ::Sleep(static_cast<DWORD>((++clicks * 73) % kPollMs));
    beacon.Reset();
    end.ended = false;
    auto request = std::make_unique<app::ScriptRunRequest>();
    request->scriptPath = script;
    const bench::Clock::time_point requested = bench::Clock::now();
    if (!worker.Submit(std::move(request))) std::exit(1);
    bench::PumpUntil([&] { return beacon.Arrived(); }, "the first statement");
    startMs.push_back(std::chrono::duration<double, std::milli>(beacon.ArrivedAt() - requested).count());
    if (!stop) {
        bench::PumpUntil([&] { return end.ended.load(); }, "the end of the run");
        return;
    }
    ::Sleep(static_cast<DWORD>(kRunBeforeStop.count()));
    const bench::Clock::time_point stopped = bench::Clock::now();
    worker.Stop();
    bench::PumpUntil([&] { return end.ended.load(); }, "the end of the stopped run");
    stopMs.push_back(std::chrono::duration<double, std::milli>(end.at - stopped).count());
}

}  // namespace

int main() {
    base::SetMessageBoxHandler([](const wchar_t*, const wchar_t*, unsigned) { return IDOK; });
    bench::FirstStatementBeacon beacon;
    const std::wstring folder = ScratchFolder();
    const std::wstring quick = WriteScript(folder, L"quick.js", beacon, "");
    const std::wstring endless = WriteScript(folder, L"endless.js", beacon, "while (true) {}\n");
    EndRecord end;
    app::RunWorker worker([&end](const app::ScriptRunRequest&) {
        end.at = bench::Clock::now();
        end.ended = true;
    });
    if (!worker.Start()) return 1;
    std::vector<double> startMs;
    std::vector<double> stopMs;
    for (int i = 0; i < kRepeats; ++i) {
        MeasureRun(worker, beacon, end, quick, false, startMs, stopMs);
        MeasureRun(worker, beacon, end, endless, true, startMs, stopMs);
    }
    worker.Shutdown(app::RunWorker::kShutdownWait);
    ::DeleteFileW(quick.c_str());
    ::DeleteFileW(endless.c_str());
    ::RemoveDirectoryW(folder.c_str());
    bench::PrintRow("run worker: Run click to first statement (goal 250)", bench::Summarize(startMs), "ms");
    bench::PrintRow("run worker: Stop click to end of run (goal 50)", bench::Summarize(stopMs), "ms");
    return 0;
}
