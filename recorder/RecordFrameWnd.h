// CRecordFrameWnd: the recorder. It starts and stops the hook library, keeps what the
// user does with mouse and keyboard as raw events, and on stop turns them into script
// text. Recording starts, pauses, continues and stops through "btnRecord", "btnStop" and
// two global hotkeys kept in section "HotKey" of an ini file ("Record", "Pause").
// Opened by RunRecorder; UI thread only (the hooks report through this thread's loop).
#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/HotKey.h"
#include "recorder/HookEventDecoder.h"
#include "recorder/HookLibrary_win.h"
#include "recorder/MergeEvents.h"
#include "recorder/RecordEvent.h"
#include "ui/XMLWnd.h"

// Hides `owner`, runs the recorder modally without a parent window and shows `owner`
// again however the recorder ends. Gives the recorded script text (UTF-8; empty when
// nothing was left after merging), or nothing when the recorder closed without a stop of
// a recording. The caller opens a text in the editor as a new script. While its loop
// runs the recorder is in `openWindows` (when given), so that the owner can close it
// with its other children.
std::optional<std::string> RunRecorder(HWND owner, std::set<DuiLib::CWindowWnd*>* openWindows = nullptr);

class CRecordFrameWnd : public CXMLWnd {
public:
    static constexpr wchar_t kCaption[] = L"录制脚本";
    enum class State { Idle, Recording, Paused };

    // `owner` (not owned, may be null) is shown again when this window goes; `hooks`
    // must outlive the window; `iniPath` holds the hotkey texts ("app.ini" beside the
    // executable for the product).
    CRecordFrameWnd(HWND owner, const recorder::HookLibrary& hooks, std::wstring iniPath);
    ~CRecordFrameWnd() override;

    // A double click on the caption area is swallowed; the hook messages and WM_HOTKEY
    // drive the recording after the base handling; WM_DESTROY removes the hooks and
    // hotkeys and shows the owner.
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // Reads and registers the hotkeys and shows the record prompt (no version labels).
    void InitWindow() override;
    void OnClick(DuiLib::TNotifyUI& msg) override;
    // "hotkeycaptured" from either hot-key box: test-registers the new hotkey.
    void Notify(DuiLib::TNotifyUI& msg) override;

    State GetState() const { return m_state; }
    size_t EventCount() const { return m_events.size(); }
    // Set by a stop while recording or paused; nothing otherwise.
    const std::optional<std::string>& ResultText() const { return m_result; }

    DUI_DECLARE_MESSAGE_MAP()

private:
    struct HotKeySlot;

    void LoadHotKeys();
    void StartOrPause();
    void StopRecording();
    void OnHookMouse(WPARAM wParam, LPARAM lParam);
    void OnHookKeyboard(WPARAM wParam, LPARAM lParam);
    void OnHotKey(WPARAM id);
    void AddEvents(const std::vector<recorder::RecordEvent>& events);
    bool IsOwnWindowAt(int x, int y) const;
    void ShowLook(bool pauseLook);
    void SetPrompt(const std::wstring& text);
    void ShowRecordPrompt();
    void ShowSettingPanel(bool show);
    void OnSettingOK();
    void OnHotKeyCaptured(DuiLib::CControlUI* sender);
    void TearDown();
    recorder::MergeSettings CurrentMergeSettings() const;
    HotKeySlot Slot(bool record);

    HWND m_owner;
    const recorder::HookLibrary& m_hooks;
    const std::wstring m_iniPath;
    State m_state = State::Idle;
    bool m_hooked = false;  // SetHook succeeded and UnHook has not been called since
    recorder::HookEventDecoder m_decoder;
    std::vector<recorder::RecordEvent> m_events;
    std::unique_ptr<CHotKey> m_recordHotKey;  // null until InitWindow
    std::unique_ptr<CHotKey> m_pauseHotKey;
    std::optional<std::string> m_result;
};
