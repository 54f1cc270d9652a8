// Fixed settings of the product that its windows show or open.
#pragma once

namespace ui {

// Opened by every window's "btnHomePage".
inline constexpr wchar_t kHomePageAddress[] = L"https://www.tessavond.com/";

// Shown on the editor's help page.
inline constexpr wchar_t kHelpPageAddress[] = L"https://www.tessavond.com/help/";

}  // namespace ui
