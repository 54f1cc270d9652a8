// The bytes of the resources a published executable carries: string blocks holding one
// text as string 1, and icon groups built from an icon file's directory. Portable: no
// Windows headers. Pure functions, safe on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace publish {

// The 16-bit length field of a string block limits a text to this many UTF-16 units.
inline constexpr std::size_t kMaxStringUnits = 0xFFFF;

// A string block whose string 0 is empty and whose string 1 is `text`; the data ends
// after string 1. Nothing when the text is longer than kMaxStringUnits.
std::optional<std::string> MakeStringBlock(std::wstring_view text);

// String 1 of a block made as above. Empty when the data is too short to hold the
// length field or the text it announces.
std::wstring ReadStringBlock(std::string_view data);

inline constexpr std::size_t kIconHeaderSize = 6;
inline constexpr std::size_t kIconEntrySize = 16;
inline constexpr std::size_t kIconGroupEntrySize = 14;

struct IconImage {
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    std::uint8_t colorCount = 0;
    std::uint8_t reserved = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t size = 0;    // bytes of the image
    std::uint32_t offset = 0;  // from the start of the icon file
};

struct IconDirectory {
    std::uint16_t reserved = 0;
    std::uint16_t type = 0;
    std::vector<IconImage> images;
};

// The size of the header and directory that the 6-byte `header` announces; nothing
// unless it is an icon file's (type 1) and the directory fits in `fileSize` bytes.
std::optional<std::size_t> IconDirectorySize(std::string_view header, std::uint64_t fileSize);

// The header and directory (IconDirectorySize bytes); nothing unless every image is
// non-empty and lies inside the file.
std::optional<IconDirectory> ParseIconDirectory(std::string_view bytes, std::uint64_t fileSize);

// The group resource for the images: header words copied, image i named i + 1.
std::string MakeIconGroup(const IconDirectory& directory);

}  // namespace publish
