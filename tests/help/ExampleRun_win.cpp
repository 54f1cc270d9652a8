// Running the reference's examples with what they need around them: the notepad-like
// fixture, answered message boxes and clicks into their script windows.
#include "tests/help/ExampleRun.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <chrono>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "base/DirTree.h"
#include "base/MessageBox.h"
#include "base/Utf.h"
#include "resources/ResourceText.h"
#include "scriptrun/ScriptRunnerRegistrars.h"
#include "tests/fixtures/fixture_app/FixtureNotepad.h"
#include "tests/fixtures/fixture_app/FixtureProcess_win.h"
#include "tests/help/HelpFiles.h"
#include "tests/support/TempFolder.h"

namespace tests {
namespace {

constexpr auto kDriverTimeout = std::chrono::seconds(20);
constexpr auto kUserCloseDelay = std::chrono::milliseconds(500);
// The examples click into the notepad at screen points: its edit (its whole client area)
// starts here.
constexpr POINT kNotepadClientOrigin = {60, 100};

bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kDriverTimeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

class LockedLog : public engine::ILogInfoReceiver {
public:
    void OnLogInfo(const char* utf8) override {
        std::lock_guard<std::mutex> lock(mutex_);
        text_ += utf8;
    }
    std::string Text() {
        std::lock_guard<std::mutex> lock(mutex_);
        return text_;
    }

private:
    std::mutex mutex_;
    std::string text_;
};

// The fixture program as a notepad, kept for the examples that drive one.
std::unique_ptr<fixture::FixtureProcess>& NotepadProcess() {
    static std::unique_ptr<fixture::FixtureProcess> process;
    return process;
}

// The notepad, started again when an example closed it.
HWND FixtureNotepad() {
    std::unique_ptr<fixture::FixtureProcess>& process = NotepadProcess();
    if (!process || !IsWindow(process->MainWindow()))
        process = std::make_unique<fixture::FixtureProcess>(fixture::kNotepadTitle, fixture::kNotepadOption);
    return process->MainWindow();
}

DWORD ProcessOf(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id;
}

// Moves a window so that its client area starts at kNotepadClientOrigin.
void PlaceNotepad(HWND notepad) {
    RECT frame{};
    GetWindowRect(notepad, &frame);
    POINT client{0, 0};
    ClientToScreen(notepad, &client);
    SetWindowPos(notepad, HWND_TOP, kNotepadClientOrigin.x - (client.x - frame.left),
                 kNotepadClientOrigin.y - (client.y - frame.top), 0, 0, SWP_NOSIZE);
}

// Empty, at its place and in front, as each example that drives it expects it.
bool ResetNotepad(HWND notepad) {
    if (!notepad) return false;
    const HWND edit = GetDlgItem(notepad, fixture::kNotepadEditId);
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    PlaceNotepad(notepad);
    SetForegroundWindow(notepad);
    const POINT inside{kNotepadClientOrigin.x + 140, kNotepadClientOrigin.y + 100};  // where examples click
    return WaitFor([&] { return GetForegroundWindow() == notepad && WindowFromPoint(inside) == edit; });
}

// The script window of this process that an example opened.
HWND ScriptWindow() {
    for (HWND window = FindWindowExW(nullptr, nullptr, L"VelquarinWnd", nullptr); window;
         window = FindWindowExW(nullptr, window, L"VelquarinWnd", nullptr)) {
        if (ProcessOf(window) == GetCurrentProcessId() && IsWindowVisible(window)) return window;
    }
    return nullptr;
}

// Works through the directives that act while the example runs, on a thread of its own,
// and ends an example that does not end by itself (a click that missed leaves a window
// open for good).
class Driver {
public:
    Driver(const std::vector<std::string>& directives, LockedLog& log, DWORD fixtureProcess,
           engine::ScriptEngine& engine)
        : log_(log), fixtureProcess_(fixtureProcess), engine_(engine) {
        for (const std::string& directive : directives) {
            if (directive.rfind("@click ", 0) == 0 || directive == "@close" ||
                directive.rfind("@close-when-logged ", 0) == 0)
                steps_.push_back(directive);
        }
        thread_ = std::thread([this] { Run(); });
    }
    // Call when the example has ended.
    void Finish() {
        finished_ = true;
        thread_.join();
    }
    std::string Failure() const { return failure_; }

private:
    void Run() {
        for (const std::string& step : steps_) {
            if (!Do(step)) {
                failure_ = "could not " + step;
                break;
            }
        }
        if (WaitFor([this] { return finished_.load(); })) return;
        if (failure_.empty()) failure_ = "the example did not end";
        engine_.Stop();  // also closes its windows
    }

    bool Do(const std::string& step) {
        if (step.rfind("@close-when-logged ", 0) == 0) return CloseStartedNotepads(step.substr(19));
        HWND window = nullptr;
        if (!WaitFor([&] { return (window = ScriptWindow()) != nullptr; })) return false;
        // Paints it now (a window shown before its message loop runs has painted nothing
        // yet): the first paint places the controls, which a click needs.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        if (step == "@close") return PostMessageW(window, WM_CLOSE, 0, 0) != FALSE;
        int x = 0, y = 0;
        if (std::sscanf(step.c_str(), "@click %d,%d", &x, &y) != 2) return false;
        const LPARAM point = MAKELPARAM(x, y);
        return PostMessageW(window, WM_MOUSEMOVE, 0, point) &&
               PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point) && PostMessageW(window, WM_LBUTTONUP, 0, point);
    }

    // Closes the notepads an example started itself once it logged `marker`, and a while
    // after it, as a user would: a program watched until it ends (the process functions
    // read its window right after the marker and then every 20 ms) has been read by then.
    bool CloseStartedNotepads(const std::string& marker) {
        if (!WaitFor([&] { return log_.Text().find(marker) != std::string::npos; })) return false;
        std::this_thread::sleep_for(kUserCloseDelay);
        bool closed = false;
        for (HWND window = FindWindowExW(nullptr, nullptr, fixture::kNotepadClass, nullptr); window;
             window = FindWindowExW(nullptr, window, fixture::kNotepadClass, nullptr)) {
            const DWORD owner = ProcessOf(window);
            if (owner != GetCurrentProcessId() && owner != fixtureProcess_)
                closed |= PostMessageW(window, WM_CLOSE, 0, 0) != FALSE;
        }
        return closed;
    }

    LockedLog& log_;
    const DWORD fixtureProcess_;
    engine::ScriptEngine& engine_;
    std::vector<std::string> steps_;
    std::atomic<bool> finished_{false};
    std::string failure_;
    std::thread thread_;
};

bool Has(const std::vector<std::string>& directives, const std::string& name) {
    return std::find(directives.begin(), directives.end(), name) != directives.end();
}

// Matches one line against an expected line in which "…" stands for any run.
bool LineMatches(const std::string& line, const std::string& expected) {
    static const std::string kAny = "\xE2\x80\xA6";  // …
    const size_t any = expected.find(kAny);
    if (any == std::string::npos) return line == expected;
    const std::string head = expected.substr(0, any);
    const std::string rest = expected.substr(any + kAny.size());
    if (line.compare(0, head.size(), head) != 0) return false;
    for (size_t at = head.size(); at <= line.size(); ++at)
        if (LineMatches(line.substr(at), rest)) return true;
    return false;
}

}  // namespace

std::vector<std::string> ExampleNames() {
    return Lines(ReadBytes(ExamplesFolder() + L"examples.txt"));
}

Example LoadExample(const std::string& name) {
    const std::wstring base = ExamplesFolder() + base::Utf8ToWString(name);
    Example example;
    example.name = name;
    example.folder = base + L"\\";
    example.script = ReadBytes(example.folder + base::Utf8ToWString(name) + L".js");
    example.hasExpectedOutput = IsFile(base + L".output.txt");
    example.expectedOutput = ReadBytes(base + L".output.txt");
    example.directives = Lines(ReadBytes(base + L".directives.txt"));
    return example;
}

bool LogMatches(const std::string& log, const std::string& expected) {
    const std::vector<std::string> lines = Lines(log);
    const std::vector<std::string> wanted = Lines(expected);
    if (lines.size() != wanted.size()) return false;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!LineMatches(lines[i], wanted[i])) return false;
    return true;
}

ExampleResult RunExample(const Example& example) {
    ExampleResult outcome{engine::RunResult::NotRun, {}, {}, {}};
    TempFolder scratch;
    const std::wstring folder = scratch / base::Utf8ToWString(example.name);
    base::CopyDir(example.folder, folder);
    const std::wstring script = folder + L"\\" + base::Utf8ToWString(example.name) + L".js";

    HWND notepad = nullptr;
    if (Has(example.directives, "@notepad")) {
        notepad = FixtureNotepad();
        if (!ResetNotepad(notepad)) outcome.driverFailure = "the notepad fixture is not in front";
    }
    // A notepad of this process, for menus (Wine keeps them per process); the fixture's
    // goes, so that it is the only one the example finds.
    HWND ownNotepad = nullptr;
    if (Has(example.directives, "@notepad-here")) {
        NotepadProcess().reset();
        ownNotepad = fixture::MakeNotepadWindow(0, 0, false);
        PlaceNotepad(ownNotepad);
    }
    std::mutex boxesMutex;
    base::SetMessageBoxHandler([&](const wchar_t* text, const wchar_t*, unsigned) {
        std::lock_guard<std::mutex> lock(boxesMutex);
        outcome.boxes.push_back(base::WStringToUtf8(text));
        return IDOK;
    });
    LockedLog log;
    {
        engine::ScriptEngine engine(scriptrun::ScriptRunnerRegistrars());
        engine.SetLogReceiver(&log);
        Driver driver(example.directives, log, notepad ? ProcessOf(notepad) : 0, engine);
        const std::string origin = base::WStringToUtf8(script);
        engine.Run((origin + "common").c_str(), resources::LoadPreludeText().c_str());
        outcome.result = engine.Run(origin.c_str(), example.script.c_str());
        driver.Finish();
        if (outcome.driverFailure.empty()) outcome.driverFailure = driver.Failure();
    }
    base::SetMessageBoxHandler(nullptr);
    if (ownNotepad) DestroyWindow(ownNotepad);
    outcome.log = log.Text();
    return outcome;
}

}  // namespace tests
