// Booleans, numbers, sizes, rectangles, colours and attribute lists of layout attributes.
#include "toolkit/core/ValueSyntax.h"

#include <climits>

namespace DuiLib {

namespace {

int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

// Reads blanks, an optional sign and decimal digits from `pos`. With digits, returns the
// number (clamped to the int range) and moves `pos` past them; without, returns 0 and leaves
// `pos` where it was, so a separator that follows is still the next character.
int ReadInt(std::wstring_view text, size_t& pos) {
    size_t i = pos;
    while (i < text.size() && IsLayoutBlank(text[i])) ++i;
    bool negative = i < text.size() && text[i] == L'-';
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) ++i;
    size_t digits = i;
    long long magnitude = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (text[i] - L'0');
    }
    if (i == digits) return 0;
    pos = i;
    long long value = negative ? -magnitude : magnitude;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Reads up to `count` numbers separated by one character each into `out`.
void ReadInts(std::wstring_view text, int* out, int count) {
    size_t pos = 0;
    for (int n = 0; n < count; ++n) {
        if (n > 0) {
            if (pos >= text.size()) return;
            ++pos;  // the separator, whatever it is
        }
        out[n] = ReadInt(text, pos);
    }
}

}  // namespace

bool ParseBool(std::wstring_view text) { return text == L"true"; }

int ParseInt(std::wstring_view text) {
    size_t pos = 0;
    return ReadInt(text, pos);
}

UISize ParseSize(std::wstring_view text) {
    int values[2] = {0, 0};
    ReadInts(text, values, 2);
    return UISize{values[0], values[1]};
}

UIRect ParseRect(std::wstring_view text) {
    int values[4] = {0, 0, 0, 0};
    ReadInts(text, values, 4);
    return UIRect{values[0], values[1], values[2], values[3]};
}

uint32_t ParseColour(std::wstring_view text) {
    size_t i = 0;
    while (i < text.size() && IsLayoutBlank(text[i])) ++i;
    if (i < text.size() && text[i] == L'#') ++i;
    uint64_t value = 0;
    for (int digit = 0; i < text.size() && (digit = HexDigit(text[i])) >= 0; ++i) {
        value = value * 16 + static_cast<uint64_t>(digit);
        if (value > UINT32_MAX) return UINT32_MAX;
    }
    return static_cast<uint32_t>(value);
}

bool AttributeListReader::Next(std::wstring_view& name, std::wstring_view& value) {
    // A blank here means the pairs were separated by more than one.
    if (stopped_ || pos_ >= list_.size() || IsLayoutBlank(list_[pos_])) return false;
    stopped_ = true;
    size_t equals = list_.find(L'=', pos_);
    if (equals == std::wstring_view::npos || equals + 1 >= list_.size() || list_[equals + 1] != L'"') return false;
    size_t close = list_.find(L'"', equals + 2);
    if (close == std::wstring_view::npos) return false;
    name = list_.substr(pos_, equals - pos_);
    value = list_.substr(equals + 2, close - equals - 2);
    pos_ = close + 1;
    // One blank before the next pair; anything else ends the list after this pair.
    if (pos_ < list_.size() && list_[pos_] == L' ') {
        ++pos_;
        stopped_ = false;
    }
    return true;
}

}  // namespace DuiLib
