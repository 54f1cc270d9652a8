// PNG file = signature, IHDR, one IDAT with the deflated filtered rows, IEND.
#include "toolkit/render/ImagePngWriter.h"

#include <climits>
#include <string_view>

#include <zlib.h>

namespace DuiLib {
namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
// 8192 * (8192 * 4 + 1) is about 268 million raw bytes, which fits the uLong sizes zlib takes.
constexpr int kMaxSide = 8192;  // keeps the raw row buffer well inside 32-bit sizes

void AppendUint32(std::string& out, uint32_t value) {
    // Writes big-endian, as PNG requires: 13 becomes 00 00 00 0D.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
    AppendUint32(out, static_cast<uint32_t>(data.size()));
    const size_t typeStart = out.size();
    out.append(type);
    out.append(data);
    const auto* crcStart = reinterpret_cast<const Bytef*>(out.data() + typeStart);
    // The length counts only the data, while the CRC covers the chunk type and the data, computed
    // over the bytes just appended.
    AppendUint32(out, static_cast<uint32_t>(crc32(0, crcStart, static_cast<uInt>(out.size() - typeStart))));
}

std::string HeaderData(int width, int height) {
    std::string header;
    AppendUint32(header, static_cast<uint32_t>(width));
    AppendUint32(header, static_cast<uint32_t>(height));
    // With the width and height this makes the 13-byte IHDR body.
    header.append("\x08\x06\x00\x00\x00", 5);  // 8 bits per channel, RGBA, deflate, no filter method, no interlace
    return header;
}

// Each row: filter type 0 (none), then R, G, B, A per pixel.
std::string RawRows(int width, int height, const uint32_t* pixels) {
    std::string raw;
    raw.reserve(static_cast<size_t>(height) * (static_cast<size_t>(width) * 4 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = pixels[static_cast<size_t>(y) * width + x];
            // Shifts 16, 8, 0 and 24 emit red, green, blue and alpha from a 0xAARRGGBB pixel.
            for (int shift : {16, 8, 0, 24}) raw.push_back(static_cast<char>((pixel >> shift) & 0xFF));
        }
    }
    return raw;
}

std::string Deflate(const std::string& raw) {
    // compressBound gives the worst-case output size, so one compress2 call suffices; compress2
    // writes the zlib-wrapped stream that IDAT holds.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
        return {};
    packed.resize(size);
    return packed;
}

}  // namespace

std::string EncodePng(int width, int height, const uint32_t* pixels) {
    // Returns an empty string for bad sizes, null pixels or a compression failure, so callers test
    // for empty.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || !pixels) return {};
    const std::string packed = Deflate(RawRows(width, height, pixels));
    if (packed.empty()) return {};
    std::string png(kSignature);
    AppendChunk(png, "IHDR", HeaderData(width, height));
    AppendChunk(png, "IDAT", packed);
    // IEND carries no data, only its length, type and CRC.
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace DuiLib
