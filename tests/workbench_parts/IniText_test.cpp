// Reading values from an ini file's text: for every text, what the private-profile
// functions read from the same file (UTF-16 with its mark, and ANSI; LF and CRLF line
// ends) is what the text gives.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app/IniText.h"
#include "base/TextFile.h"
#include "base/Utf.h"
#include "tests/support/TempFolder.h"

namespace {

// Each row is written with both line ends and in both encodings, so one row covers four files.
struct IniRow {
    const char* text;      // UTF-8, '\n' line ends
    const wchar_t* start;  // what "Start" of section "HotKey" holds
    const char* note;
};

// The "start" column is checked directly against IniTextValue. Every other section and key pair is
// checked only against what the profile functions read.
const IniRow kRows[] = {
    {"[HotKey]\nStart=Ctrl + Alt + F5\nStop=Ctrl + Alt + F6\n", L"Ctrl + Alt + F5", "as the settings write it"},
    {"  [HotKey]  \n\t Start  =   Ctrl + F1 \t \n", L"Ctrl + F1", "blanks around lines, names and values"},
    {"[hotkey]\nSTART=F2\n", L"F2", "names without letter case"},
    {"[Other]\nStart=F3\n[HotKey]\nStop=F4\n", L"", "the key of another section"},
    {"Start=F3\n[HotKey]\n", L"", "a key before every section"},
    {"[HotKey]\nStart=\"F5\"\n", L"F5", "double quotes"},
    {"[HotKey]\nStart='F6'\n", L"F6", "single quotes"},
    {"[HotKey]\nStart=\"F7\n", L"\"F7", "an unmatched quote stays"},
    {"[HotKey]\nStart=\"F7'\n", L"\"F7'", "quotes of two kinds stay"},
    {"[HotKey]\nStart=\"\n", L"\"", "a quote alone stays"},
    {"[HotKey]\nStart=\"\"\n", L"", "an empty quoted value"},
    {"[HotKey]\nStart=F8\nStart=F9\n", L"F8", "the first of two keys"},
    {"[HotKey]\nStop=F1\n[Other]\n[HotKey]\nStart=F10\n", L"", "only the first section of the name"},
    {"[HotKey]\nStart\n", L"", "a name without a value"},
    {"[HotKey]\nStart = A=B\n", L"A=B", "the value holds the later '='"},
    {"[HotKey]\n;Start=F1\nStart=Ctrl + 中\n", L"Ctrl + 中", "';' starts no comment, and Chinese text"},
    {"[HotKey] ; note\nStart=F11\n", L"F11", "text after the ']'"},
    {"[HotKey\nStart=F12\n", L"", "a section line without ']'"},
    {"[HotKey]\n\n\nStart=F1\n", L"F1", "empty lines"},
    {"[HotKey]\nStart=\n", L"", "an empty value"},
    {"", L"", "an empty file"},
};

// "hotKEY" probes letter-case matching of sections, and ";Start" probes a key that begins with
// ';'. Every pair with kKeys is compared against GetPrivateProfileStringW, not against a fixed
// value.
const wchar_t* const kSections[] = {L"HotKey", L"Other", L"hotKEY"};
const wchar_t* const kKeys[] = {L"Start", L"Stop", L";Start"};

// Converts the UTF-8 row to UTF-16. When crlf is set it inserts '\r' before each '\n', so "a\nb"
// becomes "a\r\nb".
std::wstring WithLineEnds(const char* text, bool crlf) {
    std::wstring lines;
    for (wchar_t c : base::Utf8ToWString(text)) {
        if (c == L'\n' && crlf) lines.push_back(L'\r');
        lines.push_back(c);
    }
    return lines;
}

// Puts the byte-order mark first, then the wchar_t units as raw bytes in memory order. This is the
// little-endian layout the mark announces on Windows.
std::string Utf16File(const std::wstring& text) {
    std::string bytes = "\xFF\xFE";
    bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    return bytes;
}

// The first call measures the length in the ANSI code page and the second fills the buffer. An
// empty text returns early, so a zero-length conversion is never requested and the file is empty.
// Characters the code page lacks are replaced, but both readers then see the same bytes.
std::string AnsiFile(const std::wstring& text) {
    if (text.empty()) return {};
    const int size =
        ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// An empty default makes a missing section or key read as "", which is what IniTextValue must give
// too. Values longer than 511 characters would be cut by the 512-unit buffer.
std::wstring ProfileValue(const wchar_t* section, const wchar_t* key, const std::wstring& path) {
    wchar_t value[512] = {};
    ::GetPrivateProfileStringW(section, key, L"", value, 512, path.c_str());
    return value;
}

}  // namespace

// Every row is written once per line end and encoding, and fileNumber gives each of these files a
// fresh name.
TEST(IniText, ValuesAreWhatTheProfileFunctionsReadFromTheFile) {
    tests::TempFolder folder;
    int fileNumber = 0;
    for (const IniRow& row : kRows) {
        for (const bool crlf : {false, true}) {
            for (const bool utf16 : {true, false}) {
                SCOPED_TRACE(std::string(row.note) + (crlf ? ", CRLF" : ", LF") + (utf16 ? ", UTF-16" : ", ANSI"));
                const std::wstring text = WithLineEnds(row.text, crlf);
                // A file of its own each time: the profile functions may keep a file they read.
                const std::wstring path = folder / (L"case" + std::to_wstring(++fileNumber) + L".ini");
                tests::WriteBytes(path, utf16 ? Utf16File(text) : AnsiFile(text));
                // The test parses what ReadTextFile decoded, not the row's text, so IniTextValue
                // sees the same characters the profile functions saw, including any the ANSI code
                // page changed. A failed read counts as an empty text.
                const std::wstring read = base::ReadTextFile(path).value_or(L"");
                EXPECT_EQ(app::IniTextValue(read, L"HotKey", L"Start"), row.start);
                for (const wchar_t* section : kSections) {
                    for (const wchar_t* key : kKeys) {
                        SCOPED_TRACE(base::WStringToUtf8(std::wstring(section) + L"/" + key));
                        EXPECT_EQ(app::IniTextValue(read, section, key), ProfileValue(section, key, path));
                    }
                }
            }
        }
    }
}
