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

namespace {

constexpr int kRepeats = 10;
constexpr UINT kFirstStatementMessage = WM_APP + 1;
constexpr std::chrono::milliseconds kRunBeforeStop(100);
constexpr DWORD kTimeoutMs = 20000;
constexpr int kPollMs = 200;  // the worker's poll interval

std::atomic<bool> g_arrived{false};
bench::Clock::time_point g_arrivedAt;  // written before g_arrived is set

LRESULT CALLBACK BeaconProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kFirstStatementMessage) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    g_arrivedAt = bench::Clock::now();
    g_arrived = true;
    return 0;
}

HWND CreateBeacon() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = BeaconProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TvRunWorkerBench";
    ::RegisterClassExW(&wc);
    return ::CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

// Handles this thread's messages until `done` holds; exits the program after the timeout.
template <class Done>
void PumpUntil(Done done, const char* what) {
    const DWORD start = ::GetTickCount();
    MSG msg{};
    while (!done()) {
        if (::GetTickCount() - start > kTimeoutMs) {
            std::fprintf(stderr, "bench_run_worker: %s did not happen\n", what);
            std::exit(1);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    }
}

std::wstring WriteScript(const std::wstring& folder, const wchar_t* name, HWND beacon, const char* tail) {
    const std::wstring path = folder + name;
    const std::string source = "SendMessage(" + std::to_string(reinterpret_cast<std::uintptr_t>(beacon)) + ", " +
                               std::to_string(kFirstStatementMessage) + ", 0, 0);\n" + tail;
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
void MeasureRun(app::RunWorker& worker, EndRecord& end, const std::wstring& script, bool stop,
                std::vector<double>& startMs, std::vector<double>& stopMs) {
    PumpUntil([&] { return !worker.IsBusy(); }, "the free slot");
    // A user clicks at any moment of the worker's poll, not right after its last look.
    static int clicks = 0;
    ::Sleep(static_cast<DWORD>((++clicks * 73) % kPollMs));
    g_arrived = false;
    end.ended = false;
    auto request = std::make_unique<app::ScriptRunRequest>();
    request->scriptPath = script;
    const bench::Clock::time_point requested = bench::Clock::now();
    if (!worker.Submit(std::move(request))) std::exit(1);
    PumpUntil([] { return g_arrived.load(); }, "the first statement");
    startMs.push_back(std::chrono::duration<double, std::milli>(g_arrivedAt - requested).count());
    if (!stop) {
        PumpUntil([&] { return end.ended.load(); }, "the end of the run");
        return;
    }
    ::Sleep(static_cast<DWORD>(kRunBeforeStop.count()));
    const bench::Clock::time_point stopped = bench::Clock::now();
    worker.Stop();
    PumpUntil([&] { return end.ended.load(); }, "the end of the stopped run");
    stopMs.push_back(std::chrono::duration<double, std::milli>(end.at - stopped).count());
}

}  // namespace

int main() {
    base::SetMessageBoxHandler([](const wchar_t*, const wchar_t*, unsigned) { return IDOK; });
    const HWND beacon = CreateBeacon();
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
        MeasureRun(worker, end, quick, false, startMs, stopMs);
        MeasureRun(worker, end, endless, true, startMs, stopMs);
    }
    worker.Shutdown(app::RunWorker::kShutdownWait);
    ::DeleteFileW(quick.c_str());
    ::DeleteFileW(endless.c_str());
    ::RemoveDirectoryW(folder.c_str());
    bench::PrintRow("run worker: Run click to first statement (goal 250)", bench::Summarize(startMs), "ms");
    bench::PrintRow("run worker: Stop click to end of run (goal 50)", bench::Summarize(stopMs), "ms");
    return 0;
}
