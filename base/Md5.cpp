// MD5 as RFC 1321 gives it: 64-byte blocks, four rounds of sixteen steps.
#include "base/Md5.h"

#include <algorithm>
#include <cstring>

namespace base {
namespace {

// Per-step left rotations, four per round.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// floor(abs(sin(i + 1)) * 2^32), the RFC's table T.
constexpr uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Bits is always one of the kShifts values (4 to 23), so neither shift reaches 32.
uint32_t RotateLeft(uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

// MD5 reads its message words little-endian whatever the host's byte order.
uint32_t LoadLittleEndian(const uint8_t* bytes) {
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

void StoreLittleEndian(uint32_t value, uint8_t* bytes) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

// What one step adds: its round's function of b, c and d, and which message word it reads.
struct StepInput {
    uint32_t mixed;
    int word;
};

// Word orders per round: in order, then (5i+1)%16, (3i+5)%16 and 7i%16. The global step works
// because 16 times each factor is 0 mod 16: step 16 reads word 1, step 32 word 5, step 48 word 0.
StepInput Mix(int step, uint32_t b, uint32_t c, uint32_t d) {
    switch (step / 16) {
    case 0: return {(b & c) | (~b & d), step};
    case 1: return {(b & d) | (c & ~d), (5 * step + 1) % 16};
    case 2: return {b ^ c ^ d, (3 * step + 5) % 16};
    default: return {c ^ (b | ~d), (7 * step) % 16};
    }
}

}  // namespace

// The four initial chaining words MD5 defines.
MD5::MD5() : state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476} {}

void MD5::Transform(const uint8_t block[64]) {
    uint32_t words[16];
    for (int i = 0; i < 16; ++i) words[i] = LoadLittleEndian(block + 4 * i);
    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    // Instead of naming registers per step, each step shifts them: a takes d, d takes c, c takes
    // b, and b gains the rotated sum.
    for (int step = 0; step < 64; ++step) {
        const StepInput input = Mix(step, b, c, d);
        const uint32_t sum = a + input.mixed + kSines[step] + words[input.word];
        const uint32_t rotated = RotateLeft(sum, kShifts[step / 16][step % 4]);
        a = d;
        d = c;
        c = b;
        b += rotated;
    }
    // Adding the block's result to the previous state chains the blocks together.
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

void MD5::Update(const void* data, size_t length) {
    if (finished_) return;
    auto bytes = static_cast<const uint8_t*>(data);
    // Computed before bitCount_ grows: the bytes already waiting in buffer_, e.g. 6 after 70 bytes
    // in all.
    size_t used = static_cast<size_t>(bitCount_ / 8 % 64);
    bitCount_ += static_cast<uint64_t>(length) * 8;
    while (length > 0) {
        const size_t take = std::min(length, 64 - used);
        std::memcpy(buffer_ + used, bytes, take);
        bytes += take;
        length -= take;
        used += take;
        // A partial block stays in buffer_ for the next call; only a full 64 bytes triggers
        // Transform.
        if (used < 64) break;
        Transform(buffer_);
        used = 0;
    }
}

void MD5::Finish() {
    uint8_t lengthBytes[8];
    // The length is captured first because the two Update calls below add the padding to bitCount_
    // too.
    for (int i = 0; i < 8; ++i) lengthBytes[i] = static_cast<uint8_t>(bitCount_ >> (8 * i));
    // A 0x80 byte, then zeros until 8 bytes short of a block end, then the bit length.
    static constexpr uint8_t kPadding[64] = {0x80};
    const size_t used = static_cast<size_t>(bitCount_ / 8 % 64);
    // The pad brings used to 56 modulo 64: used 10 gives 46 bytes, used 60 gives 60 (reaching
    // 120), used 55 gives 1, so the 0x80 byte is always written.
    Update(kPadding, used < 56 ? 56 - used : 120 - used);
    Update(lengthBytes, sizeof lengthBytes);
    for (int i = 0; i < 4; ++i) StoreLittleEndian(state_[i], digest_ + 4 * i);
    // Set only now: Update ignores input once finished_, so it must stay false through the padding
    // calls.
    finished_ = true;
}

std::string MD5::ToString() {
    if (!finished_) Finish();
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string text;
    // Each byte becomes two digits, high nibble first: 0xd4 gives "d4".
    for (uint8_t byte : digest_) {
        text.push_back(kHexDigits[byte >> 4]);
        text.push_back(kHexDigits[byte & 0x0F]);
    }
    return text;
}

}  // namespace base
