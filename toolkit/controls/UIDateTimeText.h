// The text a date control shows for its date ("2026-12-14") and the reverse reading.
// Portable; any thread.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace DuiLib {

struct DateParts {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
};

// "YYYY-MM-DD", with the year in at least four digits.
std::wstring FormatDateText(const DateParts& date);

// The date of a "YYYY-MM-DD" text (one or more digits per field, no blanks) whose day exists
// in its month, with a year from 1601 to 30827 (the range of the system's date type);
// nothing for any other text.
std::optional<DateParts> ParseDateText(std::wstring_view text);

}  // namespace DuiLib
