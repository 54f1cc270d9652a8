// Decoded pixels into DIB sections.
#include "toolkit/render/ImageInfo_win.h"

#include <algorithm>

#include "toolkit/render/ImageDecode.h"

namespace DuiLib {

TDibSection CreateDibSection(int width, int height) {
    // A negative height in the header makes the rows top-down, matching TDecodedImage's row order.
    if (width <= 0 || height <= 0) return {};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    ScopedGdiObject bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // On failure an empty TDibSection is returned with a null bits pointer, which callers test.
    if (!bitmap.IsValid() || !bits) return {};
    return TDibSection{std::move(bitmap), static_cast<uint32_t*>(bits)};
}

TImageInfo::TImageInfo(ScopedGdiObject bitmap, uint32_t* bits, int width, int height, bool hasAlpha)
    : bitmap_(std::move(bitmap)), bits_(bits), width_(width), height_(height), hasAlpha_(hasAlpha) {}

std::unique_ptr<TImageInfo> TImageInfo::Create(const TDecodedImage& image) {
    const size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    // Rejects images whose pixel vector does not hold exactly width * height entries, since the
    // copy below writes that many entries into the DIB.
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != count) return nullptr;
    TDibSection dib = CreateDibSection(image.width, image.height);
    if (!dib.bits) return nullptr;
    // The pixels are copied unchanged: the decoded layout and this DIB both hold premultiplied
    // 0xAARRGGBB rows from the top.
    std::copy(image.pixels.begin(), image.pixels.end(), dib.bits);
    GdiFlush();
    return std::unique_ptr<TImageInfo>(
        new TImageInfo(std::move(dib.bitmap), dib.bits, image.width, image.height, image.hasAlpha));
}

std::unique_ptr<TImageInfo> TImageInfo::Load(std::string_view bytes, std::optional<uint32_t> mask) {
    const std::optional<TDecodedImage> image = DecodeImage(bytes, mask);
    // Both a decoding failure and a DIB failure give null.
    return image ? Create(*image) : nullptr;
}

}  // namespace DuiLib
