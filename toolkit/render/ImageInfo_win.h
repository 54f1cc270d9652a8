// A decoded image held as a 32-bit premultiplied top-down DIB section, ready for drawing.
// Owned by whoever caches it (the paint manager's image table); usable on any thread, but a
// GDI bitmap can be selected into one DC at a time, so draw from the thread that owns the cache.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "toolkit/render/RenderGdi_win.h"

namespace DuiLib {

struct TDecodedImage;

class TImageInfo {
public:
    // A DIB section with the decoded pixels; nothing when the system cannot create it.
    static std::unique_ptr<TImageInfo> Create(const TDecodedImage& image);

    // Decodes `bytes` (see DecodeImage: `mask` pixels become transparent) and creates the DIB.
    static std::unique_ptr<TImageInfo> Load(std::string_view bytes, std::optional<uint32_t> mask = std::nullopt);

    TImageInfo(const TImageInfo&) = delete;
    TImageInfo& operator=(const TImageInfo&) = delete;

    HBITMAP GetBitmap() const { return static_cast<HBITMAP>(bitmap_.Get()); }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    bool HasAlpha() const { return hasAlpha_; }
    // The premultiplied 0xAARRGGBB pixels, rows from the top; valid while this object lives.
    const uint32_t* GetPixels() const { return bits_; }

private:
    TImageInfo(ScopedGdiObject bitmap, uint32_t* bits, int width, int height, bool hasAlpha);

    ScopedGdiObject bitmap_;
    uint32_t* bits_;  // owned by bitmap_
    int width_;
    int height_;
    bool hasAlpha_;
};

// A top-down 32-bit DIB section of the given size with its pixel pointer; null bitmap on failure.
struct TDibSection {
    ScopedGdiObject bitmap{nullptr};
    uint32_t* bits = nullptr;
};
TDibSection CreateDibSection(int width, int height);

}  // namespace DuiLib
