// Decoding image bytes: PNG round trips through the project's writer, masks, alpha flags, bad input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/render/ImageDecode.h"
#include "toolkit/render/ImagePngWriter.h"

using DuiLib::DecodeImage;
using DuiLib::EncodePng;

namespace {

// Pixels hold alpha in their top byte, as the premultiply rows below show: opaque, opaque, half
// alpha, and fully transparent.
const std::vector<uint32_t> kTwoByTwo = {0xFFFF0000, 0xFF00FF00, 0x800000FF, 0x00000000};

TEST(ImageDecode, PngRoundTripKeepsPixelsPremultiplied) {
    const std::string png = EncodePng(2, 2, kTwoByTwo.data());
    ASSERT_FALSE(png.empty());
    const auto image = DecodeImage(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    EXPECT_TRUE(image->hasAlpha);
    // Only the half-alpha pixel changes: its 0xFF channel times 0x80/0xFF gives 0x80, so
    // 0x800000FF decodes as 0x80000080.
    const std::vector<uint32_t> expected = {0xFFFF0000, 0xFF00FF00, 0x80000080, 0x00000000};
    EXPECT_EQ(image->pixels, expected);
}

TEST(ImageDecode, MaskColourBecomesTransparent) {
    // Two pixels equal the mask colour, and one differs from it only in its lowest byte, which
    // shows that the match is exact.
    const std::vector<uint32_t> pixels = {0xFFFF00FF, 0xFF000000, 0xFFFF00FE, 0xFFFF00FF};
    const std::string png = EncodePng(4, 1, pixels.data());
    struct Row {
        std::optional<uint32_t> mask;
        std::vector<uint32_t> expected;
        bool hasAlpha;
        const char* note;
    } const rows[] = {
        {std::nullopt, pixels, false, "no mask: all opaque"},
        {0xFFFF00FF, {0, 0xFF000000, 0xFFFF00FE, 0}, true, "opaque magenta: exactly those pixels go"},
        {0x00FF00FF, {0, 0xFF000000, 0xFFFF00FE, 0}, true, "the mask's alpha byte is not compared"},
        {0xFF00FF00, pixels, false, "a colour the image lacks changes nothing"},
    };
    // hasAlpha is true only in rows where the mask made pixels transparent.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const auto image = DecodeImage(png, row.mask);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixels, row.expected);
        EXPECT_EQ(image->hasAlpha, row.hasAlpha);
    }
}

// Every row must give no image, including the writer's own output cut short.
TEST(ImageDecode, BytesThatAreNoImageFail) {
    const std::string png = EncodePng(2, 2, kTwoByTwo.data());
    const struct {
        std::string bytes;
        const char* note;
    } rows[] = {
        {"", "empty"},
        {"hello, world", "text"},
        {png.substr(0, 20), "PNG cut inside its header"},
        {png.substr(0, 8), "signature only"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_FALSE(DecodeImage(row.bytes));
    }
}

// Traced: for 0x80FF8000, 0xFF*0x80/0xFF = 0x80 and 0x80*0x80/0xFF = 64.25, which gives 0x40.
// Unpremultiplying is checked only when alpha is nonzero, because zero alpha leaves no colour to
// recover.
TEST(ImageDecode, PremultiplyAndBack) {
    const struct {
        uint32_t straight;
        uint32_t premultiplied;
    } rows[] = {
        {0xFF123456, 0xFF123456},
        {0x80FF8000, 0x80804000},
        {0x00FFFFFF, 0x00000000},
        {0x01FFFFFF, 0x01010101},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.straight);
        EXPECT_EQ(DuiLib::PremultiplyColor(row.straight), row.premultiplied);
        if (row.straight >> 24) {
            EXPECT_EQ(DuiLib::UnpremultiplyColor(row.premultiplied), row.straight);
        }
    }
}

// Zero or negative sizes and null pixels give an empty string.
TEST(ImagePngWriter, RefusesBadSizes) {
    const uint32_t pixel = 0xFFFFFFFF;
    EXPECT_TRUE(EncodePng(0, 1, &pixel).empty());
    EXPECT_TRUE(EncodePng(1, -1, &pixel).empty());
    EXPECT_TRUE(EncodePng(1, 1, nullptr).empty());
    // A PNG signature has "PNG" in bytes 1 to 3, after its first byte.
    EXPECT_EQ(EncodePng(1, 1, &pixel).substr(1, 3), "PNG");
}

}  // namespace
