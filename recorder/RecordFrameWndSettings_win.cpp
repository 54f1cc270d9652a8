// CRecordFrameWnd: its two hotkeys, read from and written to the ini file, registered for
// the window, and changed in the settings panel.
#include "recorder/RecordFrameWnd.h"

#include "base/HotKeyPair.h"
#include "base/Ini.h"
#include "recorder-hook/RecorderHookApi.h"
#include "recorder/RecordFrameWndShared.h"

namespace record_frame {

UINT HookMouseMessage() {
    static const UINT message = RegisterWindowMessageW(recorder_hook::kMouseMessageName);
    return message;
}

UINT HookKeyboardMessage() {
    static const UINT message = RegisterWindowMessageW(recorder_hook::kKeyboardMessageName);
    return message;
}

ATOM RecordHotKeyAtom() {
    static const ATOM atom = GlobalAddAtomW(L"VQRECORDHOTKEYSTARTSTOP");
    return atom;
}

ATOM PauseHotKeyAtom() {
    static const ATOM atom = GlobalAddAtomW(L"VQRECORDHOTKEYPAUSECONTINUE");
    return atom;
}

}  // namespace record_frame

using namespace record_frame;

namespace {

constexpr wchar_t kSection[] = L"HotKey";
constexpr unsigned kValueSize = 200;  // characters, terminator included
constexpr wchar_t kRecordEditName[] = L"hkeRecordHotKey";
constexpr wchar_t kPauseEditName[] = L"hkePauseHotKey";

}  // namespace

// One of the two hotkeys with everything that names it.
struct CRecordFrameWnd::HotKeySlot {
    std::unique_ptr<CHotKey>& hotKey;
    ATOM atom;
    const wchar_t* editName;
    const wchar_t* iniKey;
};

CRecordFrameWnd::HotKeySlot CRecordFrameWnd::Slot(bool record) {
    if (record) return {m_recordHotKey, RecordHotKeyAtom(), kRecordEditName, L"Record"};
    return {m_pauseHotKey, PauseHotKeyAtom(), kPauseEditName, L"Pause"};
}

void CRecordFrameWnd::InitWindow() {
    LoadHotKeys();
}

// A hotkey that cannot be registered (taken, or an empty text) is not reported: the
// buttons still work.
void CRecordFrameWnd::LoadHotKeys() {
    for (const bool record : {true, false}) {
        HotKeySlot slot = Slot(record);
        slot.hotKey = std::make_unique<CHotKey>(base::ReadIniString(kSection, slot.iniKey, m_iniPath, kValueSize));
    }
    ShowRecordPrompt();
    for (const bool record : {true, false}) {
        HotKeySlot slot = Slot(record);
        slot.hotKey->Register(m_hWnd, slot.atom);
    }
}

void CRecordFrameWnd::ShowRecordPrompt() {
    SetPrompt(kPromptPrefix + m_recordHotKey->GetText() + kPromptSuffix);
}

void CRecordFrameWnd::ShowSettingPanel(bool show) {
    if (DuiLib::CControlUI* mainPanel = m_PaintManager.FindControl(L"vlMainPanel")) mainPanel->SetVisible(!show);
    if (DuiLib::CControlUI* settingPanel = m_PaintManager.FindControl(L"vlSettingPanel"))
        settingPanel->SetVisible(show);
    if (!show) return;
    for (const bool record : {true, false}) {
        HotKeySlot slot = Slot(record);
        if (DuiLib::CControlUI* edit = m_PaintManager.FindControl(slot.editName))
            edit->SetText(slot.hotKey->GetText().c_str());
    }
}

// Windows keeps an earlier registration under the same window and id beside a new one,
// so each hotkey is given back before it is registered again.
void CRecordFrameWnd::OnSettingOK() {
    for (const bool record : {true, false}) {
        HotKeySlot slot = Slot(record);
        UnregisterHotKey(m_hWnd, slot.atom);
        slot.hotKey->Register(m_hWnd, slot.atom);
        base::WriteIniString(kSection, slot.iniKey, slot.hotKey->GetText(), m_iniPath);
    }
    ShowRecordPrompt();
    ShowSettingPanel(false);
}

void CRecordFrameWnd::Notify(DuiLib::TNotifyUI& msg) {
    if (msg.sType == L"hotkeycaptured") OnHotKeyCaptured(msg.pSender);
    DuiLib::WindowImplBase::Notify(msg);
}

// A capture is registered once as a test: when that works it replaces the hotkey but
// stays unregistered until "btnSettingOK"; when not, the old hotkey is registered again
// and shown again, as it is the one that stays. A text that can never be registered is
// refused with the reason before that.
void CRecordFrameWnd::OnHotKeyCaptured(DuiLib::CControlUI* sender) {
    if (sender == nullptr) return;
    const bool record = sender->GetName() == kRecordEditName;
    if (!record && sender->GetName() != kPauseEditName) return;
    HotKeySlot slot = Slot(record);
    const std::wstring captured(sender->GetText());
    if (!base::CheckHotKeyRegistrable(m_hWnd, captured) ||
        !base::CheckHotKeysDiffer(m_hWnd, ControlText(kRecordEditName), ControlText(kPauseEditName))) {
        sender->SetText(slot.hotKey->GetText().c_str());
        return;
    }
    UnregisterHotKey(m_hWnd, slot.atom);
    auto candidate = std::make_unique<CHotKey>(captured);
    if (candidate->Register(m_hWnd, slot.atom)) {
        UnregisterHotKey(m_hWnd, slot.atom);
        slot.hotKey = std::move(candidate);
    } else {
        slot.hotKey->Register(m_hWnd, slot.atom);
        sender->SetText(slot.hotKey->GetText().c_str());
    }
}
