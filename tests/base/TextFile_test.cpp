// Whole text files: encoding by BOM, decoding, encoding for a rewrite, and writes that
// fail without touching the old file.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempFolder.h"
#include "base/TextFile.h"

namespace {

using base::TextFileEncoding;
using tests::TempFolder;
using namespace std::string_literals;

struct ReadCase {
    std::string bytes;
    TextFileEncoding encoding;
    std::wstring text;
    const char* note;
};

// A mark of FF FE, FE FF or EF BB BF chooses UTF-16 LE, UTF-16 BE or UTF-8, and anything else is
// read as ANSI. The mark stays in the text as U+FEFF, the text ends at the first zero unit, and a
// dangling odd byte in UTF-16 is dropped.
const ReadCase kReads[] = {
    {"", TextFileEncoding::Ansi, L"", "empty file"},
    {"a", TextFileEncoding::Ansi, L"a", "one byte"},
    {"\xFF\xFE", TextFileEncoding::Utf16LE, L"\uFEFF", "FF FE only"},
    {"\xFE\xFF", TextFileEncoding::Utf16BE, L"\uFEFF", "FE FF only"},
    {"\xEF\xBB", TextFileEncoding::Ansi, L"\u9518", "EF BB only: a cut-short BOM is ANSI"},
    {"\xEF\xBB\xBF", TextFileEncoding::Utf8, L"\uFEFF", "UTF-8 BOM only"},
    {"\xEF\xBB\xBF" "a\r\n\xE4\xB8\xAD\n", TextFileEncoding::Utf8, L"\uFEFFa\r\n中\n", "UTF-8, CRLF and LF"},
    {"\xEF\xBB\xBF" "ab\0cd"s, TextFileEncoding::Utf8, L"\uFEFFab", "UTF-8 ends at a zero byte"},
    {"\xFF\xFE" "a\0\x2D\x4E"s, TextFileEncoding::Utf16LE, L"\uFEFFa中", "UTF-16 LE"},
    {"\xFE\xFF\0a\x4E\x2D"s, TextFileEncoding::Utf16BE, L"\uFEFFa中", "UTF-16 BE"},
    {"\xFF\xFE" "a\0b"s, TextFileEncoding::Utf16LE, L"\uFEFFa", "odd size: dangling byte dropped"},
    {"\xFE\xFF\0a\0"s, TextFileEncoding::Utf16BE, L"\uFEFFa", "odd size, big-endian"},
    {"\xFF\xFE" "a\0\0\0b\0"s, TextFileEncoding::Utf16LE, L"\uFEFFa", "UTF-16 ends at a zero unit"},
    {"\xFF\xFE\0\x01"s, TextFileEncoding::Utf16LE, L"\uFEFF\u0100", "zero byte inside a unit is no end"},
    {"\xD6\xD0\xCE\xC4\r\n", TextFileEncoding::Ansi, L"中文\r\n", "ANSI (code page 936)"},
    {"ab\0cd"s, TextFileEncoding::Ansi, L"ab", "ANSI ends at a zero byte"},
};

// The same path is overwritten for each row, and both the optional and the plain-string readers
// must give the same text.
TEST(TextFile, EncodingAndTextComeFromTheFile) {
    TempFolder folder;
    const std::wstring path = folder / L"read.txt";
    for (const ReadCase& row : kReads) {
        SCOPED_TRACE(row.note);
        tests::WriteBytes(path, row.bytes);
        EXPECT_EQ(base::GetFileEncoding(path), row.encoding);
        EXPECT_EQ(base::ReadTextFile(path), row.text);
        EXPECT_EQ(base::ReadTextFileString(path), row.text);
    }
}

// A missing file gives nullopt from ReadTextFile, empty text from ReadTextFileString and ANSI as
// its encoding; a folder is treated as no file.
TEST(TextFile, MissingFileHasNoText) {
    TempFolder folder;
    EXPECT_EQ(base::ReadTextFile(folder / L"missing.txt"), std::nullopt);
    EXPECT_EQ(base::ReadTextFileString(folder / L"missing.txt"), L"");
    EXPECT_EQ(base::GetFileEncoding(folder / L"missing.txt"), TextFileEncoding::Ansi);
    EXPECT_EQ(base::ReadTextFile(folder.Path()), std::nullopt) << "a folder is no file";
}

// A file read and written back unchanged keeps every byte.
const std::string kRoundTrips[] = {
    "\xEF\xBB\xBF" "line\r\n\xE4\xB8\xAD\xE6\x96\x87\r\n",
    "\xEF\xBB\xBF" "line\n\xF0\x9F\x98\x80\n",
    "\xFF\xFE" "a\0\r\0\n\0\x2D\x4E"s,
    "\xFE\xFF\0a\0\n\x4E\x2D\xD8\x3D\xDE\x00"s,
    "\xD6\xD0\xCE\xC4\r\nascii\n",
    "",
};

// The U+FEFF kept at the front of the decoded text must not turn into a second mark when the text
// is written back.
TEST(TextFile, ReadAndWrittenBackIsByteForByteTheSame) {
    TempFolder folder;
    const std::wstring path = folder / L"round.txt";
    for (const std::string& bytes : kRoundTrips) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        tests::WriteBytes(path, bytes);
        const auto text = base::ReadTextFile(path);
        ASSERT_TRUE(text.has_value());
        ASSERT_TRUE(base::WriteTextFile(path, *text));
        EXPECT_EQ(tests::ReadBytes(path), bytes);
    }
}

struct WriteCase {
    std::string before;  // "<none>": no file
    std::wstring text;
    std::string after;
    const char* note;
};

// A new or ANSI file stays ANSI while the text fits the code page; otherwise it becomes UTF-8 with
// a mark. Existing UTF-8 and UTF-16 files keep their encoding and mark, and the text is cut at its
// first zero character.
const WriteCase kWrites[] = {
    {"<none>", L"中文\r\n", "\xD6\xD0\xCE\xC4\r\n", "new file in ANSI"},
    {"<none>", L"a\u0E01", "\xEF\xBB\xBF" "a\xE0\xB8\x81", "new file that ANSI would spoil: UTF-8 with BOM"},
    {"old", L"x\u05D0", "\xEF\xBB\xBF" "x\xD7\x90", "ANSI file that ANSI would spoil: UTF-8 with BOM"},
    {"old", L"\uFEFFa", "\xEF\xBB\xBF" "a", "text with BOM over an ANSI file: UTF-8"},
    {"\xEF\xBB\xBF" "old", L"new", "\xEF\xBB\xBF" "new", "UTF-8 keeps its BOM"},
    {"\xFF\xFE", L"a", "\xFF\xFE" "a\0"s, "UTF-16 LE keeps its BOM"},
    {"\xFE\xFF", L"a", "\xFE\xFF\0a"s, "UTF-16 BE keeps its BOM"},
    {"\xFF\xFE" "o\0"s, L"", "\xFF\xFE", "empty text in UTF-16: only the BOM"},
    {"old", L"ab\0cd"s, "ab", "text ends at its first zero character"},
    {"\xEF\xBB\xBF", L"\U0001F600", "\xEF\xBB\xBF\xF0\x9F\x98\x80", "supplementary character"},
};

TEST(TextFile, WriteKeepsTheFileReadableAndComplete) {
    TempFolder folder;
    int index = 0;
    for (const WriteCase& row : kWrites) {
        SCOPED_TRACE(row.note);
        // Each row gets its own file (write1.txt, write2.txt, ...), so no row sees a file left by
        // another.
        const std::wstring path = folder / (L"write" + std::to_wstring(++index) + L".txt");
        if (row.before != "<none>") tests::WriteBytes(path, row.before);
        ASSERT_TRUE(base::WriteTextFile(path, row.text));
        EXPECT_EQ(tests::ReadBytes(path), row.after);
    }
}

// Nothing but the named file may be left in the folder after a write.
bool OnlyEntryIs(const std::wstring& folder, const std::wstring& name) {
    WIN32_FIND_DATAW found{};
    // The folder path must end in a separator, since "*" is appended straight to it.
    const HANDLE find = FindFirstFileW((folder + L"*").c_str(), &found);
    // The search stops at the first entry that is neither ".", ".." nor the named file.
    bool only = find != INVALID_HANDLE_VALUE;
    do {
        const std::wstring entry = found.cFileName;
        if (entry != L"." && entry != L".." && entry != name) only = false;
    } while (only && FindNextFileW(find, &found));
    FindClose(find);
    return only;
}

// A write to a read-only file must fail, leave the old bytes in place and leave no temporary file
// in the folder.
TEST(TextFile, FailedWriteLeavesTheOldFile) {
    TempFolder folder;
    const std::wstring readOnly = folder / L"readonly.txt";
    tests::WriteBytes(readOnly, "\xEF\xBB\xBF" "old");
    folder.MakeReadOnly(readOnly);
    EXPECT_FALSE(base::WriteTextFile(readOnly, L"new"));
    EXPECT_EQ(tests::ReadBytes(readOnly), "\xEF\xBB\xBF" "old");
    EXPECT_TRUE(OnlyEntryIs(folder.Path(), L"readonly.txt")) << "temporary file left behind";

    // A fresh folder holds only the directory used as the target, so any extra entry after the
    // failed write is a leftover.
    TempFolder other;
    tests::MakeFolder(other / L"dir");
    EXPECT_FALSE(base::WriteTextFile(other / L"dir", L"new")) << "a folder is no file";
    EXPECT_TRUE(tests::IsFolder(other / L"dir"));
    EXPECT_TRUE(OnlyEntryIs(other.Path(), L"dir")) << "temporary file left behind";

    // A missing parent folder and an empty path must both make the write fail.
    EXPECT_FALSE(base::WriteTextFile(folder / L"missing\\a.txt", L"new"));
    EXPECT_FALSE(base::WriteTextFile(L"", L"new"));
}

}  // namespace
