// CSettingFrameWnd: the start and stop hotkeys of one script, kept in section "HotKey"
// (keys "Start" and "Stop") of the script's ini file. Opened modal by the main window,
// which owns it, deletes it after the modal loop and registers the hotkeys itself.
// UI thread only.
#pragma once
#include <string>

#include "ui/XMLWnd.h"

// The two texts the window keeps: the ini values at first, then each accepted capture.
struct SettingHotKeyTexts {
    std::wstring start;
    std::wstring stop;
    void SetStart(const std::wstring& text) { start = text; }
    void SetStop(const std::wstring& text) { stop = text; }
    void Free() { start.clear(), stop.clear(); }
};

class CSettingFrameWnd : public CXMLWnd {
public:
    // The caption and style its opener passes to Create.
    static constexpr wchar_t kCaption[] = L"设置";
    static constexpr DWORD kStyle = 0x80B;  // 2059

    explicit CSettingFrameWnd(const std::wstring& scriptPath);
    ~CSettingFrameWnd() override;

    // A double click on the caption area is swallowed (no maximise or restore).
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // Shows the ini's texts in "hkeStartHotKey" and "hkeStopHotKey" (no version labels).
    void InitWindow() override;
    // "btnSettingOK" writes both kept texts; "保存成功" when both were written, else an
    // error box naming the ini file. The window stays open. Its boxes are owned by it, so
    // that it cannot be closed or clicked again underneath them.
    void OnClick(DuiLib::TNotifyUI& msg) override;
    // "hotkeycaptured": a capture that cannot be registered is refused with the reason
    // (base::CheckHotKeyRegistrable), one equal to the other box's text with "热键不能一样";
    // the box then shows its kept text again. Otherwise it is kept.
    void Notify(DuiLib::TNotifyUI& msg) override;

    DUI_DECLARE_MESSAGE_MAP()

public:
    const std::wstring& IniPath() const { return m_strIniPath; }
    const SettingHotKeyTexts& KeptTexts() const { return m_hotKeyTexts; }

private:
    void OnHotKeyCaptured(DuiLib::CControlUI* sender);
    void SaveHotKeys();

    const std::wstring m_strScriptPath;
    const std::wstring m_strIniPath;  // the script's path with ".ini" for its extension
    SettingHotKeyTexts m_hotKeyTexts;
};
