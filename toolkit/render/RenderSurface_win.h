// An off-screen drawing surface: a memory DC with a 32-bit premultiplied top-down DIB selected.
// Tests, the layout rendering tool and double-buffered painting draw into it and read pixels back.
// Owned by its creator; use it on one thread at a time.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/render/ImageInfo_win.h"
#include "toolkit/render/RenderGdi_win.h"

namespace DuiLib {

class CRenderSurface {
public:
    // A surface of the given size, every pixel 0 (transparent black); nothing on failure.
    static std::unique_ptr<CRenderSurface> Create(int width, int height);

    CRenderSurface(const CRenderSurface&) = delete;
    CRenderSurface& operator=(const CRenderSurface&) = delete;
    ~CRenderSurface();

    HDC GetDC() const { return dc_.Get(); }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }

    // Premultiplied 0xAARRGGBB at (x, y); 0 outside the surface. Flushes pending GDI drawing.
    uint32_t GetPixel(int x, int y) const;
    // Sets every pixel to one premultiplied value.
    void Fill(uint32_t premultiplied);
    // The pixels, rows from the top; valid while the surface lives. Call GdiFlush before reading.
    uint32_t* GetBits() const { return bits_; }

    // The PNG bytes of the surface (straight alpha). With `opaque`, alpha is forced to 255:
    // GDI text and lines leave alpha 0, so screenshots of plain GDI drawing are taken opaque.
    std::string EncodePng(bool opaque) const;
    // Writes EncodePng(opaque) to a file; false when it cannot be written.
    bool SavePng(const std::wstring& path, bool opaque = true) const;

private:
    CRenderSurface(ScopedMemoryDc dc, TDibSection dib, int width, int height);

    ScopedMemoryDc dc_;
    ScopedGdiObject bitmap_;
    uint32_t* bits_;  // owned by bitmap_
    HGDIOBJ previousBitmap_;
    int width_;
    int height_;
};

}  // namespace DuiLib
