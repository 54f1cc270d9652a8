// CDateTimeUI: the date, its text, and the picker's opening and closing.
#include "toolkit/controls/UIDateTime.h"

#include <commctrl.h>

#include <cwchar>
#include <optional>

#include "toolkit/controls/UIDateTimeText.h"
#include "toolkit/controls/UIDateTimeWnd.h"
#include "toolkit/core/UIManager.h"

namespace DuiLib {
namespace {

// Keeps only the year, month and day; the time-of-day fields and the weekday are not carried into
// the text.
DateParts PartsOf(const SYSTEMTIME& time) { return DateParts{time.wYear, time.wMonth, time.wDay}; }

// Only the calendar date counts, so a picker that hands back a different time of day for the same
// day is not a change.
bool SameDate(const SYSTEMTIME& a, const SYSTEMTIME& b) {
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
}

}  // namespace

CDateTimeUI::CDateTimeUI() {
    ::GetLocalTime(&m_sysTime);
    // The base setter is used because the text is already known to be a date; this class's SetText
    // would parse it back into the same date.
    CLabelUI::SetText(FormatDateText(PartsOf(m_sysTime)).c_str());
}

LPCTSTR CDateTimeUI::GetClass() const { return L"DateTimeUI"; }

LPVOID CDateTimeUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"DateTime") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

SYSTEMTIME CDateTimeUI::GetTime() const { return m_sysTime; }

// The kept time and the shown text always change together, and an open picker is moved to the same
// date so the two never disagree.
void CDateTimeUI::SetTime(const SYSTEMTIME& time) {
    m_sysTime = time;
    CLabelUI::SetText(FormatDateText(PartsOf(time)).c_str());
    if (m_popup.IsOpen()) ::SendMessageW(m_popup.GetHWND(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

// Text that is not a date changes only what is shown and keeps the old date. "2024-2-5" sets
// 2024-02-05 and is shown reformatted as "2024-02-05". "2023-02-29" stays plain text because that
// February has 28 days.
void CDateTimeUI::SetText(LPCTSTR pstrText) {
    const std::optional<DateParts> date = ParseDateText(pstrText ? pstrText : L"");
    if (!date) {
        CLabelUI::SetText(pstrText);
        return;
    }
    // Starting from the current value keeps its time-of-day fields; only the date fields are
    // replaced.
    SYSTEMTIME time = m_sysTime;
    time.wYear = static_cast<WORD>(date->year);
    time.wMonth = static_cast<WORD>(date->month);
    time.wDay = static_cast<WORD>(date->day);
    time.wDayOfWeek = 0;  // not kept: the picker works it out
    SetTime(time);
}

void CDateTimeUI::SetEnabled(bool bEnable) {
    CLabelUI::SetEnabled(bEnable);
    if (!bEnable) EndEditing();
}

void CDateTimeUI::SetVisible(bool bVisible) {
    CLabelUI::SetVisible(bVisible);
    // IsVisible is tested rather than the argument because the result also depends on the internal
    // visibility set by the parent.
    if (!IsVisible()) EndEditing();
}

void CDateTimeUI::SetInternVisible(bool bVisible) {
    CLabelUI::SetInternVisible(bVisible);
    if (!IsVisible()) EndEditing();
}

// The picker covers the whole control, so it follows the control's rectangle exactly.
void CDateTimeUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CLabelUI::SetPos(rc, bNeedInvalidate);
    if (!m_popup.IsOpen()) return;
    const RECT& placed = GetPos();
    ::SetWindowPos(m_popup.GetHWND(), nullptr, placed.left, placed.top, placed.right - placed.left,
                   placed.bottom - placed.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND CDateTimeUI::GetNativeWindow() const { return m_popup.GetHWND(); }

void CDateTimeUI::DoEvent(TEventUI& event) {
    switch (event.Type) {
    case UIEVENT_SETFOCUS:
        CLabelUI::DoEvent(event);
        // Focus alone opens the picker; a disabled control keeps the focus but shows no picker.
        if (IsEnabled()) OpenPicker();
        return;
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
        if (!IsEnabled()) return;
        if (IsFocused()) {
            OpenPicker();
        } else {
            // When the control is already focused no focus event follows, so the picker is opened
            // directly; this also reopens it after it has closed.
            SetFocus();  // the focus event opens the picker
        }
        return;
    default:
        CLabelUI::DoEvent(event);
    }
}

void CDateTimeUI::OpenPicker() {
    // A picker whose close is still pending gets the focus back and stays open instead of a second
    // one being made.
    if (m_popup.IsOpen()) {
        ::SetFocus(m_popup.GetHWND());
        return;
    }
    if (!m_pManager || !m_pManager->GetPaintWindow()) return;
    m_popup.Open(new CDateTimeWnd, *this, [this](CDateTimeWnd& window) { return window.Init(this); });
}

// Clearing the control focus leaves the native focus where it is: moving it away makes the
// picker close itself as it does whenever it loses the focus.
void CDateTimeUI::EndEditing() {
    if (!m_popup.IsOpen()) return;
    const HWND native = m_popup.GetHWND();
    if (m_pManager && m_pManager->GetFocus() == this) m_pManager->SetFocus(nullptr);
    // Clearing the control focus can already have ended the picker, so it is checked again before
    // its handle is used.
    if (!m_popup.IsOpen()) return;
    const HWND focus = ::GetFocus();
    // The focus may sit in the picker or in its drop-down calendar. Moving it to the paint window
    // makes the picker close itself; otherwise nothing would take the focus away, so a close is
    // posted.
    if ((focus == native || ::IsChild(native, focus)) && m_pManager && m_pManager->GetPaintWindow()) {
        ::SetFocus(m_pManager->GetPaintWindow());
    } else {
        ::PostMessageW(native, WM_CLOSE, 0, 0);
    }
}

void CDateTimeUI::PickerClosed(const SYSTEMTIME& picked) {
    // An unchanged date sends no "textchanged". SetTime runs first so that handlers of the
    // notification read the new date and text.
    if (SameDate(picked, m_sysTime)) return;
    SetTime(picked);
    if (m_pManager) m_pManager->SendNotify(this, L"textchanged");
}

}  // namespace DuiLib
