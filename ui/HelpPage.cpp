// Building the help page's file URL from a folder path.
#include "ui/HelpPage.h"

#include "ui/ProductSettings.h"

namespace ui {
namespace {

// The characters a file URL cannot carry as they are; '/' and ':' stay, and characters
// outside ASCII stay too, as the browser control reads them.
const wchar_t* Escape(wchar_t c) {
    switch (c) {
        case L' ':
            return L"%20";
        case L'%':
            return L"%25";
        case L'#':
            return L"%23";
        default:
            return nullptr;
    }
}

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

}  // namespace

std::wstring HelpPageUrlIn(std::wstring_view exeFolder) {
    std::wstring path(exeFolder);
    if (!path.empty() && !IsSeparator(path.back())) path += L'\\';
    path += std::wstring(kHelpFolder) + L'\\' + kHelpPageFile;
    const bool unc = path.size() > 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
    std::wstring url = unc ? L"file:" : L"file:///";
    for (wchar_t c : path) {
        if (IsSeparator(c))
            url += L'/';
        else if (const wchar_t* escaped = Escape(c))
            url += escaped;
        else
            url += c;
    }
    return url;
}

}  // namespace ui
