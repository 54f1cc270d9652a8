// Byte strings and icon files for the publisher tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace tests {

inline std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes.push_back(static_cast<char>(value));
    return bytes;
}

// An icon file's header and directory of type `type`: image i (from 0) is 16(i+1)
// pixels square, 32 bits, `sizes[i]` bytes, the images placed one after another behind
// the directory.
inline std::string IconHead(int type, const std::vector<std::uint32_t>& sizes) {
    std::string head = Bytes({0, 0, type, 0, static_cast<int>(sizes.size()), 0});
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * sizes.size());
    int n = 0;
    for (std::uint32_t size : sizes) {
        ++n;
        head += Bytes({16 * n, 16 * n, 0, 0, 1, 0, 32, 0});
        for (int i = 0; i < 4; ++i) head.push_back(static_cast<char>((size >> (8 * i)) & 0xFF));
        for (int i = 0; i < 4; ++i) head.push_back(static_cast<char>((offset >> (8 * i)) & 0xFF));
        offset += size;
    }
    return head;
}

// A whole icon file: the head above, then image i filled with the byte 'A' + i.
inline std::string IconFile(const std::vector<std::uint32_t>& sizes) {
    std::string file = IconHead(1, sizes);
    char fill = 'A';
    for (std::uint32_t size : sizes) file += std::string(size, fill++);
    return file;
}

}  // namespace tests
