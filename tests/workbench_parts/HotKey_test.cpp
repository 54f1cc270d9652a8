// Hotkey texts: tokens, key codes, part counts and what gets registered.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/HotKey.h"
#include "base/KeyLayout.h"

namespace {

// The expected codes for each modifier, in the order GetKeyCodes must list them. A row that names
// a modifier expects all of that modifier's codes.
const std::vector<int32_t> kCtrlCodes = {0x11, 0xA2, 0xA3};
const std::vector<int32_t> kAltCodes = {0x12, 0xA4, 0xA5};
const std::vector<int32_t> kShiftCodes = {0x10, 0xA0, 0xA1};
const std::vector<int32_t> kWinCodes = {0x5B, 0x5C};

// Appends the lists in argument order, so Join({kCtrlCodes, {0x41}}) gives the three Ctrl codes
// followed by 0x41. A row's expectation then reads in the same order as the parts of its text.
std::vector<int32_t> Join(std::initializer_list<std::vector<int32_t>> parts) {
    std::vector<int32_t> joined;
    for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// One parsing case: the text given to CHotKey and what it must yield. Tokens are the trimmed,
// lower-cased parts. partCount counts every '+'-separated part. registration is nullopt when no
// key can be registered.
struct HotKeyRow {
    const wchar_t* text;
    std::vector<std::wstring> tokens;
    int32_t partCount;
    std::vector<int32_t> keyCodes;
    std::optional<HotKeyRegistration> registration;
    const char* note;
};

// What the hotkey registers: the text's modifiers, never repeating while held.
HotKeyRegistration Registered(UINT modifiers, UINT key) { return HotKeyRegistration{modifiers | MOD_NOREPEAT, key}; }

// The ';' key of a US layout, which Wine and most Windows installations here use.
constexpr UINT kSemicolonKey = 0xBA;

TEST(HotKey, ParsesTextsIntoTokensCodesAndRegistration) {
    // The test stops before the rows when another key types ';', because the "ctrl+;" row expects
    // that layout's key code.
    ASSERT_EQ(base::VirtualKeyOfCharacter(L';'), static_cast<int>(kSemicolonKey)) << "not a US keyboard layout";
    // partCount counts every part, five for "Ctrl + Shift + Alt + Win + A", while tokens keep only
    // the first four, so that row registers nothing. "ctrl++" splits into three parts, two of them
    // empty.
    const HotKeyRow rows[] = {
        {L"Ctrl + Alt + A", {L"ctrl", L"alt", L"a"}, 3, Join({kCtrlCodes, kAltCodes, {0x41}}),
         Registered(MOD_CONTROL | MOD_ALT, 0x41), "the edit box's form"},
        {L"  shift+F5  \r\n", {L"shift", L"f5"}, 2, Join({kShiftCodes, {0x74}}), Registered(MOD_SHIFT, 0x74),
         "blanks and a line end around the parts"},
        {L"ctrl+;", {L"ctrl", L";"}, 2, Join({kCtrlCodes, {0xBA}}), Registered(MOD_CONTROL, kSemicolonKey),
         "a character registers the key that types it, not its character code"},
        {L"Ctrl + Shift + Alt + Win + A", {L"ctrl", L"shift", L"alt", L"win"}, 5,
         Join({kCtrlCodes, kShiftCodes, kAltCodes, kWinCodes}), std::nullopt, "the key in a fifth part is dropped"},
        {L"ctrl++", {L"ctrl", L"", L""}, 3, kCtrlCodes, std::nullopt, "empty parts name no key"},
        {L"Ctrl + Foo", {L"ctrl", L"foo"}, 2, kCtrlCodes, std::nullopt, "a name the table does not know"},
        {L"Ctrl+Shift", {L"ctrl", L"shift"}, 2, Join({kCtrlCodes, kShiftCodes}), std::nullopt, "modifiers only"},
        {L"", {L""}, 1, {}, std::nullopt, "empty text"},
        {L"CTRL + Shift + F2", {L"ctrl", L"shift", L"f2"}, 3, Join({kCtrlCodes, kShiftCodes, {0x71}}),
         Registered(MOD_CONTROL | MOD_SHIFT, 0x71), "modifiers in any letter case"},
        {L"Control + A", {L"control", L"a"}, 2, {0xA2, 0x41}, Registered(0, 0x41),
         "a longer word is a key name, not a modifier"},
        {L"win+1", {L"win", L"1"}, 2, Join({kWinCodes, {0x31}}), Registered(MOD_WIN, 0x31), "a digit"},
        {L"alt+a+b", {L"alt", L"a", L"b"}, 3, Join({kAltCodes, {0x41, 0x42}}), Registered(MOD_ALT, 0x42),
         "the last key decides"},
        {L"alt+a+", {L"alt", L"a", L""}, 3, Join({kAltCodes, {0x41}}), std::nullopt, "an empty last part names no key"},
        {L"ctrl+\tq", {L"ctrl", L"\tq"}, 2, kCtrlCodes, std::nullopt, "a tab is not trimmed"},
    };
    for (const HotKeyRow& row : rows) {
        SCOPED_TRACE(row.note);
        // hotKey is const, so each getter and partCount below are read from the object exactly as
        // the constructor left it.
        const CHotKey hotKey(row.text);
        EXPECT_EQ(hotKey.GetText(), row.text);
        EXPECT_EQ(hotKey.GetTokens(), row.tokens);
        EXPECT_EQ(hotKey.partCount, row.partCount);
        EXPECT_EQ(hotKey.GetKeyCodes(), row.keyCodes);
        EXPECT_EQ(hotKey.GetRegistration(), row.registration);
    }
}

// A message-only window to register hotkeys for.
class HotKeyWindow {
public:
    // HWND_MESSAGE as parent makes a message-only window that is never shown. STATIC is a
    // predefined class, so no class has to be registered first.
    HotKeyWindow() : hwnd_(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)) {}
    // The destructor destroys the window, so it goes away at scope end even when an ASSERT returns
    // from the test early.
    ~HotKeyWindow() { DestroyWindow(hwnd_); }
    HWND Get() const { return hwnd_; }

private:
    HWND hwnd_;
};

// Register hands the parsed keys to Windows under the window and id given. A second registration
// of the same keys under another id must fail, since the keys are already held. Id 1 is then
// unregistered by hand, which must succeed.
TEST(HotKey, RegistersOnlyATextThatNamesAKey) {
    HotKeyWindow window;
    ASSERT_NE(window.Get(), nullptr);
    const CHotKey hotKey(L"Ctrl + Alt + Shift + F11");
    ASSERT_TRUE(hotKey.Register(window.Get(), 1));
    EXPECT_FALSE(hotKey.Register(window.Get(), 2)) << "the same keys are taken";
    EXPECT_TRUE(UnregisterHotKey(window.Get(), 1));
    // "Ctrl + Alt" names no key, so Register must return false. The failed unregister of id 3
    // shows that nothing was registered under it.
    EXPECT_FALSE(CHotKey(L"Ctrl + Alt").Register(window.Get(), 3));
    EXPECT_FALSE(UnregisterHotKey(window.Get(), 3)) << "nothing was registered";
}

}  // namespace

// The settings window asks this before it keeps a capture; the main window registers
// with the same parse, so a text without a problem is one Register passes to Windows.
TEST(HotKey, NamesWhyATextCannotBeRegistered) {
    // Each row pairs a text with the problem GetProblem must report. The "F5 + Ctrl + Shift + Alt
    // + Win" row shows that only a key in a dropped fifth part is TooManyParts. A key among the
    // first four parts is kept.
    const struct {
        const wchar_t* text;
        HotKeyTextProblem problem;
    } rows[] = {
        {L"Ctrl + Shift + Alt + Win + F5", HotKeyTextProblem::TooManyParts},
        {L"Ctrl + Shift + Alt + F5", HotKeyTextProblem::None},
        {L"F5 + Ctrl + Shift + Alt + Win", HotKeyTextProblem::None},  // the key is among the kept four
        {L"Ctrl + Shift + ", HotKeyTextProblem::NoKey},
        {L"Ctrl + Foo", HotKeyTextProblem::NoKey},
        {L"", HotKeyTextProblem::None},  // no hotkey
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(row.text)));
        const CHotKey hotKey(row.text);
        EXPECT_EQ(hotKey.GetProblem(), row.problem);
        // The empty text is left out of this check: it reports no problem, yet it has no
        // registration, since it stands for no hotkey at all.
        if (*row.text != 0) {
            EXPECT_EQ(hotKey.GetRegistration().has_value(), row.problem == HotKeyTextProblem::None);
        }
    }
}
