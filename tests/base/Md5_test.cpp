// MD5 against published and independently computed digests, fed whole and in pieces.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/Md5.h"

namespace {

// Each row pairs an input with its expected lowercase hex digest; the note and the input length go
// into the trace so that a failing row can be told apart from the others.
struct DigestCase {
    std::string input;
    const char* expected;
    const char* note;
};

std::string Repeat(char c, size_t count) { return std::string(count, c); }

// The runs of 'a' probe the padding: n bytes, one marker byte and an 8-byte length fit in one
// 64-byte block only while n is 55 or less (55 + 1 + 8 = 64), so 56 bytes (56 + 1 + 8 = 65) need a
// second block, and 119 and 120 repeat the same edge in the second block.
const DigestCase kDigests[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e", "RFC 1321 suite"},
    {"a", "0cc175b9c0f1b6a831c399e269772661", "RFC 1321 suite"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72", "RFC 1321 suite"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0", "RFC 1321 suite"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b", "RFC 1321 suite"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f",
     "RFC 1321 suite"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a", "RFC 1321 suite"},
    {Repeat('a', 55), "ef1772b6dff9a122358552954ad0df65", "longest input padded within one block"},
    {Repeat('a', 56), "3b0c8ac703f828b04c6c197006d17218", "length no longer fits: padding spills"},
    {Repeat('a', 63), "b06521f39153d618550606be297466d5", "one byte short of a block"},
    {Repeat('a', 64), "014842d480b571495a4a0363793f7367", "exactly one block"},
    {Repeat('a', 65), "c743a45e0d2e6a95cb859adae0248435", "one byte into the second block"},
    {Repeat('a', 119), "8a7bd0732ed6a28ce75f6dabc90e1613", "second block, padding fits"},
    {Repeat('a', 120), "5f61c0ccad4cac44c75ff505e1f1e537", "second block, padding spills"},
    {Repeat('a', 128), "e510683b3f5ffe4093d021808bc6ff70", "exactly two blocks"},
};

// Feeds the input in random pieces, each from zero bytes up to all that is left, so empty Update
// calls and a single whole-input call can both occur; empty input makes no Update call at all.
std::string DigestInPieces(const std::string& input, std::mt19937& random) {
    base::MD5 digest;
    for (size_t pos = 0; pos < input.size();) {
        // A piece of zero leaves pos where it is, so the loop keeps drawing until the remaining
        // bytes are used up.
        const size_t piece = std::uniform_int_distribution<size_t>(0, input.size() - pos)(random);
        digest.Update(input.data() + pos, piece);
        pos += piece;
    }
    return digest.ToString();
}

TEST(Md5, MatchesKnownDigestsFedAtOnce) {
    for (const DigestCase& row : kDigests) {
        SCOPED_TRACE(row.note + (" / length " + std::to_string(row.input.size())));
        base::MD5 digest;
        digest.Update(row.input.data(), row.input.size());
        EXPECT_EQ(digest.ToString(), row.expected);
    }
}

TEST(Md5, SplitPointsDoNotChangeTheDigest) {
    // A fixed seed gives the same split points on every run, so a failure repeats exactly.
    std::mt19937 random(20240611);
    for (const DigestCase& row : kDigests) {
        SCOPED_TRACE(row.note + (" / length " + std::to_string(row.input.size())));
        for (int round = 0; round < 20; ++round) EXPECT_EQ(DigestInPieces(row.input, random), row.expected);
    }
}

// The first piece ends just before, at or just after the 56-byte padding edge and the 64-byte
// block edge, and the total is always 128 bytes, so every case must give the digest of the
// 128-byte row.
TEST(Md5, PiecesEndingOnBlockBoundaries) {
    const std::string input = Repeat('a', 128);
    for (const size_t first : {size_t{55}, size_t{56}, size_t{64}, size_t{65}}) {
        SCOPED_TRACE("first piece " + std::to_string(first));
        base::MD5 digest;
        digest.Update(input.data(), first);
        // An empty Update exactly at a boundary must change nothing.
        digest.Update(input.data() + first, 0);
        digest.Update(input.data() + first, input.size() - first);
        EXPECT_EQ(digest.ToString(), "e510683b3f5ffe4093d021808bc6ff70");
    }
}

// Asking for the string a second time after the digest is finished must return the same text.
TEST(Md5, ToStringIsStableOnceFinished) {
    base::MD5 digest;
    digest.Update("abc", 3);
    const std::string first = digest.ToString();
    EXPECT_EQ(digest.ToString(), first);
    EXPECT_EQ(first, "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
