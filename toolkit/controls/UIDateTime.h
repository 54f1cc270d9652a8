// CDateTimeUI: a label showing a date as "YYYY-MM-DD" (today at first). While it has the
// focus a native date picker (CDateTimeWnd) lies over it; when the picker closes, a date
// the user changed becomes the control's date and text and "textchanged" is sent.
// A text set by code that reads as a date sets the date as well.
// UI thread of the owning window only.
#pragma once
#include <windows.h>

#include "toolkit/controls/UILabel.h"
#include "toolkit/controls/UIPopupWindow.h"

namespace DuiLib {

class CDateTimeWnd;

class CDateTimeUI : public CLabelUI {
public:
    CDateTimeUI();

    LPCTSTR GetClass() const override;               // "DateTimeUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "DateTime", then the label's names

    // The date (the time-of-day fields are those the date was set with).
    SYSTEMTIME GetTime() const;
    // Sets the date and shows it as the text; also in the picker while it is open.
    void SetTime(const SYSTEMTIME& time);
    // Any text; one of the form "YYYY-MM-DD" naming a real date also sets the date.
    void SetText(LPCTSTR pstrText) override;

    // Hiding or disabling the control ends editing; moving it moves the picker.
    void SetEnabled(bool bEnable = true) override;
    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    // The native picker while editing, else null.
    HWND GetNativeWindow() const;

    void DoEvent(TEventUI& event) override;

private:
    friend class CDateTimeWnd;
    void OpenPicker();
    // The control loses the focus and the picker closes itself, keeping the date shown.
    void EndEditing();
    // The picker has closed with `picked` shown in it.
    void PickerClosed(const SYSTEMTIME& picked);

    SYSTEMTIME m_sysTime{};
    CPopupLink m_popup;  // the picker while editing; last, so that it goes first
};

}  // namespace DuiLib
