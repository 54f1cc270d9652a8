// The check that a pair's two hotkeys differ, and its warning.
#include "base/HotKeyPair.h"

#include "base/MessageBox.h"

namespace base {
namespace {

constexpr wchar_t kWarningCaption[] = L"警告";
constexpr wchar_t kSameHotKeysText[] = L"热键不能一样";

}  // namespace

bool CheckHotKeysDiffer(HWND__* owner, const std::wstring& first, const std::wstring& second) {
    if (first != second) return true;
    ShowMessageBox(owner, kSameHotKeysText, kWarningCaption, kMessageBoxOk);
    return false;
}

}  // namespace base
