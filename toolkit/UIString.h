// The toolkit's text type: a wide string with the few operations toolkit callers use.
#pragma once
#include <string>

namespace DuiLib {

class CDuiString : public std::wstring {
public:
    using std::wstring::wstring;
    CDuiString() = default;
    CDuiString(const std::wstring& text) : std::wstring(text) {}  // NOLINT: implicit on purpose
    CDuiString(std::wstring&& text) : std::wstring(std::move(text)) {}  // NOLINT

    const wchar_t* GetData() const { return c_str(); }
    int GetLength() const { return static_cast<int>(size()); }
    bool IsEmpty() const { return empty(); }
    void Empty() { clear(); }
};

}  // namespace DuiLib
