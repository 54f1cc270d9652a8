// Parsing hotkey texts and registering them.
#include "base/HotKey.h"

#include <cwctype>

#include "base/CodePage.h"
#include "base/KeyLayout.h"
#include "base/StringUtil.h"
#include "base/VirtualKeyNames.h"

namespace {

// Parts past this count still raise partCount but become no token, so a key named only in a fifth
// part is never seen.
constexpr size_t kKeptParts = 4;

struct Modifier {
    const wchar_t* name;
    UINT flag;
    std::vector<int32_t> keyCodes;  // generic, left, right
};

// Win has no generic virtual key, so its entry lists only the left and right codes: two key codes
// for "win", three for each other modifier.
const Modifier kModifiers[] = {
    {L"ctrl", MOD_CONTROL, {VK_CONTROL, VK_LCONTROL, VK_RCONTROL}},
    {L"alt", MOD_ALT, {VK_MENU, VK_LMENU, VK_RMENU}},
    {L"shift", MOD_SHIFT, {VK_SHIFT, VK_LSHIFT, VK_RSHIFT}},
    {L"win", MOD_WIN, {VK_LWIN, VK_RWIN}},
};

// Exact match against the already lower-cased token; names such as "control" are not modifiers and
// fall through to the key lookups.
const Modifier* FindModifier(const std::wstring& token) {
    for (const Modifier& modifier : kModifiers)
        if (token == modifier.name) return &modifier;
    return nullptr;
}

// The key-name table's code of a token; 0 when the table does not know it.
int TableKeyCode(const std::wstring& token) {
    return base::GetVirtualKeyCode(base::WStringToAnsi(token).c_str());
}

// A letter or digit names its own key; any other character the key that types it.
int CharacterKeyCode(wchar_t ch) {
    // For 'a' to 'z' and '0' to '9' the upper-case character equals the virtual-key code ('a'
    // gives 0x41); every other character, non-ASCII letters included, goes through the calling
    // thread's layout.
    if ((ch >= L'a' && ch <= L'z') || (ch >= L'0' && ch <= L'9')) return static_cast<int>(std::towupper(ch));
    return base::VirtualKeyOfCharacter(ch);
}

// A part trimmed as the hotkey grammar says and lower-cased.
std::wstring TokenOf(std::wstring part) {
    // The trims work in place on the raw buffer; the resize then makes the string's size match the
    // first terminator they leave.
    base::TrimLeftSpaces(part.data());
    base::TrimRightBlanks(part.data());
    part.resize(std::char_traits<wchar_t>::length(part.c_str()));
    for (wchar_t& ch : part) ch = static_cast<wchar_t>(std::towlower(ch));
    return part;
}

}  // namespace

CHotKey::CHotKey(const std::wstring& hotKeyText) : text(hotKeyText) {
    // The added '+' closes the last part: "ctrl+a" yields "ctrl" and "a", an empty text one empty
    // part, and "ctrl+" an empty last part.
    const std::wstring working = hotKeyText + L"+";
    size_t start = 0;
    for (size_t plus = working.find(L'+'); plus != std::wstring::npos; plus = working.find(L'+', start)) {
        if (static_cast<size_t>(partCount) < kKeptParts) tokens.push_back(TokenOf(working.substr(start, plus - start)));
        ++partCount;
        start = plus + 1;
    }
    // Here a non-modifier token only goes through the key-name table; GetRegistration also maps
    // single characters through CharacterKeyCode.
    for (const std::wstring& token : tokens) {
        if (const Modifier* modifier = FindModifier(token)) {
            keyCodes.insert(keyCodes.end(), modifier->keyCodes.begin(), modifier->keyCodes.end());
        } else if (const int code = TableKeyCode(token)) {
            keyCodes.push_back(code);
        }
    }
}

std::optional<HotKeyRegistration> CHotKey::GetRegistration() const {
    // MOD_NOREPEAT is set before any token is read, so every registration carries it.
    UINT modifiers = MOD_NOREPEAT;
    int key = 0;
    // Each non-modifier token overwrites key, so an unknown or empty last token resets it to 0
    // even after a known one: "a+foo" gives no registration.
    for (const std::wstring& token : tokens) {
        if (const Modifier* modifier = FindModifier(token)) {
            modifiers |= modifier->flag;
        } else {
            key = token.size() == 1 ? CharacterKeyCode(token[0]) : TableKeyCode(token);
        }
    }
    if (key == 0) return std::nullopt;
    return HotKeyRegistration{modifiers, static_cast<UINT>(key)};
}

bool CHotKey::Register(HWND hWnd, int id) const {
    const auto registration = GetRegistration();
    // A text without a key never reaches RegisterHotKey; the comparison with FALSE turns the
    // Windows BOOL into bool.
    return registration && RegisterHotKey(hWnd, id, registration->modifiers, registration->key) != FALSE;
}

HotKeyTextProblem CHotKey::GetProblem() const {
    if (text.empty() || GetRegistration()) return HotKeyTextProblem::None;
    // Example: "ctrl+alt+shift+win+f5" has five parts, its four kept ones are modifiers only, so
    // it is TooManyParts; "ctrl+alt" is NoKey.
    return static_cast<size_t>(partCount) > kKeptParts ? HotKeyTextProblem::TooManyParts : HotKeyTextProblem::NoKey;
}
