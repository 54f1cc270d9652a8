// Fixed settings of the product that its windows show or open.
#pragma once

namespace ui {

// Opened by every window's "btnHomePage".
inline constexpr wchar_t kHomePageAddress[] = L"https://www.tessavond.com/";

// The editor's help page: the script reference shipped in this folder beside the
// executables (HelpPage.h makes its address).
inline constexpr wchar_t kHelpFolder[] = L"Help";
inline constexpr wchar_t kHelpPageFile[] = L"index.html";

}  // namespace ui
