// The fixed table of virtual-key codes and the names that hotkey texts, the script
// function getVirtualKeyKey and recorded scripts use for them. Everything here is
// built before main() and read-only afterwards, so any thread may read it without locks.
#pragma once

#include <array>
#include <map>
#include <string>

namespace base {

struct VirtualKeyName {
    int vk;            // Windows virtual-key code
    const char* name;  // ASCII, static storage
};

inline constexpr size_t kVirtualKeyCount = 135;

// Every name is unique, also without regard to case, and so is every code. Letter keys
// are named in lower case ("a" for 0x41).
extern const std::array<VirtualKeyName, kVirtualKeyCount> g_virtualKeyNames;

// Display names by code, built from the same rows: the table's names, with the letter
// keys in upper case ("A").
extern const std::map<int, std::wstring> g_virtualKeyWideNames;

// The code whose name equals `name` without regard to ASCII case; 0 for an unknown or
// null name. The name is not trimmed.
int GetVirtualKeyCode(const char* name);

// The table's name for `vk`, or nullptr when the code has no row.
const char* VirtualKeyNameOf(int vk);

// The display name for `vk`, or nullptr when the code has no row.
const wchar_t* VirtualKeyDisplayName(int vk);

}  // namespace base
