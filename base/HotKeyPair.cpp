// The checks of a settings window's hotkey texts, and their warnings.
#include "base/HotKeyPair.h"

#include "base/HotKey.h"
#include "base/MessageBox.h"

namespace base {
namespace {

// The caption is shared by all three warnings, and each box carries only an OK button, so
// ShowMessageBox's answer is not needed.
constexpr wchar_t kWarningCaption[] = L"警告";
constexpr wchar_t kSameHotKeysText[] = L"热键不能一样";
constexpr wchar_t kTooManyPartsText[] = L"热键最多由四部分组成(如 Ctrl + Shift + Alt + F5),这个组合键无法注册";
constexpr wchar_t kNoKeyText[] = L"热键中没有可注册的按键(如 F5、A),这个组合键无法注册";

}  // namespace

// The texts are compared exactly, so "Ctrl+A" and "ctrl + a" pass even though both parse to the
// same registration (Ctrl with the A key).
bool CheckHotKeysDiffer(HWND__* owner, const std::wstring& first, const std::wstring& second) {
    if (first != second) return true;
    ShowMessageBox(owner, kSameHotKeysText, kWarningCaption, kMessageBoxOk);
    return false;
}

// Any problem other than TooManyParts, which here can only be NoKey, gets the no-key warning.
bool CheckHotKeyRegistrable(HWND__* owner, const std::wstring& text) {
    const HotKeyTextProblem problem = CHotKey(text).GetProblem();
    if (problem == HotKeyTextProblem::None) return true;
    ShowMessageBox(owner, problem == HotKeyTextProblem::TooManyParts ? kTooManyPartsText : kNoKeyText, kWarningCaption,
                   kMessageBoxOk);
    return false;
}

}  // namespace base
