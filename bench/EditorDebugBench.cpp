// The editor's debugger as a user meets it, in a shown editor window on the real engine:
// how fast the console takes the lines of a script that logs, and how long a click on
// 调试 takes to the first pause when the script's cache holds thousands of breakpoints.
#include <windows.h>

#include <ole2.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/MessageBox.h"
#include "base/Utf.h"
#include "bench/BenchFigures.h"
#include "bench/FirstStatementBeacon.h"
#include "editor/BreakPointCacheFile.h"
#include "editor/EditFrameWnd.h"
#include "editor/ScriptPath.h"
#include "tests/editor/EditorPump.h"
#include "toolkit/controls/UIRichEdit.h"

namespace {

constexpr int kRepeats = 3;
constexpr int kLoggedLines = 2000;
constexpr int kBreakPoints = 5000;
// Generous: before the console took its lines in batches, 2,000 lines took over a minute.
constexpr std::chrono::minutes kTimeout(5);

std::wstring ScratchFolder() {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring folder =
        std::wstring(temp) + L"tv_bench_editor_debug_" + std::to_wstring(::GetCurrentProcessId()) + L"\\";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

std::wstring CacheOf(const std::wstring& script) {
    return script + L".bpc";
}

void WaitFor(const std::function<bool()>& done, const char* what) {
    if (tests::PumpUntil(done, kTimeout)) return;
    std::fprintf(stderr, "bench: %s did not happen\n", what);
    std::exit(1);
}

// A shown editor on one script, its caches beside the script.
class Editor {
public:
    explicit Editor(const std::wstring& script)
        : window_(std::make_unique<CEditFrameWnd>(script, nullptr, nullptr, &CacheOf)) {
        window_->Create(nullptr, CEditFrameWnd::kCaption, WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                        WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES);
        ::UpdateWindow(window_->GetHWND());
        tests::PumpUntilIdle();
    }
    ~Editor() {
        ::DestroyWindow(window_->GetHWND());
        tests::PumpUntilIdle();
    }
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    void Click(const wchar_t* name) {
        DuiLib::CPaintManagerUI& manager = window_->GetPaintManager();
        manager.SendNotify(manager.FindControl(name), L"click");
    }
    DuiLib::CControlUI* Control(const wchar_t* name) { return window_->GetPaintManager().FindControl(name); }
    long ConsoleLength() { return static_cast<DuiLib::CRichEditUI*>(Control(L"reDebugCmdLine"))->GetTextLength(0); }
    bool IsPaused() { return Control(L"btnDebug")->GetText() == CEditFrameWnd::kContinueText; }
    // "调试" again, with nothing to stop: the run is over (also before the first one).
    bool IsIdle() {
        return Control(L"btnDebug")->GetText() == CEditFrameWnd::kDebugText && !Control(L"btnStop")->IsEnabled();
    }

private:
    std::unique_ptr<CEditFrameWnd> window_;
};

// Lines per second from the script's first statement (before its first line is logged)
// to the end of the run, which comes after the last line has been shown.
double ConsoleLinesPerSecond(const std::wstring& script, bench::FirstStatementBeacon& beacon) {
    Editor editor(script);
    beacon.Reset();
    editor.Click(L"btnDebug");
    WaitFor([&] { return beacon.Arrived(); }, "the script's first statement");
    WaitFor([&] { return editor.ConsoleLength() > 0 && editor.IsIdle(); }, "the end of the logging run");
    const double seconds = std::chrono::duration<double>(bench::Clock::now() - beacon.ArrivedAt()).count();
    return kLoggedLines / seconds;
}

double MillisecondsToFirstPause(const std::wstring& script) {
    Editor editor(script);
    const bench::Clock::time_point clicked = bench::Clock::now();
    editor.Click(L"btnDebug");
    WaitFor([&] { return editor.IsPaused(); }, "the first pause");
    const double ms = bench::MicrosecondsSince(clicked) / 1e3;
    editor.Click(L"btnStop");
    WaitFor([&] { return editor.IsIdle(); }, "the end of the stopped run");
    return ms;
}

std::wstring WriteLoggingScript(const std::wstring& folder, const bench::FirstStatementBeacon& beacon) {
    const std::wstring path = folder + L"logging.js";
    WriteFileBytes(path, beacon.Statement() + "for (var i = 0; i < " + std::to_string(kLoggedLines) +
                             "; i++) log('logged line ' + i + '\\r\\n');\r\n");
    return path;
}

// One statement per line, a breakpoint on each of the first kBreakPoints lines.
std::wstring WriteScriptWithBreakPoints(const std::wstring& folder) {
    const std::wstring path = folder + L"breakpoints.js";
    std::string source;
    for (int line = 0; line <= kBreakPoints; ++line) source += "var v" + std::to_string(line) + " = 1;\r\n";
    WriteFileBytes(path, source);
    const std::wstring name = editor::WithForwardSlashes(path);
    editor::CachedScript cached{base::WStringToUtf8(name), {}};
    for (int line = 0; line < kBreakPoints; ++line) cached.breakPoints.push_back({line, ""});
    WriteFileBytes(CacheOf(name), editor::WriteBreakPointCache({cached}));
    return path;
}

}  // namespace

int main() {
    base::SetMessageBoxHandler([](const wchar_t*, const wchar_t*, unsigned) { return IDNO; });
    ::OleInitialize(nullptr);  // the help page's browser is a COM control
    const std::wstring folder = ScratchFolder();
    bench::FirstStatementBeacon beacon;
    const std::wstring logging = WriteLoggingScript(folder, beacon);
    const std::wstring breakPoints = WriteScriptWithBreakPoints(folder);
    std::vector<double> linesPerSecond;
    std::vector<double> pauseMs;
    for (int i = 0; i < kRepeats; ++i) {
        linesPerSecond.push_back(ConsoleLinesPerSecond(logging, beacon));
        pauseMs.push_back(MillisecondsToFirstPause(breakPoints));
    }
    for (const std::wstring& file : {logging, breakPoints, CacheOf(editor::WithForwardSlashes(breakPoints))})
        ::DeleteFileW(file.c_str());
    ::RemoveDirectoryW(folder.c_str());
    ::OleUninitialize();
    bench::PrintRow("editor console: lines shown per second while a script logs 2,000",
                    bench::Summarize(linesPerSecond), "lines/s");
    bench::PrintRow("editor: 调试 click to first pause, 5,000 breakpoints in the cache", bench::Summarize(pauseMs),
                    "ms");
    return 0;
}
