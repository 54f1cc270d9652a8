// The MD5 message digest (RFC 1321). Used to name cache files after a text; it is
// not a security measure. A value class without heap memory; one object per thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace base {

class MD5 {
public:
    MD5();

    // Feeds `length` bytes. Bytes fed after the digest has been read are ignored.
    void Update(const void* data, size_t length);

    // Finishes the digest on the first call and returns it as 32 lower-case hex
    // digits, digest byte order, high nibble first. Later calls return the same text.
    std::string ToString();

private:
    void Finish();
    void Transform(const uint8_t block[64]);

    uint32_t state_[4];
    uint64_t bitCount_ = 0;  // message length so far, in bits (modulo 2^64)
    uint8_t buffer_[64] = {};  // the partial block: bitCount_ / 8 % 64 bytes are in use
    uint8_t digest_[16] = {};
    bool finished_ = false;
};

}  // namespace base
