// CSettingFrameWnd: the start and stop hotkeys of one script.
#include "app/SettingFrameWnd.h"

#include "base/HotKeyPair.h"
#include "base/Ini.h"
#include "base/MessageBox.h"
#include "base/PathParts.h"

namespace {

// The values are read from and written to the section "HotKey" under these two keys, one key per
// box.
constexpr wchar_t kSection[] = L"HotKey";
constexpr wchar_t kStartKey[] = L"Start";
constexpr wchar_t kStopKey[] = L"Stop";
constexpr unsigned kValueSize = 200;  // characters, terminator included

constexpr wchar_t kWarningCaption[] = L"警告";
constexpr wchar_t kSavedText[] = L"保存成功";
constexpr wchar_t kSaveFailedText[] = L"保存失败，无法写入脚本的ini文件:\n";  // then its path

constexpr wchar_t kStartEditName[] = L"hkeStartHotKey";
constexpr wchar_t kStopEditName[] = L"hkeStopHotKey";

}  // namespace

// Only "click" is routed through the map; "hotkeycaptured" is caught in Notify before the base's
// Notify runs.
DUI_BEGIN_MESSAGE_MAP(CSettingFrameWnd, CXMLWnd)
DUI_ON_MSGTYPE(L"click", OnClick)
DUI_END_MESSAGE_MAP()

CSettingFrameWnd::CSettingFrameWnd(const std::wstring& scriptPath)
    : CXMLWnd(L"SettingFrameWnd.xml"), m_strScriptPath(scriptPath), m_strIniPath(base::GetIniPathString(scriptPath)) {}

CSettingFrameWnd::~CSettingFrameWnd() { m_hotKeyTexts.Free(); }

LRESULT CSettingFrameWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_NCLBUTTONDBLCLK) return 0;  // neither maximise nor restore
    return DuiLib::WindowImplBase::HandleMessage(uMsg, wParam, lParam);
}

// The ini values are kept first, so a capture refused before any is accepted falls back to what
// the file held. A box missing from the layout is skipped.
void CSettingFrameWnd::InitWindow() {
    m_hotKeyTexts.SetStart(base::ReadIniString(kSection, kStartKey, m_strIniPath, kValueSize));
    m_hotKeyTexts.SetStop(base::ReadIniString(kSection, kStopKey, m_strIniPath, kValueSize));
    if (DuiLib::CControlUI* start = m_PaintManager.FindControl(kStartEditName))
        start->SetText(m_hotKeyTexts.start.c_str());
    if (DuiLib::CControlUI* stop = m_PaintManager.FindControl(kStopEditName)) stop->SetText(m_hotKeyTexts.stop.c_str());
}

void CSettingFrameWnd::Notify(DuiLib::TNotifyUI& msg) {
    if (msg.sType == L"hotkeycaptured") OnHotKeyCaptured(msg.pSender);
    DuiLib::WindowImplBase::Notify(msg);
}

void CSettingFrameWnd::OnHotKeyCaptured(DuiLib::CControlUI* sender) {
    if (sender == nullptr) return;
    // The sender's name picks the box; a capture from any other control is ignored.
    const bool isStart = sender->GetName() == kStartEditName;
    if (!isStart && sender->GetName() != kStopEditName) return;
    // Both texts come from the boxes, whose sender already shows the new capture while the other
    // box still shows its kept text.
    const std::wstring startText = ControlText(kStartEditName);
    const std::wstring stopText = ControlText(kStopEditName);
    const std::wstring& captured = isStart ? startText : stopText;
    // The two checks short-circuit: a capture that cannot be registered is refused without
    // comparing, so only one box explains the refusal.
    if (!base::CheckHotKeyRegistrable(m_hWnd, captured) || !base::CheckHotKeysDiffer(m_hWnd, startText, stopText)) {
        sender->SetText((isStart ? m_hotKeyTexts.start : m_hotKeyTexts.stop).c_str());
    } else if (isStart) {
        m_hotKeyTexts.SetStart(startText);
    } else {
        m_hotKeyTexts.SetStop(stopText);
    }
}

void CSettingFrameWnd::OnClick(DuiLib::TNotifyUI& msg) {
    // The save runs first; the base handler still sees this click, as it sees every other.
    if (msg.pSender != nullptr && msg.pSender->GetName() == L"btnSettingOK") SaveHotKeys();
    CXMLWnd::OnClick(msg);
}

void CSettingFrameWnd::SaveHotKeys() {
    // Both writes are tried even when the first fails, as the two keys are independent.
    const bool startWritten = base::WriteIniString(kSection, kStartKey, m_hotKeyTexts.start, m_strIniPath);
    const bool stopWritten = base::WriteIniString(kSection, kStopKey, m_hotKeyTexts.stop, m_strIniPath);
    // The kept texts are written, not the boxes' texts; a failure gives the fixed text, its
    // newline, then the ini path.
    const std::wstring text = startWritten && stopWritten ? kSavedText : kSaveFailedText + m_strIniPath;
    base::ShowMessageBox(m_hWnd, text.c_str(), kWarningCaption, base::kMessageBoxOk);
}
