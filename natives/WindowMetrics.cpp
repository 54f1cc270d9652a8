// Reading the screen-size override text.
#include "natives/WindowMetrics.h"

#include <cwchar>

#include "base/StringUtil.h"

namespace natives {

// Only indexes 0 and 1 have a key; every other metric keeps the system value.
const wchar_t* ScreenMetricsKey(int32_t index) {
    switch (index) {
        case 0: return L"x";
        case 1: return L"y";
        default: return nullptr;
    }
}

int32_t ApplyScreenMetricsOverride(int32_t systemValue, std::wstring iniText) {
    base::TrimLeftSpaces(iniText.data());
    base::TrimRightBlanks(iniText.data());
    // The trims write into the raw buffer and cannot change the string's size, so emptiness is
    // read from the first character. For example, " 800\r\n" gives 800.
    if (iniText.c_str()[0] == L'\0') return systemValue;
    return static_cast<int32_t>(std::wcstol(iniText.c_str(), nullptr, 10));
}

}  // namespace natives
