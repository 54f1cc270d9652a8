// The screen-size override of GetSystemMetrics: keys "x" (index 0, screen width) and
// "y" (index 1, screen height) of section "ScreenMetrics" in app.ini. Portable.
#pragma once
#include <cstdint>
#include <string>

namespace natives {

inline constexpr wchar_t kScreenMetricsSection[] = L"ScreenMetrics";

// The app.ini key that overrides the metric `index`, or null when none does.
const wchar_t* ScreenMetricsKey(int32_t index);

// The metric after the override: the ini text without leading blanks and trailing
// blanks and line ends, read as a decimal integer (optional sign, digits up to the
// first other character, 0 without digits); an empty text keeps `systemValue`.
int32_t ApplyScreenMetricsOverride(int32_t systemValue, std::wstring iniText);

}  // namespace natives
