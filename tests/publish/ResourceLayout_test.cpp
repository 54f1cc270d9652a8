// The bytes of string blocks and icon groups, and the checks on icon files.
#include "publish/ResourceLayout.h"

#include <gtest/gtest.h>

#include "tests/publish/IconBytes.h"

namespace {

using tests::Bytes;
using tests::IconHead;

// The block is string zero with length 0, then the text with a 2-byte unit count and its UTF-16
// units, low byte first, with no terminator. "ab" gives 00 00 | 02 00 | 61 00 62 00, and U+53D1
// gives 00 00 | 01 00 | D1 53.
TEST(StringBlockTest, TextIsStringOneAfterAnEmptyStringZero) {
    const struct {
        std::wstring text;
        std::string expected;
    } rows[] = {
        {L"", Bytes({0, 0, 0, 0})},
        {L"ab", Bytes({0, 0, 2, 0, 'a', 0, 'b', 0})},
        {L"a\rb", Bytes({0, 0, 3, 0, 'a', 0, '\r', 0, 'b', 0})},
        {L"\x53d1", Bytes({0, 0, 1, 0, 0xd1, 0x53})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.text));
        const auto block = publish::MakeStringBlock(row.text);
        ASSERT_TRUE(block);
        EXPECT_EQ(*block, row.expected);
        // Reading the block back has to give the original text, so writing and reading agree on
        // the layout.
        EXPECT_EQ(publish::ReadStringBlock(*block), row.text);
    }
}

// kMaxStringUnits is the largest count the length field accepts. That block is 4 bytes plus 2 per
// unit, and one unit more makes MakeStringBlock return an empty optional.
TEST(StringBlockTest, LengthFieldLimitsTheText) {
    const std::wstring longest(publish::kMaxStringUnits, L'x');
    const auto block = publish::MakeStringBlock(longest);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->size(), 4 + 2 * longest.size());
    EXPECT_EQ(publish::ReadStringBlock(*block), longest);
    EXPECT_FALSE(publish::MakeStringBlock(longest + L"x"));
}

// Reading never runs past the data. A length field cut short or a count beyond the data gives an
// empty string rather than partial text, and bytes after the counted text are ignored.
TEST(StringBlockTest, ReadingStaysInsideTheData) {
    const struct {
        std::string data;
        std::wstring expected;
        const char* note;
    } rows[] = {
        {"", L"", "no data"},
        {Bytes({0, 0, 1}), L"", "length field cut short"},
        {Bytes({0, 0, 2, 0, 'a', 0}), L"", "text announced beyond the data"},
        {Bytes({0, 0, 1, 0, 'a', 0, 'b', 0}), L"a", "padding after the text"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(publish::ReadStringBlock(row.data), row.expected);
    }
}

// The header is 6 bytes and each entry 16, so the images start at 6 + 48 = 54 and the second at 54
// + 40 = 94. The file size head.size() + 150 fits the 40 + 50 + 60 image bytes exactly. The group
// is 6 + 3 × 14 = 48 bytes.
TEST(IconGroupTest, GroupCopiesEntriesAndNumbersImagesFromOne) {
    const std::string head = IconHead(1, {40, 50, 60});
    const auto directory = publish::ParseIconDirectory(head, head.size() + 150);
    ASSERT_TRUE(directory);
    ASSERT_EQ(directory->images.size(), 3u);
    EXPECT_EQ(directory->images[1].offset, 6u + 48u + 40u);
    const std::string group = publish::MakeIconGroup(*directory);
    ASSERT_EQ(group.size(), 48u);
    EXPECT_EQ(group.substr(0, 6), Bytes({0, 0, 1, 0, 3, 0}));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string entry = group.substr(6 + 14 * i, 14);
        // Bytes 0 to 11 of each 16-byte file entry are copied as they are. The group entry then
        // replaces the 4-byte file offset with a 2-byte image number.
        EXPECT_EQ(entry.substr(0, 12), head.substr(6 + 16 * i, 12));  // width .. image size unchanged
        // Image numbers start at 1, in directory order.
        EXPECT_EQ(entry.substr(12), Bytes({i + 1, 0}));
    }
}

// A directory with no entries still yields the 6-byte header, with a count of 0.
TEST(IconGroupTest, EmptyDirectoryGivesHeaderOnly) {
    const std::string head = IconHead(1, {});
    const auto directory = publish::ParseIconDirectory(head, head.size());
    ASSERT_TRUE(directory);
    EXPECT_EQ(publish::MakeIconGroup(*directory), Bytes({0, 0, 1, 0, 0, 0}));
}

TEST(IconGroupTest, DamagedIconFilesAreRefusedBeforeAnythingIsRead) {
    std::string beyondEnd = IconHead(1, {40});
    // Byte 12 of an entry is the low byte of its little-endian image offset. Setting it to 0xF0
    // moves the image to offset 240, well past the 62-byte file.
    beyondEnd[6 + 12] = static_cast<char>(0xF0);  // offset far behind the file's end
    std::string wrapping = IconHead(1, {40});
    // Both the size field at entry byte 8 and the offset field at entry byte 12 become 0xFFFFFFFF,
    // so adding them overflows 32 bits.
    for (int i = 0; i < 4; ++i) wrapping[6 + 8 + i] = wrapping[6 + 12 + i] = static_cast<char>(0xFF);
    const struct {
        std::string head;
        std::uint64_t fileSize;
        const char* note;
    } rows[] = {
        {IconHead(2, {40}), 6 + 16 + 40, "cursor file (type 2)"},
        {IconHead(1, {40}).substr(0, 4), 100, "header cut short"},
        {IconHead(1, {40, 40}), 6 + 16, "directory beyond the file"},
        {IconHead(1, {40}), 6 + 16 + 39, "image one byte beyond the file"},
        {IconHead(1, {0}), 6 + 16, "empty image"},
        {beyondEnd, 6 + 16 + 40, "offset beyond the file"},
        {wrapping, 6 + 16 + 40, "offset plus size past 32 bits"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_FALSE(publish::ParseIconDirectory(row.head, row.fileSize));
    }
    // The count field 0xFFFF announces 65,535 entries, which need 6 + 16 × 65,535 bytes, far more
    // than the 1,000-byte file. IconDirectorySize rejects this from the header alone.
    const std::string huge = IconHead(1, {}).substr(0, 4) + Bytes({0xFF, 0xFF});
    EXPECT_FALSE(publish::IconDirectorySize(huge, 1000)) << "65,535 entries announced in a small file";
}

}  // namespace
