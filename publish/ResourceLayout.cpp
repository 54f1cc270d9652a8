// String blocks and icon groups as little-endian bytes.
#include "publish/ResourceLayout.h"

namespace publish {
namespace {

// Only the low 16 bits are written, low byte first: 0x1234 becomes the bytes 34 12.
void PutU16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// The low word is written first, which keeps the whole value little-endian.
void PutU32(std::string& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// The cast to an unsigned byte keeps a char with its high bit set from sign-extending when it is
// shifted and or-ed into a wider value.
std::uint8_t GetU8(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

std::uint16_t GetU16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(GetU8(bytes, at) | (GetU8(bytes, at + 1) << 8));
}

std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
    return GetU16(bytes, at) | (static_cast<std::uint32_t>(GetU16(bytes, at + 2)) << 16);
}

constexpr std::uint16_t kIconFileType = 1;

// The caller passes exactly kIconEntrySize bytes. The fields sit at offsets 0 to 3 (bytes), 4 and
// 6 (words), and 8 and 12 (double words).
IconImage ReadIconEntry(std::string_view entry) {
    IconImage image;
    image.width = GetU8(entry, 0);
    image.height = GetU8(entry, 1);
    image.colorCount = GetU8(entry, 2);
    image.reserved = GetU8(entry, 3);
    image.planes = GetU16(entry, 4);
    image.bitCount = GetU16(entry, 6);
    image.size = GetU32(entry, 8);
    image.offset = GetU32(entry, 12);
    return image;
}

bool LiesInside(const IconImage& image, std::uint64_t fileSize) {
    // The sum is taken in 64 bits, so an offset of 0xFFFFFFF0 with a size of 0x20 cannot wrap to
    // 0x10 and pass the check.
    return image.size != 0 && std::uint64_t{image.offset} + image.size <= fileSize;
}

}  // namespace

std::optional<std::string> MakeStringBlock(std::wstring_view text) {
    if (text.size() > kMaxStringUnits) return std::nullopt;
    std::string block;
    block.reserve(4 + 2 * text.size());
    // The first word is string 0's length (zero), and the second is string 1's length, followed by
    // its units. "ab" gives 00 00 02 00 61 00 62 00, which is 4 + 2·2 bytes.
    PutU16(block, 0);
    PutU16(block, static_cast<std::uint32_t>(text.size()));
    for (const wchar_t unit : text) PutU16(block, static_cast<std::uint16_t>(unit));
    return block;
}

std::wstring ReadStringBlock(std::string_view data) {
    if (data.size() < 4) return std::wstring();
    // Skipping the first word assumes string 0 is empty, as MakeStringBlock writes it.
    const std::size_t units = GetU16(data, 2);
    if (4 + 2 * units > data.size()) return std::wstring();
    std::wstring text(units, L'\0');
    for (std::size_t i = 0; i < units; ++i) text[i] = static_cast<wchar_t>(GetU16(data, 4 + 2 * i));
    return text;
}

std::optional<std::size_t> IconDirectorySize(std::string_view header, std::uint64_t fileSize) {
    if (header.size() < kIconHeaderSize || GetU16(header, 2) != kIconFileType) return std::nullopt;
    // The image count is read from offset 4. Three images give 6 + 16·3 = 54 bytes.
    const std::size_t size = kIconHeaderSize + kIconEntrySize * GetU16(header, 4);
    if (size > fileSize) return std::nullopt;
    return size;
}

std::optional<IconDirectory> ParseIconDirectory(std::string_view bytes, std::uint64_t fileSize) {
    const auto size = IconDirectorySize(bytes, fileSize);
    // The bytes must hold the whole directory for the substr calls below to return full 16-byte
    // entries.
    if (!size || bytes.size() < *size) return std::nullopt;
    IconDirectory directory;
    directory.reserved = GetU16(bytes, 0);
    directory.type = GetU16(bytes, 2);
    const std::size_t count = GetU16(bytes, 4);
    for (std::size_t i = 0; i < count; ++i) {
        const IconImage image = ReadIconEntry(bytes.substr(kIconHeaderSize + kIconEntrySize * i, kIconEntrySize));
        // A single empty or out-of-file image rejects the whole directory.
        if (!LiesInside(image, fileSize)) return std::nullopt;
        directory.images.push_back(image);
    }
    return directory;
}

std::string MakeIconGroup(const IconDirectory& directory) {
    std::string group;
    PutU16(group, directory.reserved);
    PutU16(group, directory.type);
    PutU16(group, static_cast<std::uint32_t>(directory.images.size()));
    // Each group entry is kIconGroupEntrySize bytes: the icon file's 4-byte offset is replaced by
    // a 2-byte id. Two images give 6 + 2·14 = 34 bytes.
    std::uint32_t id = 1;
    for (const IconImage& image : directory.images) {
        group.push_back(static_cast<char>(image.width));
        group.push_back(static_cast<char>(image.height));
        group.push_back(static_cast<char>(image.colorCount));
        group.push_back(static_cast<char>(image.reserved));
        PutU16(group, image.planes);
        PutU16(group, image.bitCount);
        PutU32(group, image.size);
        PutU16(group, id++);
    }
    return group;
}

}  // namespace publish
