// CRecordFrameWnd: recording, pausing and stopping, and the way the window ends.
#include "recorder/RecordFrameWnd.h"

#include "base/Ini.h"
#include "base/MessageBox.h"
#include "recorder-hook/RecorderHookApi.h"
#include "recorder/GenerateScript.h"
#include "recorder/RecordFrameWndShared.h"

using namespace record_frame;

// Only "click" notifications are routed here, to OnClick; the "hotkeycaptured" notification
// reaches OnHotKeyCaptured through the Notify override instead.
DUI_BEGIN_MESSAGE_MAP(CRecordFrameWnd, CXMLWnd)
DUI_ON_MSGTYPE(L"click", OnClick)
DUI_END_MESSAGE_MAP()

CRecordFrameWnd::CRecordFrameWnd(HWND owner, const recorder::HookLibrary& hooks, std::wstring iniPath)
    : CXMLWnd(L"RecordFrameWnd.xml"), m_owner(owner), m_hooks(hooks), m_iniPath(std::move(iniPath)) {}

CRecordFrameWnd::~CRecordFrameWnd() = default;

// TearDown runs on WM_DESTROY before the base class handles it, while m_hWnd still names this
// window. The hook messages and WM_HOTKEY are handled after the base class, and the base class's
// result is returned in every case.
LRESULT CRecordFrameWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Returning here keeps the base class from ever seeing a double-click on the caption.
    if (uMsg == WM_NCLBUTTONDBLCLK) return 0;  // neither maximise nor restore
    if (uMsg == WM_DESTROY) TearDown();
    const LRESULT result = DuiLib::WindowImplBase::HandleMessage(uMsg, wParam, lParam);
    // The hook message numbers exist only at run time, from RegisterWindowMessageW, so they are
    // compared in a chain rather than used as case labels.
    if (uMsg == HookMouseMessage()) {
        OnHookMouse(wParam, lParam);
    } else if (uMsg == HookKeyboardMessage()) {
        OnHookKeyboard(wParam, lParam);
    } else if (uMsg == WM_HOTKEY) {
        OnHotKey(wParam);
    }
    return result;
}

void CRecordFrameWnd::OnClick(DuiLib::TNotifyUI& msg) {
    // A null sender gives an empty name, which matches no button and is only passed on to CXMLWnd.
    const DuiLib::CDuiString name = msg.pSender != nullptr ? msg.pSender->GetName() : DuiLib::CDuiString();
    if (name == L"btnRecord") StartOrPause();
    if (name == L"btnStop") StopRecording();
    if (name == L"btnSetting") ShowSettingPanel(true);
    if (name == L"btnSettingOK") OnSettingOK();
    CXMLWnd::OnClick(msg);
}

// The record hotkey starts recording when idle and stops it from either Recording or Paused. The
// pause hotkey does nothing until recording has started, and after that it toggles between
// Recording and Paused.
void CRecordFrameWnd::OnHotKey(WPARAM id) {
    if (id == RecordHotKeyAtom()) {
        if (m_state == State::Idle) {
            StartOrPause();
        } else {
            StopRecording();
        }
    } else if (id == PauseHotKeyAtom() && m_state != State::Idle) {
        StartOrPause();
    }
}

// A missing library or a hook that cannot be installed is said, not left as a record
// button that does nothing.
void CRecordFrameWnd::StartOrPause() {
    // Idle becomes Recording only once the hook is set, and Recording and Paused swap back and
    // forth. Nothing here returns to Idle; stopping closes the window instead.
    switch (m_state) {
        case State::Idle:
            if (!m_hooks.SetHook(m_hWnd)) {
                // If the library gives an empty Problem(), the fixed hook-failure text is shown in
                // its place.
                const std::wstring problem = m_hooks.Problem().empty() ? kHookFailedText : m_hooks.Problem();
                base::ShowMessageBox(problem.c_str(), kWarningCaption, base::kMessageBoxOk);
                return;
            }
            // m_hooked tells TearDown whether UnHook is still owed.
            m_hooked = true;
            m_events.clear();
            m_decoder = recorder::HookEventDecoder();
            m_state = State::Recording;
            ShowLook(true);
            break;
        case State::Recording:
            // Pausing keeps the hook installed. Its messages still arrive, but OnHookMouse and
            // OnHookKeyboard drop them.
            ShowLook(false);
            m_state = State::Paused;
            break;
        case State::Paused:
            ShowLook(true);
            m_state = State::Recording;
            break;
    }
}

void CRecordFrameWnd::ShowLook(bool pauseLook) {
    DuiLib::CControlUI* button = m_PaintManager.FindControl(L"btnRecord");
    if (button == nullptr) return;
    const ButtonLook& look = pauseLook ? kPauseLook : kRecordLook;
    button->SetAttribute(L"normalimage", look.normalImage);
    button->SetAttribute(L"hotimage", look.hotImage);
    button->SetAttribute(L"pushedimage", look.pushedImage);
    // This function shows the record look only on pausing, so that look carries the continue text.
    button->SetText(pauseLook ? kPauseText : kContinueText);
    button->Invalidate();
}

// Stopping an idle recorder only closes it. The window's destruction shows the owner.
void CRecordFrameWnd::StopRecording() {
    // Only a recording that was actually started is unhooked and turned into m_result. The text is
    // built from the current hotkeys' keys and the system double-click time.
    if (m_state != State::Idle) {
        m_hooks.UnHook();
        m_hooked = false;
        Sleep(100);
        m_result = recorder::RecordedScriptText(m_events, CurrentMergeSettings());
    }
    // Closing leads to WM_DESTROY, and from there TearDown shows the owner again.
    Close(1);
}

void CRecordFrameWnd::OnHookMouse(WPARAM wParam, LPARAM lParam) {
    // While paused, the decoder is not fed at all, so it carries on from its state before the
    // pause.
    if (m_state == State::Paused) return;
    const std::vector<recorder::RecordEvent> events =
        m_decoder.OnMouse(static_cast<unsigned>(wParam), lParam, GetTickCount());
    // The first event's first two arguments are taken as a screen point. If that point lies on the
    // recorder itself, the whole batch is dropped, so clicks on its own buttons are never
    // recorded.
    if (events.empty() || IsOwnWindowAt(events.front().args[0], events.front().args[1])) return;
    AddEvents(events);
}

void CRecordFrameWnd::OnHookKeyboard(WPARAM wParam, LPARAM lParam) {
    if (m_state == State::Paused) return;
    if (auto event = m_decoder.OnKeyboard(static_cast<unsigned>(wParam), lParam, GetTickCount())) AddEvents({*event});
}

void CRecordFrameWnd::AddEvents(const std::vector<recorder::RecordEvent>& events) {
    m_events.insert(m_events.end(), events.begin(), events.end());
    // The prompt becomes the count prefix, then the number of events so far, then the count
    // suffix.
    SetPrompt(kCountPrefix + std::to_wstring(m_events.size()) + kCountSuffix);
}

// Also a native child of the recorder (an edit box while it has focus) counts as the
// recorder: the top-level window at the action's point decides.
bool CRecordFrameWnd::IsOwnWindowAt(int x, int y) const {
    const HWND at = WindowFromPoint(POINT{x, y});
    return at != nullptr && GetAncestor(at, GA_ROOT) == m_hWnd;
}

recorder::MergeSettings CRecordFrameWnd::CurrentMergeSettings() const {
    // A hotkey that has not been loaded yet contributes empty keys.
    const auto keysOf = [](const std::unique_ptr<CHotKey>& hotKey) {
        return hotKey ? recorder::HotKeyKeys{hotKey->partCount, hotKey->GetKeyCodes()} : recorder::HotKeyKeys{};
    };
    return {keysOf(m_recordHotKey), keysOf(m_pauseHotKey), static_cast<int>(GetDoubleClickTime())};
}

// Every way the window ends comes here: the hooks go before the window, the hotkeys are
// given back and the owner appears again.
void CRecordFrameWnd::TearDown() {
    // Unhooking comes first, while the hook messages still have a window to go to.
    if (m_hooked) m_hooks.UnHook();
    m_hooked = false;
    UnregisterHotKey(m_hWnd, RecordHotKeyAtom());
    UnregisterHotKey(m_hWnd, PauseHotKeyAtom());
    if (m_owner != nullptr) ::ShowWindow(m_owner, SW_SHOW);
}

void CRecordFrameWnd::SetPrompt(const std::wstring& text) {
    if (DuiLib::CControlUI* prompt = m_PaintManager.FindControl(L"lblPrompt")) prompt->SetText(text.c_str());
}

std::optional<std::string> RunRecorder(HWND owner, std::set<DuiLib::CWindowWnd*>* openWindows) {
    // The owner stays hidden while the recorder runs. It is shown again by TearDown, or on the
    // next lines if creation fails.
    if (owner != nullptr) ::ShowWindow(owner, SW_HIDE);
    CRecordFrameWnd window(owner, recorder::SharedHookLibrary(), base::AppIniPath());
    if (window.Create(nullptr, CRecordFrameWnd::kCaption, WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                      WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES) == nullptr) {
        if (owner != nullptr) ::ShowWindow(owner, SW_SHOW);
        return std::nullopt;
    }
    window.CenterWindow();
    // The window lives on this stack frame, so it stays in openWindows only for the length of the
    // modal loop.
    if (openWindows != nullptr) openWindows->insert(&window);
    window.ShowModal();
    if (openWindows != nullptr) openWindows->erase(&window);
    // The native window is destroyed by this point, but the object still lives, so its result can
    // be read.
    return window.ResultText();
}
