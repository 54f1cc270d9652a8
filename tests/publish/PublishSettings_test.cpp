// Section "Publish" of a script's ini file: the reading rules of each key, and profiles
// of several lines and of any length kept whole.
#include "publish/PublishSettings.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/Ini.h"
#include "tests/support/TempFolder.h"

namespace {

using publish::PublishOptions;

// Compares the five option fields one by one, so a failing row names the field that differs
// instead of reporting two unequal structs.
void ExpectSameOptions(const PublishOptions& actual, const PublishOptions& expected) {
    EXPECT_EQ(actual.iconPath, expected.iconPath);
    EXPECT_EQ(actual.profile, expected.profile);
    EXPECT_EQ(actual.packExtensions, expected.packExtensions);
    EXPECT_EQ(actual.packExecutable, expected.packExecutable);
    EXPECT_EQ(actual.directExecute, expected.directExecute);
}

// Arguments are positional: icon path, profile, then packExtensions, packExecutable and
// directExecute. The rows below pass the three bools bare, so this order decides which flag each
// one sets.
PublishOptions Options(const wchar_t* icon, const wchar_t* profile, bool extensions, bool pack, bool direct) {
    PublishOptions options;
    options.iconPath = icon;
    options.profile = profile;
    options.packExtensions = extensions;
    options.packExecutable = pack;
    options.directExecute = direct;
    return options;
}

TEST(PublishSettingsTest, KeysAreReadByTheirOwnRules) {
    const struct {
        // The whole text of the ini file, section header included. An empty string gives an empty
        // file with no Publish section, so every key falls back to its default.
        const char* section;  // the ini file's text
        PublishOptions expected;
        const char* note;
    } rows[] = {
        {"", Options(L"", L"", false, true, false), "no section: packing on, the rest off"},
        {"[Publish]\r\nIsZip=false\r\n", Options(L"", L"", false, false, false), "packing off only by \"false\""},
        {"[Publish]\r\nIsZip=False\r\n", Options(L"", L"", false, true, false), "other letter case keeps packing"},
        {"[Publish]\r\nIsZip=\r\n", Options(L"", L"", false, true, false), "an empty value keeps packing"},
        {"[Publish]\r\nIsPackageExtend=True\r\nIsDirectExecute=1\r\n", Options(L"", L"", false, true, false),
         "the other flags only by \"true\""},
        {"[Publish]\r\nIsPackageExtend=true\r\nIsDirectExecute=true\r\n", Options(L"", L"", true, true, true),
         "both flags set"},
        {"[Publish]\r\nICONPath=C:\\icons\\a.ico\r\nProfile=one--qm--qm--two--qm--qm----qm--qm--four\r\n",
         Options(L"C:\\icons\\a.ico", L"one\rtwo\r\rfour", false, true, false), "markers become line ends"},
    };
    // Each row gets a fresh folder and file, so no key written by one row can leak into the next.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        tests::TempFolder folder;
        tests::WriteBytes(folder / L"a.ini", row.section);
        ExpectSameOptions(publish::ReadPublishSettings(folder / L"a.ini"), row.expected);
    }
}

// Each of "\r\n", "\n" and a lone "\r" counts as one line end. For "a\r\r\nb\n\r" that reads a,
// then a lone "\r", then "\r\n", then b, "\n" and "\r", giving "a\r\rb\r\r".
TEST(PublishSettingsTest, EveryLineEndBecomesOneCarriageReturn) {
    const struct {
        const wchar_t* text;
        const wchar_t* expected;
    } rows[] = {
        {L"", L""},
        {L"a\r\nb", L"a\rb"},
        {L"a\nb", L"a\rb"},
        {L"a\rb", L"a\rb"},
        {L"a\r\r\nb\n\r", L"a\r\rb\r\r"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(row.text)));
        EXPECT_EQ(publish::ToProfileLineEnds(row.text), row.expected);
    }
}

// 300 lines of about 22 to 25 units each, roughly 7,400 units in all, each line holding characters
// outside ASCII and ending in "\r\n".
std::wstring LongProfile() {
    std::wstring profile;
    for (int line = 0; line < 300; ++line) profile += L"第" + std::to_wstring(line) + L"行 of a long profile\r\n";
    return profile;
}

// Profiles as the rich edit hands them out ("\r\n") are saved as one ini line and come
// back with "\r" line ends, whole.
TEST(PublishSettingsTest, ProfilesSurviveTheIniWhole) {
    // The rows cover an empty profile, one line with no line end, "\r\n" line ends, bare "\n" line
    // ends, and a profile far longer than a short read would return.
    const std::wstring rows[] = {L"", L"one line", L"first\r\nsecond\r\nthird", L"raw\nline feeds", LongProfile()};
    for (const std::wstring& profile : rows) {
        SCOPED_TRACE(profile.size());
        tests::TempFolder folder;
        const std::wstring ini = folder / L"a.ini";
        const PublishOptions saved = Options(L"D:\\x.ico", profile.c_str(), true, false, true);
        ASSERT_TRUE(publish::SavePublishSettings(ini, saved));
        PublishOptions expected = saved;
        // Reading returns "\r" line ends, so the expected profile is the saved one run through the
        // same line-end rule, not the saved text itself.
        expected.profile = publish::ToProfileLineEnds(profile);
        ExpectSameOptions(publish::ReadPublishSettings(ini), expected);
        // IsZip is stored as exactly "false" and IsPackageExtend as exactly "true", the only
        // spellings the reading rules accept for those flags.
        EXPECT_EQ(base::ReadIniString(L"Publish", L"IsZip", ini, 6), L"false");
        EXPECT_EQ(base::ReadIniString(L"Publish", L"IsPackageExtend", ini, 6), L"true");
    }
}

// The bytes of a UTF-16 file with its mark.
std::string Utf16File(const std::wstring& text) {
    // A byte order mark FF FE, then each UTF-16 unit with its low byte first. For example '['
    // (0x5B) becomes 5B 00.
    std::string bytes = "\xFF\xFE";
    for (wchar_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// Settings outside the ANSI code page come back as saved, whatever the ini file held
// before; the other sections stay.
TEST(PublishSettingsTest, SettingsOfAnyScriptComeBackAsSaved) {
    const struct {
        // std::nullopt means no file is written before the save, so the save has to create the ini
        // itself.
        std::optional<std::string> before;  // the ini file's bytes; none: no file
        const char* note;
    } rows[] = {
        {std::nullopt, "no ini file yet"},
        {"[HotKey]\r\nStart=Ctrl + F5\r\n", "an ANSI ini file with hotkeys"},
        {Utf16File(L"[HotKey]\r\nStart=Ctrl + F5\r\n"), "a UTF-16 ini file with hotkeys"},
    };
    const PublishOptions saved =
        Options(L"D:\\\xc544\xc774\xcf58\\\xc544\xc774\xcf58.ico",
                L"\xd55c\xad6d\xc5b4 \xd504\xb85c\xd544 \x00fc\r\x8bf4\x660e", true, false, true);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        tests::TempFolder folder;
        const std::wstring ini = folder / L"a.ini";
        // Existing bytes are written first, so the save has to merge its section into an ANSI file
        // or a UTF-16 file rather than start from nothing.
        if (row.before) tests::WriteBytes(ini, *row.before);
        ASSERT_TRUE(publish::SavePublishSettings(ini, saved));
        ExpectSameOptions(publish::ReadPublishSettings(ini), saved);
        // A save that rewrote the whole file would lose the HotKey section, so its value is
        // checked only in rows that had one.
        if (row.before) {
            EXPECT_EQ(base::ReadIniString(L"HotKey", L"Start", ini, 64), L"Ctrl + F5");
        }
    }
}

TEST(PublishSettingsTest, SavingIntoAMissingFolderFails) {
    tests::TempFolder folder;
    // The ini path lies in a subfolder that was never created, so the save has to report false
    // rather than create the folder.
    EXPECT_FALSE(publish::SavePublishSettings(folder / L"missing\\a.ini", PublishOptions{}));
}

}  // namespace
