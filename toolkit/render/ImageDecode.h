// Decoding image bytes (PNG, JPEG, BMP, GIF first frame) into premultiplied 32-bit pixels.
// Portable: no Windows headers. Thread-safe: no shared state.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace DuiLib {

// Pixels row by row from the top, each 0xAARRGGBB with red, green and blue premultiplied by
// alpha: the memory layout of a top-down 32-bit DIB section on a little-endian machine.
struct TDecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // width * height entries
    bool hasAlpha = false;         // some pixel is not fully opaque (after masking)
};

// Decodes `bytes`. When `mask` is given, every pixel whose red, green and blue equal the mask's
// becomes fully transparent (the mask's alpha byte is not compared, so "#FF00FF" and
// "#FFFF00FF" both mean magenta). Returns nothing for bytes that are no decodable image.
std::optional<TDecodedImage> DecodeImage(std::string_view bytes, std::optional<uint32_t> mask = std::nullopt);

// Premultiplies a straight 0xAARRGGBB colour.
uint32_t PremultiplyColor(uint32_t argb);

// Undoes PremultiplyColor (rounded); fully transparent pixels become 0.
uint32_t UnpremultiplyColor(uint32_t premultiplied);

}  // namespace DuiLib
