// CEditFrameWnd: the breakpoints in the editing window. Marker 0 on a line shows its
// breakpoint; the map is the truth, and the markers are placed from it after every
// change, so that the two never disagree (Scintilla joins the markers of deleted lines
// into the line above, and moves a line's markers down with an insertion at its start).
#include <cwchar>
#include <iterator>
#include <optional>
#include <utility>

#include "Scintilla.h"
#include "editor/EditFrameWnd.h"
#include "engine/DebugSession.h"

namespace {

constexpr int kBreakPointMarker = 0;
constexpr int kBreakPointMask = 1 << kBreakPointMarker;

std::wstring Formatted(const wchar_t* format, unsigned first, unsigned second) {
    wchar_t text[128] = {};
    std::swprintf(text, std::size(text), format, first, second);
    return text;
}

unsigned Limit() { return static_cast<unsigned>(engine::MaxDebugBreakpoints()); }

}  // namespace

// Lines the document does not have (the script got shorter since the cache was written)
// cannot show a marker: they are dropped, or they would stop a run where nothing shows.
// Beyond what the debugger can hold, the last ones are left out, with a notice: shown,
// they would never stop a run.
void CEditFrameWnd::ShowBreakPointMarkers() {
    editor::BreakPointLines lines = m_breakPoints.GetBreakPoints(m_strPath);
    m_sci.Send(SCI_MARKERDELETEALL, kBreakPointMarker);
    for (auto entry = lines.begin(); entry != lines.end();) {
        const bool shown = m_sci.Send(SCI_MARKERADD, static_cast<uintptr_t>(entry->first), kBreakPointMarker) >= 0;
        entry = shown ? std::next(entry) : lines.erase(entry);
    }
    const std::vector<int> leftOut = editor::KeepFirstBreakPoints(lines, Limit());
    for (const int line : leftOut) m_sci.Send(SCI_MARKERDELETE, static_cast<uintptr_t>(line), kBreakPointMarker);
    if (!leftOut.empty()) {
        m_console.AppendNotice(Formatted(kBreakPointsLeftOutText, Limit(), static_cast<unsigned>(leftOut.size())));
    }
    m_breakPoints.SetBreakPoints(m_strPath, std::move(lines));
}

// A breakpoint beyond what the debugger can hold is refused with a notice and no marker.
void CEditFrameWnd::OnMarginClick(intptr_t position) {
    const int line = static_cast<int>(m_sci.Send(SCI_LINEFROMPOSITION, static_cast<uintptr_t>(position)));
    const bool shown = (m_sci.Send(SCI_MARKERGET, static_cast<uintptr_t>(line)) & kBreakPointMask) != 0;
    editor::BreakPointLines lines = m_breakPoints.GetBreakPoints(m_strPath);
    if (!shown && lines.count(line) == 0 && lines.size() >= Limit()) {
        m_console.AppendNotice(Formatted(kBreakPointRefusedText, Limit(), static_cast<unsigned>(line) + 1));
        return;
    }
    const editor::BreakPointRequests requests = editor::ToggleBreakPoint(lines, line, shown);
    m_breakPoints.SetBreakPoints(m_strPath, std::move(lines));
    m_sci.Send(shown ? SCI_MARKERDELETE : SCI_MARKERADD, static_cast<uintptr_t>(line), kBreakPointMarker);
    SendBreakPointRequests(requests);
}

// Loading the text adds lines too; only that change is no edit (a one-line script adds
// none, so the user's first change counts).
void CEditFrameWnd::OnLinesChanged(const SCNotification& modification) {
    constexpr int kTextChanges = SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT;
    if (modification.linesAdded == 0 || (modification.modificationType & kTextChanges) == 0 || m_loadingText) return;
    editor::BreakPointLines lines = m_breakPoints.GetBreakPoints(m_strPath);
    if (lines.empty()) return;
    const auto position = static_cast<uintptr_t>(modification.position);
    const int line = static_cast<int>(m_sci.Send(SCI_LINEFROMPOSITION, position));
    const bool atLineStart = m_sci.Send(SCI_POSITIONFROMLINE, static_cast<uintptr_t>(line)) == modification.position;
    const editor::BreakPointRequests requests =
        editor::FollowLineChange(lines, {line, static_cast<int>(modification.linesAdded), atLineStart});
    m_breakPoints.SetBreakPoints(m_strPath, std::move(lines));
    ShowBreakPointMarkers();
    SendBreakPointRequests(requests);
}

// Only while a run's engine can be reached; the breakpoints are set in the run's script.
void CEditFrameWnd::SendBreakPointRequests(const editor::BreakPointRequests& requests) {
    if (requests.clear.empty() && requests.set.empty()) return;
    m_debugWorker.WithEngine([&](engine::ScriptEngine& engine) {
        for (const int number : requests.clear) engine::DebugClearBreakpoint(engine, number);
        for (const int line : requests.set) engine::DebugSetBreakpoint(engine, m_debugOrigin, line);
    });
}

void CEditFrameWnd::RecordBreakPointAnswer(const editor::SetBreakPointAnswer& answer) {
    const std::optional<int> unwanted =
        editor::RecordSetBreakPointAnswer(m_breakPoints.LinesOf(m_strPath), answer.line, answer.detail);
    if (unwanted) SendBreakPointRequests({{*unwanted}, {}});
}
