// CScriptLoaderFrameWnd: the script's name and profile, Run and Stop on the run worker,
// and the layout from the unpacked package.
#include "app/ScriptLoaderFrameWnd.h"

#include "app/MainWindowTexts.h"
#include "app/ScriptLoaderTexts.h"
#include "base/MessageBox.h"
#include "publish/AppDataPathStatement.h"
#include "publish/LoaderPaths.h"
#include "resources/ResourceText.h"

namespace {

// Handed to CXMLWnd as the layout to build; it is looked up in the archive that GetZIPFileName
// names, inside the folder GetSkinFolder returns.
constexpr wchar_t kLayoutName[] = L"ScriptLoaderFrameWnd.xml";
// Control names matched through FindControl in ShowScript and by sender name in OnClick.
constexpr wchar_t kCaptionName[] = L"txtCaption";
constexpr wchar_t kProfileName[] = L"reProfile";
constexpr wchar_t kExecuteName[] = L"btnExecute";
constexpr wchar_t kStopName[] = L"btnStop";

}  // namespace

// Routes every "click" notification of the window's controls to OnClick.
DUI_BEGIN_MESSAGE_MAP(CScriptLoaderFrameWnd, CXMLWnd)
DUI_ON_MSGTYPE(L"click", OnClick)
DUI_END_MESSAGE_MAP()

CScriptLoaderFrameWnd::CScriptLoaderFrameWnd(Options options)
    : CXMLWnd(kLayoutName),
      options_(std::move(options)),
      scriptPath_(publish::PackagedScriptPath(options_.workingFolder, options_.script.name)),
      appDataStatement_(publish::AppDataPathStatement(options_.workingFolder)) {}

CScriptLoaderFrameWnd::~CScriptLoaderFrameWnd() = default;

// The name and profile are shown first, so they stay visible even when the worker cannot start.
void CScriptLoaderFrameWnd::InitWindow() {
    ShowScript();
    StartWorker();
}

void CScriptLoaderFrameWnd::ShowScript() {
    if (DuiLib::CControlUI* caption = m_PaintManager.FindControl(kCaptionName)) {
        caption->SetText(options_.script.name.c_str());
    }
    if (DuiLib::CControlUI* profile = m_PaintManager.FindControl(kProfileName)) {
        profile->SetText(options_.script.profile.c_str());
    }
}

void CScriptLoaderFrameWnd::StartWorker() {
    // Unlike the main window, no end-of-run callback is given: this window has no row buttons to
    // re-enable.
    worker_ = std::make_unique<app::RunWorker>(nullptr);
    // On failure worker_ stays set but unstarted: OnExecuteClick then returns early, and OnDestroy
    // still shuts it down.
    if (!worker_->Start(options_.runStackBytes)) {
        base::ShowMessageBox(app::loader_texts::kThreadCreateFailed, app::texts::kCaptionError, base::kMessageBoxOk);
        return;
    }
    resources::LoadPreludeText();  // loaded before any request can exist
}

void CScriptLoaderFrameWnd::OnClick(DuiLib::TNotifyUI& msg) {
    // A null sender gives an empty name, which matches neither button but still reaches the base
    // handler.
    const DuiLib::CDuiString name = msg.pSender != nullptr ? msg.pSender->GetName() : DuiLib::CDuiString();
    if (name == kExecuteName) OnExecuteClick();
    if (name == kStopName && worker_) worker_->Stop();
    // Runs for every click, Run and Stop included, so the base still handles "closebtn" and its
    // other buttons.
    CXMLWnd::OnClick(msg);
}

// A click while a run is pending or running changes nothing: the slot refuses it.
void CScriptLoaderFrameWnd::OnExecuteClick() {
    // Silent when the worker never started, unlike the main window's Run, which shows a message.
    if (!worker_ || !worker_->IsStarted()) return;
    auto request = std::make_unique<app::ScriptRunRequest>();
    request->scriptPath = scriptPath_;
    request->preamble = appDataStatement_;
    worker_->Submit(std::move(request));
}

DuiLib::CDuiString CScriptLoaderFrameWnd::GetSkinFolder() {
    return publish::PackageFolder(options_.workingFolder).c_str();
}

DuiLib::CDuiString CScriptLoaderFrameWnd::GetZIPFileName() const {
    return publish::kLoaderSkinArchive;
}

void CScriptLoaderFrameWnd::OnLayoutFailure(const DuiLib::CDuiString& message, const DuiLib::CDuiString& location) {
    layoutFailure_ = std::wstring(message);
    if (!location.IsEmpty()) layoutFailure_ += L" (" + std::wstring(location) + L")";
}

LRESULT CScriptLoaderFrameWnd::OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) {
    // The result is kept for WorkerEnded; this runs before the base's OnDestroy, while the
    // controls still exist.
    if (worker_) workerEnded_ = worker_->Shutdown(app::RunWorker::kShutdownWait);
    return CXMLWnd::OnDestroy(uMsg, wParam, lParam, bHandled);
}
