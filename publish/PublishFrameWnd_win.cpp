// CPublishFrameWnd: the options shown and taken back, the icon chooser and the publish.
#include "publish/PublishFrameWnd.h"

#include <shellapi.h>

#include <utility>

#include "base/IconChooser.h"
#include "base/MessageBox.h"
#include "base/PathParts.h"
#include "base/Paths.h"
#include "base/TextFile.h"
#include "publish/ScriptPublisher.h"
#include "toolkit/controls/UIOption.h"
#include "toolkit/core/UIControlText.h"

namespace {

// Controls are found by name in the paint manager. A name that finds no control is skipped when
// shown and reads as unchecked.
constexpr wchar_t kIconPathEdit[] = L"edtIconFilePath";
constexpr wchar_t kExtendCheck[] = L"cbIsExtend";
constexpr wchar_t kZipCheck[] = L"cbIsZipExe";
constexpr wchar_t kDirectCheck[] = L"cbIsDirectExecute";
constexpr wchar_t kProfileEdit[] = L"reProfile";
constexpr wchar_t kSelectFileButton[] = L"btnSelectFile";
constexpr wchar_t kPublishButton[] = L"btnPublish";

constexpr wchar_t kIconMissingText[] = L"ICON图标文件不存在";
constexpr wchar_t kFailedText[] = L"发布失败";
constexpr wchar_t kFailedCaption[] = L"提示";
constexpr wchar_t kNotPublishedSuffix[] = L",没有发布";
constexpr wchar_t kBusyText[] = L"该脚本正在发布，请稍后再试";

// The result is null when no control has that name or its interface lookup yields null, and
// callers then do nothing or read false.
DuiLib::CCheckBoxUI* FindCheckBox(DuiLib::CPaintManagerUI& manager, const wchar_t* name) {
    DuiLib::CControlUI* control = manager.FindControl(name);
    return control != nullptr ? static_cast<DuiLib::CCheckBoxUI*>(control->GetInterface(L"CheckBox")) : nullptr;
}

void SetCheck(DuiLib::CPaintManagerUI& manager, const wchar_t* name, bool checked) {
    if (DuiLib::CCheckBoxUI* box = FindCheckBox(manager, name)) box->SetCheck(checked);
}

bool IsChecked(DuiLib::CPaintManagerUI& manager, const wchar_t* name) {
    const DuiLib::CCheckBoxUI* box = FindCheckBox(manager, name);
    return box != nullptr && box->GetCheck();
}

void SetText(DuiLib::CPaintManagerUI& manager, const wchar_t* name, const std::wstring& text) {
    if (DuiLib::CControlUI* control = manager.FindControl(name)) control->SetText(text.c_str());
}

void StartExplorer(const std::wstring& parameters) {
    ::ShellExecuteW(nullptr, nullptr, L"explorer", parameters.c_str(), nullptr, SW_SHOW);
}

}  // namespace

// Every "click" notification goes to OnClick, which passes it on to CXMLWnd unless Publish returns
// false.
DUI_BEGIN_MESSAGE_MAP(CPublishFrameWnd, CXMLWnd)
DUI_ON_MSGTYPE(L"click", OnClick)
DUI_END_MESSAGE_MAP()

std::wstring MakeSelectArgument(const std::wstring& path) {
    // Quoted: Explorer splits its command line at commas, which a script name may hold.
    return L"/select, \"" + path + L"\"";
}

// The values follow Environment's field order: programFolder, then chooseIcon, then
// showInExplorer.
CPublishFrameWnd::Environment CPublishFrameWnd::DefaultEnvironment() {
    return {base::GetModuleDirString(), base::ChooseIconFile, StartExplorer};
}

CPublishFrameWnd::CPublishFrameWnd(std::wstring scriptPath, Environment environment)
    : CXMLWnd(L"PublishFrameWnd.xml"), m_strScriptPath(std::move(scriptPath)), m_environment(std::move(environment)) {}

CPublishFrameWnd::~CPublishFrameWnd() = default;

void CPublishFrameWnd::InitWindow() {
    // The ini file is found from the script's path, so the window shows that script's saved
    // options.
    ShowOptions(publish::ReadPublishSettings(base::GetIniPathString(m_strScriptPath)));
}

void CPublishFrameWnd::OnClick(DuiLib::TNotifyUI& msg) {
    // A notification without a sender gets an empty name, which matches neither button and goes
    // straight to the base class.
    const DuiLib::CDuiString name = msg.pSender != nullptr ? msg.pSender->GetName() : DuiLib::CDuiString();
    if (name == kSelectFileButton) ChooseIcon();
    // Only the missing-icon outcome stops the click here. The icon chooser and every other publish
    // outcome let it reach CXMLWnd::OnClick.
    if (name == kPublishButton && !Publish()) return;
    CXMLWnd::OnClick(msg);
}

void CPublishFrameWnd::ShowOptions(const publish::PublishOptions& options) {
    SetText(m_PaintManager, kIconPathEdit, options.iconPath);
    SetCheck(m_PaintManager, kExtendCheck, options.packExtensions);
    SetCheck(m_PaintManager, kZipCheck, options.packExecutable);
    SetCheck(m_PaintManager, kDirectCheck, options.directExecute);
    SetText(m_PaintManager, kProfileEdit, options.profile);
}

publish::PublishOptions CPublishFrameWnd::ShownOptions() {
    publish::PublishOptions options;
    options.iconPath = DuiLib::ControlTextByName(m_PaintManager, kIconPathEdit);
    // The edit's text has its line ends converted by ToProfileLineEnds before it becomes the
    // profile.
    options.profile = publish::ToProfileLineEnds(DuiLib::ControlTextByName(m_PaintManager, kProfileEdit));
    options.packExtensions = IsChecked(m_PaintManager, kExtendCheck);
    options.packExecutable = IsChecked(m_PaintManager, kZipCheck);
    options.directExecute = IsChecked(m_PaintManager, kDirectCheck);
    return options;
}

void CPublishFrameWnd::ChooseIcon() {
    const std::optional<std::wstring> chosen = m_environment.chooseIcon();
    // A cancelled dialog gives no value, and value_or turns that into an empty string, which
    // clears the field.
    SetText(m_PaintManager, kIconPathEdit, chosen.value_or(std::wstring()));
}

bool CPublishFrameWnd::Publish() {
    // The options are read from the controls at the moment of the click, so edits not saved to the
    // ini file are still published.
    const publish::PublishResult result =
        publish::PublishScript({m_strScriptPath, m_environment.programFolder, ShownOptions()});
    switch (result.outcome) {
        case publish::PublishOutcome::kIconMissing:
            // This box is given no owner window, unlike the other outcomes, and returning false
            // ends the click.
            base::ShowMessageBox(kIconMissingText, L"", base::kMessageBoxOk);
            return false;
        case publish::PublishOutcome::kScriptTooLarge: {
            // The text is the script path, ": ", the too-large text for result.scriptBytes, and
            // then ",没有发布".
            const std::wstring text =
                m_strScriptPath + L": " + base::TooLargeScriptText(result.scriptBytes) + kNotPublishedSuffix;
            base::ShowMessageBox(m_hWnd, text.c_str(), kFailedCaption, base::kMessageBoxOk);
            return true;
        }
        case publish::PublishOutcome::kFailed:
            base::ShowMessageBox(m_hWnd, kFailedText, kFailedCaption, base::kMessageBoxOk);
            return true;
        case publish::PublishOutcome::kBusy:
            base::ShowMessageBox(m_hWnd, kBusyText, kFailedCaption, base::kMessageBoxOk);
            return true;
        case publish::PublishOutcome::kPublished:
            // MakeSelectArgument quotes the output folder, so Explorer opens its parent with that
            // folder selected.
            m_environment.showInExplorer(MakeSelectArgument(result.outputFolder));
            return true;
    }
    // This line is reached only for an outcome value that none of the cases above names.
    return true;
}
