// The date control: date texts both ways, the date set through the text, and the native
// picker in a live window (a date changed in it becomes the text, with "textchanged").
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/builder/UIControlFactory.h"
#include "toolkit/controls/UIButton.h"
#include "toolkit/controls/UIDateTime.h"
#include "toolkit/controls/UIDateTimeText.h"
#include "toolkit/layouts/UILayouts.h"

using namespace DuiLib;
using tests::ControlHost;
using tests::Sized;

namespace {

using Types = std::vector<std::wstring>;

// Only the year, month and day are set; every other field stays zero.
SYSTEMTIME Date(WORD year, WORD month, WORD day) {
    SYSTEMTIME time{};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    return time;
}

// Gives the text FormatDateText produces for a date, so the expected texts below need not be
// written out by hand.
std::wstring TextOf(const SYSTEMTIME& time) {
    return FormatDateText(DateParts{time.wYear, time.wMonth, time.wDay});
}

}  // namespace

// A date must be year-month-day with '-' separators and no blanks, and it must exist. The 1900 row
// checks the century rule, and the 2000 row the four-hundred-year exception.
TEST(UIDateTimeText, ReadsOnlyRealDates) {
    const struct {
        const wchar_t* text;
        bool valid;
        DateParts date;
        const char* note;
    } rows[] = {
        {L"2026-12-14", true, {2026, 12, 14}, "plain"},
        {L"2024-2-29", true, {2024, 2, 29}, "leap day, one-digit month"},
        {L"2000-02-29", true, {2000, 2, 29}, "leap century"},
        {L"1900-02-29", false, {}, "no leap day in 1900"},
        {L"2023-02-29", false, {}, "no leap day in 2023"},
        {L"2026-04-31", false, {}, "April has 30 days"},
        {L"2026-13-01", false, {}, "month 13"},
        {L"2026-00-10", false, {}, "month 0"},
        {L"1600-01-01", false, {}, "before the system's dates"},
        {L"2026-12-14 ", false, {}, "trailing blank"},
        {L"2026/12/14", false, {}, "other separator"},
        {L"2026-12", false, {}, "no day"},
        {L"99999999999-01-01", false, {}, "too many digits"},
        {L"", false, {}, "empty"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        const auto date = ParseDateText(row.text);
        // ASSERT stops the row before a failed parse would be dereferenced.
        ASSERT_EQ(date.has_value(), row.valid);
        if (!row.valid) continue;
        EXPECT_EQ(date->year, row.date.year);
        EXPECT_EQ(date->month, row.date.month);
        EXPECT_EQ(date->day, row.date.day);
    }
    // The year is padded to four digits, and the month and day to two.
    EXPECT_EQ(FormatDateText(DateParts{987, 3, 7}), L"0987-03-07");
}

TEST(UIDateTime, TextAndDateWithoutAWindow) {
    // Created by element name through the factory, as a layout would do. The test owns the control
    // and deletes it at the end.
    CControlUI* control = CreateControlForElement(L"DateTime");
    ASSERT_NE(control, nullptr);
    auto* date = static_cast<CDateTimeUI*>(control->GetInterface(L"DateTime"));
    ASSERT_NE(date, nullptr);
    EXPECT_STREQ(date->GetClass(), L"DateTimeUI");
    SYSTEMTIME today{};
    ::GetLocalTime(&today);
    EXPECT_EQ(date->GetText(), TextOf(today)) << "today at first";

    date->SetAttribute(L"text", L"2024-02-29");
    EXPECT_EQ(date->GetTime().wYear, 2024);
    EXPECT_EQ(date->GetTime().wMonth, 2);
    EXPECT_EQ(date->GetTime().wDay, 29);
    EXPECT_EQ(date->GetText(), L"2024-02-29");

    date->SetText(L"someday");
    EXPECT_EQ(date->GetText(), L"someday") << "any text may be shown";
    EXPECT_EQ(date->GetTime().wDay, 29) << "a text that is no date leaves the date";

    date->SetTime(Date(2030, 1, 5));
    EXPECT_EQ(date->GetText(), L"2030-01-05");
    delete control;
}

TEST(UIDateTime, PickerWhileFocused) {
    ControlHost host;
    auto* date = new CDateTimeUI;
    auto* button = new CButtonUI;
    auto* root = new CVerticalLayoutUI;
    root->Add(Sized(date, L"dtp", 30));
    root->Add(Sized(button, L"btn", 30));
    // The starting date is set before attaching. The first row then picks 2027-03-01 over it.
    date->SetTime(Date(2026, 12, 14));
    host.Attach(root);
    // No native picker exists until the control takes focus.
    EXPECT_EQ(date->GetNativeWindow(), nullptr);

    enum Ending { kFocusMoves, kHidden, kDisabled };
    const struct {
        WORD pickedDay;  // 0: the date is left as shown
        Ending ending;
        const wchar_t* text;
        Types notes;
        const char* note;
    } rows[] = {
        {1, kFocusMoves, L"2027-03-01", {L"textchanged:dtp"}, "a date picked becomes the text"},
        {0, kFocusMoves, L"2027-03-01", {}, "closing without a change reports nothing"},
        {2, kHidden, L"2027-03-02", {L"textchanged:dtp"}, "hiding the control ends editing"},
        {3, kDisabled, L"2027-03-03", {L"textchanged:dtp"}, "disabling it too"},
    };
    // All rows share one control. Each row gives focus again and so opens a new picker, which must
    // show the text the previous row left.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        host.Manager().SetFocus(date);
        const HWND native = date->GetNativeWindow();
        ASSERT_NE(native, nullptr);
        wchar_t className[64] = {};
        ::GetClassNameW(native, className, 64);
        EXPECT_STREQ(className, L"DateTimeWnd");
        SYSTEMTIME shown{};
        // GDT_VALID means the picker holds a date, not its empty state.
        ASSERT_EQ(::SendMessageW(native, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown)), GDT_VALID);
        EXPECT_EQ(TextOf(shown), date->GetText()) << "the picker shows the control's date";

        if (row.pickedDay != 0) {
            const SYSTEMTIME picked = Date(2027, 3, row.pickedDay);
            ::SendMessageW(native, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&picked));
        }
        // Cleared after the pick, so only the notes sent when editing ends are compared.
        host.notes.clear();
        if (row.ending == kFocusMoves) host.Manager().SetFocus(button);
        if (row.ending == kHidden) date->SetVisible(false);
        if (row.ending == kDisabled) date->SetEnabled(false);
        ControlHost::Pump();
        EXPECT_FALSE(::IsWindow(native)) << "losing the focus ends the picker";
        EXPECT_EQ(date->GetNativeWindow(), nullptr);
        EXPECT_EQ(date->GetText(), row.text);
        EXPECT_EQ(host.Types(), row.notes);
        // Visibility and the enabled state are restored so the next row can give focus again.
        date->SetVisible(true);
        date->SetEnabled(true);
    }
}
