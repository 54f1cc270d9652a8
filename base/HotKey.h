// CHotKey: a hotkey text ("Ctrl + Alt + F5", "ctrl+shift+a") turned into what
// RegisterHotKey needs, plus the virtual-key codes of every key it names (the recorder
// leaves those presses out of a recording). Used on the thread that owns the window it
// registers for.
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The flags and key a hotkey registers with.
struct HotKeyRegistration {
    // MOD_CONTROL | MOD_ALT | MOD_SHIFT | MOD_WIN as the text names them, always with
    // MOD_NOREPEAT: a held key presses the hotkey once, not once per key repeat.
    UINT modifiers;
    UINT key;        // virtual-key code, never 0
    bool operator==(const HotKeyRegistration& other) const {
        return modifiers == other.modifiers && key == other.key;
    }
};

// Why a hotkey text cannot be registered.
enum class HotKeyTextProblem {
    None,          // registrable, or empty (no hotkey)
    TooManyParts,  // more than four parts, and the four kept ones name no key
    NoKey,         // no kept part names a key: modifiers only, an unknown name, an empty part last
};

class CHotKey {
public:
    // Parts are separated by '+'; blanks around a part (and line ends after it) do not
    // count. Only the first four parts are kept as tokens, but every part is counted in
    // partCount. Never fails: an unusable text gives tokens without a key.
    explicit CHotKey(const std::wstring& hotKeyText);

    // RegisterHotKey(hWnd, id, ...) with GetRegistration's flags and key. False without
    // calling Windows when the text names no key; the caller unregisters with the same
    // window and id.
    bool Register(HWND hWnd, int id) const;

    // What Register passes to Windows; nothing when no kept token names a key (a text
    // of modifiers only, the key in a fifth part, an empty part last, an unknown name).
    // The last non-modifier token decides the key: a letter or digit is that key, any
    // other single character the key that types it on the current keyboard layout
    // (";" on a US layout is VK_OEM_1), and a longer token the key-name table's code.
    std::optional<HotKeyRegistration> GetRegistration() const;

    // Why Register would fail before calling Windows: the same parse decides. An empty
    // text is None, as it means "no hotkey" and is never registered.
    HotKeyTextProblem GetProblem() const;

    std::wstring GetText() const { return text; }
    // The kept parts, trimmed and lower-cased, in text order (at most four).
    const std::vector<std::wstring>& GetTokens() const { return tokens; }
    // The key codes of the kept parts in text order: three per modifier (generic, left,
    // right; two for "win"), and the key-name table's code of any other token the table
    // knows.
    std::vector<int32_t> GetKeyCodes() const { return keyCodes; }

private:
    std::wstring text;                 // as given
    std::vector<std::wstring> tokens;  // see GetTokens
    std::vector<int32_t> keyCodes;     // see GetKeyCodes

public:
    // The number of parts of the text, also those beyond the fourth. The recorder puts
    // the hotkey with more parts first.
    int32_t partCount = 0;
};
