// The hotkey text of a key press: modifier prefixes in a fixed order, then the key's name.
#include "toolkit/controls/UIHotKeyText.h"

#include "base/VirtualKeyNames.h"

namespace DuiLib {
namespace {

constexpr int kFirstDigitOrLetter = 0x30;  // '0'
constexpr int kLastDigitOrLetter = 0x5A;   // 'Z'
constexpr int kF1 = 0x70;
constexpr int kF24 = 0x87;

bool IsHotKeyKey(int vk) {
    return (vk >= kFirstDigitOrLetter && vk <= kLastDigitOrLetter) || (vk >= kF1 && vk <= kF24);
}

}  // namespace

std::optional<std::wstring> HotKeyTextFor(int vk, const HotKeyModifiers& modifiers) {
    if (!IsHotKeyKey(vk)) return std::nullopt;
    const wchar_t* name = base::VirtualKeyDisplayName(vk);
    if (name == nullptr) return std::nullopt;
    std::wstring text;
    if (modifiers.ctrl) text += L"Ctrl + ";
    if (modifiers.shift) text += L"Shift + ";
    if (modifiers.alt) text += L"Alt + ";
    if (modifiers.win) text += L"Win + ";
    return text + name;
}

}  // namespace DuiLib
