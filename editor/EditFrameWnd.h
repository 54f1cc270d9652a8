// CEditFrameWnd: the window in which one script is edited and debugged. The script's
// text sits in a Scintilla window (CSciLexerUI "slEditer") with the typing aids of
// EditingAids; "btnSave" and Ctrl+S save it in the encoding it was read in; a left menu
// switches between the script page and the help page. A new script (see IsNewScriptPath)
// is named through the namer on its first save. Whatever way the window closes, a script
// modified since its last load or save (and a new one) gets the question whether to
// save it, and so it does when the Windows session ends. A script file that cannot be
// read whole (a zero byte, a UTF-16 file without its byte-order mark) opens read-only
// and is neither saved nor debugged; the console says why.
//
// Debugging: the window's debug worker (DebugScriptThread) runs the script under the
// debugger; "btnDebug" starts a run or continues a paused one, "btnStepInto"/F7 and
// "btnStepOver"/F8 step, "btnStop" ends the run; the console "reDebugCmdLine" shows the
// script's log and errors and evaluates the lines typed into it. The breakpoints
// (margin 0) follow the text, are sent to a running debugger as they change, and are
// kept in the script's breakpoint cache, read when the window is made and written with
// each save. The window cannot close while the worker has a job.
//
// Created with new, Create, CenterWindow, ShowModal and deleted by its creator (see
// OpenScriptEditor). UI thread only; the debug worker reaches it only through the task
// target it is given, which fails once the window is gone.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/TextCodec.h"
#include "editor/BreakPointEdits.h"
#include "editor/BreakPointMap.h"
#include "editor/DebugConsole_win.h"
#include "editor/DebugJob.h"
#include "editor/DebugMessages.h"
#include "editor/DebugScriptThread.h"
#include "editor/EditingAids.h"
#include "editor/SciSender.h"
#include "ui/WindowThreadTasks.h"
#include "ui/XMLWnd.h"

struct SCNotification;

class CEditFrameWnd : public CXMLWnd, private editor::IDebugRunHost {
public:
    static constexpr wchar_t kCaption[] = L"编辑脚本";
    static constexpr wchar_t kSaveFailedText[] = L"保存失败";
    // Then the script's path, when the file cannot be written.
    static constexpr wchar_t kSaveNotWrittenText[] = L"保存失败，无法写入文件:\n";
    static constexpr wchar_t kErrorCaption[] = L"错误";
    static constexpr wchar_t kUnsavedQuestion[] = L"当前有未保存的脚本,是否保存";
    static constexpr wchar_t kWarningCaption[] = L"警告";
    static constexpr wchar_t kRunningText[] = L"有脚本在运行,不能关闭";
    static constexpr wchar_t kThreadFailedText[] = L"Thread Creat Failed";
    // After "<path>: " and why, for a script too large to be read.
    static constexpr wchar_t kNotOpenedSuffix[] = L",不能打开";
    static constexpr wchar_t kDebugText[] = L"调试";
    static constexpr wchar_t kContinueText[] = L"继续";
    // Console notices for breakpoints beyond what the debugger can hold (printf formats:
    // the limit, then how many were left out, or the line counted from 1).
    static constexpr wchar_t kBreakPointsLeftOutText[] = L"断点最多 %u 个,其余 %u 个断点未设置";
    static constexpr wchar_t kBreakPointRefusedText[] = L"断点最多 %u 个,第 %u 行的断点未设置";

    // Asks the name of a new script that goes into `folder` (ending with a separator),
    // in a dialog owned by `parent`: the new script's full path, or nothing when the
    // dialog was cancelled.
    using ScriptNamer = std::function<std::optional<std::wstring>(HWND parent, const std::wstring& folder)>;
    // The breakpoint cache file of a script path ('/' separators).
    using CachePathOf = std::function<std::wstring(const std::wstring& scriptPath)>;

    // `initialText` (UTF-8, may be null) is shown for a new script; the caller keeps it
    // alive until the window has closed. The breakpoints are read from the cache of
    // `path` (`cachePathOf`: base::GetBreakPointCachePath unless a test keeps its own).
    CEditFrameWnd(const std::wstring& path, const char* initialText, ScriptNamer namer,
                  CachePathOf cachePathOf = nullptr);
    ~CEditFrameWnd() override;

    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // Starts the debug worker ("Thread Creat Failed" and nothing more when it cannot),
    // sets up the editing window, loads the script and shows its breakpoints, registers
    // F7 and F8, creates the help browser, fills the version labels.
    void InitWindow() override;
    void OnClick(DuiLib::TNotifyUI& msg) override;  // "btnSave" and the debug buttons
    void Notify(DuiLib::TNotifyUI& msg) override;   // the left menu, the debug panel, the console's Enter
    // The layout element "SciLexer" (any letter case).
    DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
    // Ctrl+S in the editing window saves; the key goes no further. A character that no
    // script may hold (see IsTypedCharacterKept) never reaches the editing window; keys
    // typed into the console change its input alone (DebugConsole::BeforeKey).
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

    // Writes the text to the script (asking a new script's name first). False, with a
    // message for a failure, when nothing was written: no editing window, the name was
    // not given, or the file could not be written; for a script that was not read whole
    // (opened read-only), the console says so.
    bool SaveScript();

    // The script's path with '/' separators; a new script's changes when it is named.
    const std::wstring& GetScriptPath() const { return m_strPath; }
    const editor::SciSender& GetEditing() const { return m_sci; }
    // The script's breakpoints (lines from 0) and their details.
    editor::BreakPointLines GetBreakPoints() const { return m_breakPoints.GetBreakPoints(m_strPath); }

    DUI_DECLARE_MESSAGE_MAP()

protected:
    // Every way of closing: refused while the debug worker has a job ("有脚本在运行,不能关闭")
    // or a window of the editor's own is up; otherwise the closing question, then the
    // editing window is destroyed. A save the answer asked for that writes nothing
    // (failed, or the name not given) keeps the window open with its text.
    LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    // However the window goes: the worker is told to quit, F7 and F8 are released.
    LRESULT OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

private:
    // The closing question for a new or modified script: true when the window may go
    // (nothing to save, saved, or the answer was no).
    bool SettleUnsavedText();
    // WM_QUERYENDSESSION: the closing question; TRUE when the session may end.
    LRESULT OnQueryEndSession();
    void LoadScript();
    // True, after the notice in the console, for a script not read whole.
    bool ReportIfNotReadWhole();
    void OnScintillaNotify(const NMHDR& header);
    void OnLeftMenu(DuiLib::CControlUI* option);
    void OnDebugPanel(DuiLib::CControlUI* option);
    bool NameNewScript();

    // Breakpoints (EditFrameWndBreakPoints_win.cpp).
    void ShowBreakPointMarkers();
    void OnMarginClick(intptr_t position);
    void OnLinesChanged(const SCNotification& modification);
    void SendBreakPointRequests(const editor::BreakPointRequests& requests);
    void RecordBreakPointAnswer(const editor::SetBreakPointAnswer& answer);

    // Debugging (EditFrameWndDebug_win.cpp).
    void RegisterDebugHotKeys();
    void UnregisterDebugHotKeys();
    void OnDebugHotKey(WPARAM id);
    void OnDebugClick();
    void StartDebugRun();
    void ContinueDebugRun(const std::string& action);
    void OnConsoleEnter();
    void ShowBreak(const editor::BreakEvent& pause);
    enum class DebugButtons { Running, Paused, Idle };
    void SetDebugButtons(DebugButtons state);
    // editor::IDebugRunHost, on this window's thread.
    void OnDebugCommand(Json::Value message, const char* text) override;
    void OnDebugRunStarting() override;
    std::vector<int> OnDebugEngineReachable() override;
    void OnDebugRunEnded() override;

    std::wstring m_strPath;
    const char* m_pInitialText;  // not owned
    ScriptNamer m_namer;
    CachePathOf m_cachePathOf;
    editor::BreakPointMap m_breakPoints;
    // Set while the script's text is loaded: that change of the line count is no edit.
    bool m_loadingText = false;
    // The encoding the script was read in, used again when it is written (ANSI for a
    // new or unreadable script); a byte-order mark is part of it, never of the text.
    base::TextFileEncoding m_encoding = base::TextFileEncoding::Ansi;
    // Set when the file could not be read whole (a zero byte, say): the text is then
    // read-only and is neither saved nor debugged, so that the file keeps all it holds.
    std::optional<std::wstring> m_notReadWhole;  // why, when so
    editor::SciSender m_sci;  // no window until InitWindow found one
    editor::EditingAids m_aids{editor::SciSender()};

    editor::DebugConsole m_console;  // nothing until InitWindow found the box
    // Where the debug worker carries its calls; made by InitWindow, gone with the window,
    // so that nothing reaches this object once its window is destroyed.
    std::unique_ptr<ui::WindowThreadTasks> m_debugTasks;
    editor::DebugScriptThread m_debugWorker;
    std::string m_debugOrigin;  // UTF-8 origin name of the last run's script
};

namespace editor {

// Opens the editor on `path` (or on a new script with `initialText`) as a modal window
// owned by `owner`, with the caption "编辑脚本", and returns when it has closed; a script
// larger than base::kLargestScriptBytes is refused with a box instead. While its
// modal loop runs the window is in `openWindows` (when given), so that the owner can close
// it together with its other children.
void OpenScriptEditor(HWND owner, const std::wstring& path, const char* initialText,
                      CEditFrameWnd::ScriptNamer namer, std::set<DuiLib::CWindowWnd*>* openWindows = nullptr);

}  // namespace editor
