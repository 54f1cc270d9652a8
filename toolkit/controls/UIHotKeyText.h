// The hotkey text of a key press, as the hot-key edit box shows it. Portable; any thread.
#pragma once
#include <optional>
#include <string>

namespace DuiLib {

// Which modifiers are held when a key is pressed.
struct HotKeyModifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool win = false;
};

// The hotkey text for a press of `vk` with `modifiers` held: the prefixes "Ctrl + ",
// "Shift + ", "Alt + ", "Win + " in this order, then the key's display name. Only digits,
// letters and F1 to F24 with a name make a hotkey; anything else (a modifier alone among
// them) gives nothing.
std::optional<std::wstring> HotKeyTextFor(int vk, const HotKeyModifiers& modifiers);

}  // namespace DuiLib
