// CScriptLoaderFrameWnd: the window of a published script that does not run at once. It
// shows the script's name ("txtCaption") and profile ("reProfile") and runs the packaged
// script on its own run worker each time "btnExecute" is clicked, after the statement
// that names the working folder and the prelude; "btnStop" stops the run. Every run
// ends with "脚本执行结束" (and the error report, when it failed), as in the main window.
// Its layout is "ScriptLoaderFrameWnd.xml" of the skin archive in the unpacked package;
// a layout that cannot be built fails softly: Create returns null and LayoutFailure says
// why.
//
// Made by the published executable's start on its thread (Create, CenterWindow,
// ShowModal; the object outlives its window). Everything here runs on that thread,
// except the runs on the worker's own thread. The worker is ended with the window
// (WM_DESTROY): a run in progress is stopped and waited for a bounded time.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "app/RunWorker.h"
#include "publish/PublishedScript_win.h"
#include "ui/XMLWnd.h"

class CScriptLoaderFrameWnd : public CXMLWnd {
public:
    struct Options {
        std::wstring workingFolder;  // holds the unpacked "Package" folder; no trailing '\'
        publish::PublishedScript script;
        std::size_t runStackBytes = app::kRunThreadStackBytes;
    };

    explicit CScriptLoaderFrameWnd(Options options);
    ~CScriptLoaderFrameWnd() override;

    // Shows the name and profile and starts the worker; "Script Run Thread Creat Failed"
    // when it cannot start (the window stays, and Run does nothing). No version labels.
    void InitWindow() override;
    // "btnExecute" hands a run to the worker unless one is pending or running;
    // "btnStop" stops the running script; then the base's buttons ("closebtn").
    void OnClick(DuiLib::TNotifyUI& msg) override;

    // True while a run is pending or running (until its end message has been answered).
    bool IsRunBusy() const { return worker_ && worker_->IsBusy(); }
    // Why the layout could not be built; empty when it was.
    const std::wstring& LayoutFailure() const { return layoutFailure_; }
    // After the window is gone: true when no script runs any more (the worker ended or
    // never started); false when a run ignored the stop for the whole wait.
    bool WorkerEnded() const { return workerEnded_; }

    DUI_DECLARE_MESSAGE_MAP()

protected:
    DuiLib::CDuiString GetSkinFolder() override;         // the package folder
    DuiLib::CDuiString GetZIPFileName() const override;  // "ScriptLoaderSkin.dll"
    void OnLayoutFailure(const DuiLib::CDuiString& message, const DuiLib::CDuiString& location) override;
    // Ends the run worker while the window's controls still exist.
    LRESULT OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

private:
    void ShowScript();
    void StartWorker();
    void OnExecuteClick();

    const Options options_;
    const std::wstring scriptPath_;       // the packaged script
    const std::string appDataStatement_;  // run before the prelude of every run
    std::wstring layoutFailure_;
    std::unique_ptr<app::RunWorker> worker_;  // null until InitWindow
    bool workerEnded_ = true;
};
