// CDuiFrameWnd: the workbench's main window. It shows the script library (folders on the
// left, the scripts of the selected folder beside them), runs the selected script on its
// run worker, registers the selected script's start and stop hotkeys, and lets the user
// add, rename and delete folders and scripts in place.
//
// Made by the program's entry on the UI thread (Create, CenterWindow, ShowModal; the
// object outlives its window); everything here runs on that thread, except what the run worker does on its
// own thread (see RunWorker.h). The worker is ended with the window (WM_DESTROY).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/BackgroundFolderReads.h"
#include "app/LibraryFiles.h"
#include "app/RunWorker.h"
#include "app/ScriptFolder.h"
#include "app/ScriptHotKeyIds.h"
#include "toolkit/controls/UIList.h"
#include "ui/WindowThreadTasks.h"
#include "ui/XMLWnd.h"

namespace DuiLib {
class CListContainerElementUI;
}  // namespace DuiLib

class CDuiFrameWnd : public CXMLWnd {
public:
    struct Options {
        std::wstring scriptsRoot;  // the library root without trailing '\'
        app::ScriptHotKeyIds hotKeyIds;
        std::size_t runStackBytes = app::kRunThreadStackBytes;
        // Reads a folder's scripts for the list; when empty, the window reads through an
        // app::ScriptFolderReading of its own. Tests make the read slow with it.
        app::ScriptFolderReader readScriptFolder;
    };

    // The library "Scripts" beside the executable.
    static std::wstring DefaultScriptsRoot();

    explicit CDuiFrameWnd(Options options);
    ~CDuiFrameWnd() override;

    // Icon, the library folder when it is missing, lists, run worker, then the version
    // labels when the worker started.
    void InitWindow() override;
    void OnClick(DuiLib::TNotifyUI& msg) override;
    void Notify(DuiLib::TNotifyUI& msg) override;
    // "Caption", "PlayPanel", "Playlist" (the layouts of those names) and
    // "WndMediaDisplay" (a native child window host); null for other names.
    DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

    // The folder list: "未分类" for the root, then the root's sub-folders. Selecting the
    // root row shows the root's scripts.
    void LoadDirList();
    // A folder row (not added anywhere) showing `name` for `folder`.
    DuiLib::CControlUI* CreateDirItem(const wchar_t* name, const std::wstring& folder);
    // Makes `folder` (null: the root) the current folder and lists its scripts at once,
    // for the window's own rebuilds (start, after an edit, after the editor), which look
    // at the rows right afterwards. A background listing under way is dropped.
    void LoadScriptList(const wchar_t* folder);
    // Makes `folder` the current folder and empties the list; its scripts are read off
    // this thread and fill the list when read, unless another listing came meanwhile.
    // A click on a folder and its refresh button list this way, so that the window keeps
    // answering while a slow disk is read.
    void ListScriptsInBackground(const std::wstring& folder);
    // True while a background listing has not filled the list yet.
    bool IsReadingScripts() const { return m_folderReads.IsReading(); }
    // The row of the selected script in the shown list, or null.
    DuiLib::CListContainerElementUI* FindSelectedItem() const;
    // Fills a script row's hotkey labels from its ini file.
    void ShowItemHotKeys(DuiLib::CControlUI* row);
    // The publisher on the selected script, modal over this window; "没有选择任何脚本"
    // while no script is selected.
    void OpenPublisher();
    // The editor on `path`, modal over this window; afterwards the list is built again
    // and the selected script's row selected again with its "itemclick".
    void OpenEditor(const std::wstring& path);
    // The editor on a new script of the current folder showing `text` (UTF-8).
    void OpenEditorWithText(const std::string& text);

    // For tests: runs code on this window's UI thread from another thread.
    const ui::WindowThreadTasks& UiTasks() const { return m_uiTasks; }
    const std::wstring& CurrentFolder() const { return m_currentFolder; }
    const std::wstring& SelectedScript() const { return m_selectedScript; }
    const std::wstring& ScriptsRoot() const { return m_options.scriptsRoot; }
    // True while a run is pending or running (until its end has been handled).
    bool IsRunBusy() const { return m_worker && m_worker->IsBusy(); }

protected:
    // The base first; then WM_HOTKEY presses the selected row's Run or Stop button.
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // Every way of closing (the close button, Alt+F4, a WM_CLOSE from another program):
    // each open child window (editor, publisher, settings, recorder) is closed first
    // through its own close, and the first one that stays open (the editor's question
    // answered with a save that did not happen, its refusal while a run goes on) keeps
    // this window open too. The boxes this window asks its own questions in are owned by
    // it and go with it, answered as a cancel.
    LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    // Releases the hotkeys and ends the run worker while the window's controls still exist.
    LRESULT OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

private:
    // ---- lists (ScriptLibraryView_win.cpp) ----
    DuiLib::CContainerUI* DirList() const;
    DuiLib::CListUI* ScriptList() const;
    void FillScriptList(const std::wstring& folder, const std::vector<app::ListedScript>& scripts);
    DuiLib::CListContainerElementUI* BuildScriptRow(const std::wstring& layout, const std::wstring& folder,
                                                    const app::ListedScript& script);
    void ShowHotKeyTexts(DuiLib::CControlUI* row, const app::ScriptHotKeyTexts& texts);
    DuiLib::CListContainerElementUI* FindScriptRow(
        const std::function<bool(const DuiLib::CControlUI& row)>& matches) const;
    DuiLib::CListContainerElementUI* FindRowById(std::uintptr_t rowId) const;
    void OnRefreshFileList(DuiLib::TNotifyUI& msg);
    void OnRefreshDirList(DuiLib::TNotifyUI& msg);
    void OnFolderSelected(DuiLib::TNotifyUI& msg);
    void OnLeftMenuSelected(DuiLib::TNotifyUI& msg);

    // ---- runs and hotkeys (ScriptRuns_win.cpp) ----
    void StartRunWorker();
    void OnRunClick(DuiLib::TNotifyUI& msg);
    void ShowRunPending();
    void OnStopClick(DuiLib::TNotifyUI& msg);
    void OnRunEnded(std::uintptr_t rowId);
    void OnScriptRowClick(DuiLib::TNotifyUI& msg);
    void RegisterScriptHotKeys();
    void UnregisterScriptHotKeys();
    void OnHotKey(WPARAM id);

    // ---- library edits (LibraryEditsView_win.cpp) ----
    void OnAddDir(DuiLib::TNotifyUI& msg);
    void OpenDirNameEditor(DuiLib::CControlUI* option);
    void FinishDirName(DuiLib::CControlUI* editor);
    void OpenScriptNameEditor(DuiLib::CControlUI* label);
    // False when the notification must go no further (the reserved name).
    bool FinishScriptName(DuiLib::CControlUI* editor);
    void OnDeleteDir(DuiLib::TNotifyUI& msg);
    void OnDeleteScript(DuiLib::TNotifyUI& msg);
    // The delete question, answered with OK while this window is still there.
    bool Confirmed(const wchar_t* question) const;
    // True, having said `refusal`, when deleting `path` (a script or a folder) would
    // delete the script of the pending or running run.
    bool RefusedAsRunning(const std::wstring& path, const wchar_t* refusal);
    // True when the notification was an editor's and must go no further.
    bool RouteNameEditing(DuiLib::TNotifyUI& msg);
    // The box of a create, rename or move outcome, when it has one.
    void ShowFileOpOutcome(const app::FileOpResult& result);

    // ---- the window (DuiFrameWnd_win.cpp) ----
    // False when a child stayed open.
    bool CloseChildWindows();
    void OnPublishClick(DuiLib::TNotifyUI& msg);
    void OnSettingClick(DuiLib::TNotifyUI& msg);

    // ---- other windows (ChildWindows_win.cpp) ----
    void OnNewClick(DuiLib::TNotifyUI& msg);
    void OnEditClick(DuiLib::TNotifyUI& msg);
    void OnRecordClick(DuiLib::TNotifyUI& msg);
    void OpenEditorOn(const std::wstring& path, const char* initialText);
    void SelectRowOfSelectedScript();
    DuiLib::CControlUI* BuildSkinLayout(const wchar_t* layout);
    DuiLib::CControlUI* CreateMediaDisplay();

    // True when the notification went to a handler here that ends its way.
    bool RouteNotification(DuiLib::TNotifyUI& msg);

    const Options m_options;
    const app::ScriptFolderReader m_readScriptFolder;  // the option, or the window's own
    const app::LibraryFiles m_files;  // the disk side of the library's edits
    std::wstring m_currentFolder;     // whose scripts the list shows
    std::wstring m_selectedScript;    // path of the script row last clicked; empty before
    std::wstring m_runScript;         // path of the last script submitted to the worker
    std::set<DuiLib::CWindowWnd*> m_childWindows;  // modal children while their loops run
    bool m_closing = false;  // a close is asking the children
    std::uintptr_t m_lastRowId = 0;   // serial given to the newest script row (its tag)
    // A name edit is being finished: the box a failure shows takes the focus from the
    // editor, whose "killfocus" must not start a second finish underneath.
    bool m_finishingName = false;
    // "有脚本正在运行" is up: the start hotkey repeats while held, and its box's loop
    // delivers the repeats, which must not stack more boxes.
    bool m_showingRunPending = false;
    ui::WindowThreadTasks m_uiTasks;  // before the worker and the reads: outlives them
    app::BackgroundFolderReads m_folderReads;
    std::unique_ptr<app::RunWorker> m_worker;  // null until InitWindow
};
