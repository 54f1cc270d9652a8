// Helpers shared by the render tests: images from pixel tables and tolerant pixel comparison.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "toolkit/render/ImageDecode.h"
#include "toolkit/render/ImageInfo_win.h"

namespace tests {

// An image of `width` x `height` straight 0xAARRGGBB pixels (premultiplied here).
inline std::unique_ptr<DuiLib::TImageInfo> MakeImage(int width, int height, const std::vector<uint32_t>& pixels) {
    DuiLib::TDecodedImage image;
    image.width = width;
    image.height = height;
    for (uint32_t pixel : pixels) {
        image.pixels.push_back(DuiLib::PremultiplyColor(pixel));
        if ((pixel >> 24) != 255) image.hasAlpha = true;
    }
    return DuiLib::TImageInfo::Create(image);
}

// Blending rounds differently on different systems: every channel within `tolerance`.
inline bool NearColor(uint32_t actual, uint32_t expected, int tolerance = 2) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int b = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance) return false;
    }
    return true;
}

}  // namespace tests
