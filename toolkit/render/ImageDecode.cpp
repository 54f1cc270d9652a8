// Image bytes to premultiplied pixels through stb_image.
#include "toolkit/render/ImageDecode.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <stb_image.h>

namespace DuiLib {
namespace {

// Compares only red, green and blue, so the mask's alpha byte does not matter.
constexpr uint32_t kRgbMask = 0x00FFFFFF;

uint32_t Channel(uint32_t value, int shift) { return (value >> shift) & 0xFF; }

// value * alpha / 255, rounded.
uint32_t ScaleChannel(uint32_t value, uint32_t alpha) {
    // A rounded division by 255 without a divide: value 255 with alpha 128 gives (32768 + 128) >>
    // 8 = 128, and alpha 255 keeps 255.
    const uint32_t product = value * alpha + 128;
    return (product + (product >> 8)) >> 8;
}

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

uint32_t StraightFromRgba(const stbi_uc* rgba) {
    return (uint32_t{rgba[3]} << 24) | (uint32_t{rgba[0]} << 16) | (uint32_t{rgba[1]} << 8) | rgba[2];
}

}  // namespace

uint32_t PremultiplyColor(uint32_t argb) {
    const uint32_t alpha = Channel(argb, 24);
    // Opaque pixels are returned unchanged, skipping the arithmetic for the common case.
    if (alpha == 255) return argb;
    return (alpha << 24) | (ScaleChannel(Channel(argb, 16), alpha) << 16) |
           (ScaleChannel(Channel(argb, 8), alpha) << 8) | ScaleChannel(Channel(argb, 0), alpha);
}

uint32_t UnpremultiplyColor(uint32_t premultiplied) {
    const uint32_t alpha = Channel(premultiplied, 24);
    if (alpha == 255) return premultiplied;
    // A fully transparent pixel holds no colour to recover, so it becomes 0; the other channels
    // are clamped to 255.
    if (alpha == 0) return 0;
    auto undo = [alpha](uint32_t value) { return std::min<uint32_t>(255, (value * 255 + alpha / 2) / alpha); };
    return (alpha << 24) | (undo(Channel(premultiplied, 16)) << 16) | (undo(Channel(premultiplied, 8)) << 8) |
           undo(Channel(premultiplied, 0));
}

std::optional<TDecodedImage> DecodeImage(std::string_view bytes, std::optional<uint32_t> mask) {
    // stb_image takes an int length, so inputs longer than INT_MAX are rejected before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for 4 channels makes stb_image return RGBA bytes whatever the file holds; the
    // unique_ptr frees that buffer on every return path.
    std::unique_ptr<stbi_uc, StbFree> rgba(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                                 static_cast<int>(bytes.size()), &width, &height,
                                                                 &channels, 4));
    if (!rgba || width <= 0 || height <= 0) return std::nullopt;

    TDecodedImage image;
    image.width = width;
    image.height = height;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    image.pixels.resize(count);
    for (size_t i = 0; i < count; ++i) {
        uint32_t pixel = StraightFromRgba(rgba.get() + i * 4);
        // Masked pixels become all zero before the alpha test, so masking alone sets hasAlpha.
        if (mask && (pixel & kRgbMask) == (*mask & kRgbMask)) pixel = 0;
        if ((pixel >> 24) != 255) image.hasAlpha = true;
        image.pixels[i] = PremultiplyColor(pixel);
    }
    return image;
}

}  // namespace DuiLib
