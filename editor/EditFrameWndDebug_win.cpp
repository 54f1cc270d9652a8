// CEditFrameWnd: debugging. The buttons, F7 and F8 and the console's Enter act on the
// run's engine through the debug worker (only while one can be reached); the worker
// carries the run's milestones, log texts and debugger messages here.
#include <windows.h>

#include <variant>

#include "Scintilla.h"
#include "base/Utf.h"
#include "editor/EditFrameWnd.h"
#include "editor/EditorText.h"
#include "engine/DebugSession.h"
#include "engine/ScriptEngine.h"

namespace {

constexpr int kCurrentLineMarker = 1;

// The values of the global atoms the step hotkeys are registered under; the atoms live
// as long as the process.
struct DebugHotKeyIds {
    int stepInto = 0;
    int stepOver = 0;
};

const DebugHotKeyIds& HotKeyIds() {
    static const DebugHotKeyIds ids{::GlobalAddAtomW(L"VQDEBUGHOTKEYSTEPINTO"),
                                    ::GlobalAddAtomW(L"VQDEBUGHOTKEYSTEPOVER")};
    return ids;
}

}  // namespace

// Held while the window is open, whether or not anything is debugged. Failures (another
// program holds the key) are not reported.
void CEditFrameWnd::RegisterDebugHotKeys() {
    ::RegisterHotKey(m_hWnd, HotKeyIds().stepInto, 0, VK_F7);
    ::RegisterHotKey(m_hWnd, HotKeyIds().stepOver, 0, VK_F8);
}

void CEditFrameWnd::UnregisterDebugHotKeys() {
    ::UnregisterHotKey(m_hWnd, HotKeyIds().stepInto);
    ::UnregisterHotKey(m_hWnd, HotKeyIds().stepOver);
}

void CEditFrameWnd::OnDebugHotKey(WPARAM id) {
    if (static_cast<int>(id) == HotKeyIds().stepInto) ContinueDebugRun("in");
    if (static_cast<int>(id) == HotKeyIds().stepOver) ContinueDebugRun("next");
}

void CEditFrameWnd::OnDebugClick() {
    if (m_debugWorker.HasJob()) {
        ContinueDebugRun("");
    } else {
        StartDebugRun();
    }
}

// An empty script is not debugged, nor one that was not read whole.
void CEditFrameWnd::StartDebugRun() {
    if (ReportIfNotReadWhole()) return;
    auto job = std::make_unique<editor::DebugJob>();
    job->scriptText = editor::ReadEditorText(m_sci);
    if (job->scriptText.empty() || !m_debugTasks) return;
    job->scriptPath = m_strPath;
    job->editor = m_debugTasks->Target();
    job->host = this;
    job->log = m_console.LogQueue();
    m_debugOrigin = base::WStringToUtf8(m_strPath);
    m_debugWorker.Submit(std::move(job));
}

void CEditFrameWnd::ContinueDebugRun(const std::string& action) {
    m_debugWorker.WithEngine([&action](engine::ScriptEngine& engine) { engine::DebugContinue(engine, action); });
}

void CEditFrameWnd::OnConsoleEnter() {
    const std::string line = m_console.TakeEnteredInput();
    m_debugWorker.WithEngine([&line](engine::ScriptEngine& engine) { engine::DebugEvaluate(engine, line); });
}

void CEditFrameWnd::SetDebugButtons(DebugButtons state) {
    const auto enable = [this](const wchar_t* name, bool enabled) {
        if (DuiLib::CControlUI* button = m_PaintManager.FindControl(name)) button->SetEnabled(enabled);
    };
    const auto enableSteps = [&enable](bool enabled) {
        enable(L"btnStepInto", enabled);  // the layout may lack the step buttons
        enable(L"btnStepOver", enabled);
    };
    DuiLib::CControlUI* debug = m_PaintManager.FindControl(L"btnDebug");
    switch (state) {
        case DebugButtons::Running:  // continuing after a pause leaves the buttons as they are
            enable(L"btnDebug", false);
            enable(L"btnStop", true);
            break;
        case DebugButtons::Paused:
            enable(L"btnDebug", true);
            if (debug != nullptr) debug->SetText(kContinueText);
            enableSteps(true);
            break;
        case DebugButtons::Idle:
            enable(L"btnDebug", true);
            if (debug != nullptr) debug->SetText(kDebugText);
            enable(L"btnStop", false);
            enableSteps(false);
            break;
    }
}

// A pause in the script shows where it stands, unfolding the innermost fold around it;
// the caret and the view stay. A pause anywhere else (the prelude, a required module)
// is stepped out of, unseen.
void CEditFrameWnd::ShowBreak(const editor::BreakEvent& pause) {
    if (pause.scriptName != m_debugOrigin) {
        ContinueDebugRun("out");
        return;
    }
    SetDebugButtons(DebugButtons::Paused);
    const auto line = static_cast<uintptr_t>(pause.line);
    m_sci.Send(SCI_MARKERDELETEALL, kCurrentLineMarker);
    m_sci.Send(SCI_MARKERADD, line, kCurrentLineMarker);
    const intptr_t fold = m_sci.Send(SCI_GETFOLDPARENT, line);
    if (fold >= 0 && m_sci.Send(SCI_GETFOLDEXPANDED, static_cast<uintptr_t>(fold)) == 0) {
        m_sci.Send(SCI_TOGGLEFOLD, static_cast<uintptr_t>(fold));
    }
}

// The log text that came before the message is shown before it has its effect.
void CEditFrameWnd::OnDebugCommand(Json::Value message, const char*) {
    m_console.Flush();
    const editor::DebugMessage read = editor::ReadDebugMessage(message);
    if (const auto* answer = std::get_if<editor::SetBreakPointAnswer>(&read)) RecordBreakPointAnswer(*answer);
    if (const auto* answer = std::get_if<editor::EvaluateAnswer>(&read)) m_console.AppendAnswer(answer->text);
    if (const auto* pause = std::get_if<editor::BreakEvent>(&read)) ShowBreak(*pause);
}

void CEditFrameWnd::OnDebugRunStarting() { SetDebugButtons(DebugButtons::Running); }

std::vector<int> CEditFrameWnd::OnDebugEngineReachable() {
    editor::BreakPointLines lines = m_breakPoints.GetBreakPoints(m_strPath);
    std::vector<int> sent = editor::StartBreakPointRun(lines);
    m_breakPoints.SetBreakPoints(m_strPath, std::move(lines));
    return sent;
}

// The run's last log text shows before the buttons say it is over. Marker 1 goes
// wherever edits have moved it.
void CEditFrameWnd::OnDebugRunEnded() {
    m_console.Flush();
    SetDebugButtons(DebugButtons::Idle);
    m_sci.Send(SCI_MARKERDELETEALL, kCurrentLineMarker);
}
