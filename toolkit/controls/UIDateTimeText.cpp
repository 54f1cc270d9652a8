// Date texts of the date control.
#include "toolkit/controls/UIDateTimeText.h"

#include <cwchar>

namespace DuiLib {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads the digits up to `stop` (or the end when stop is 0); false for no digit, another
// character, or more than nine digits.
bool ReadNumber(std::wstring_view& text, wchar_t stop, int& value) {
    value = 0;
    size_t used = 0;
    while (used < text.size() && text[used] >= L'0' && text[used] <= L'9') {
        if (++used > 9) return false;
        value = value * 10 + (text[used - 1] - L'0');
    }
    if (used == 0) return false;
    text.remove_prefix(used);
    if (stop == 0) return text.empty();
    if (text.empty() || text.front() != stop) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::wstring FormatDateText(const DateParts& date) {
    wchar_t text[32];
    std::swprintf(text, 32, L"%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<DateParts> ParseDateText(std::wstring_view text) {
    DateParts date;
    if (!ReadNumber(text, L'-', date.year) || !ReadNumber(text, L'-', date.month) || !ReadNumber(text, 0, date.day)) {
        return std::nullopt;
    }
    if (date.year < 1601 || date.year > 30827 || date.month < 1 || date.month > 12) return std::nullopt;
    if (date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return std::nullopt;
    return date;
}

}  // namespace DuiLib
