// Off-screen surfaces and their PNG screenshots.
#include "toolkit/render/RenderSurface_win.h"

#include <algorithm>
#include <vector>

#include "base/FileWrite.h"
#include "toolkit/render/ImageDecode.h"
#include "toolkit/render/ImagePngWriter.h"

namespace DuiLib {

// Fails with null when the DIB or the memory DC cannot be made; the DC is compatible with the
// screen, and the DIB's bits are used directly.
std::unique_ptr<CRenderSurface> CRenderSurface::Create(int width, int height) {
    TDibSection dib = CreateDibSection(width, height);
    if (!dib.bits) return nullptr;
    ScopedMemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc.IsValid()) return nullptr;
    // Zeroes every pixel, so a new surface is transparent black whatever the DIB held.
    std::fill_n(dib.bits, static_cast<size_t>(width) * height, 0u);
    return std::unique_ptr<CRenderSurface>(new CRenderSurface(std::move(dc), std::move(dib), width, height));
}

CRenderSurface::CRenderSurface(ScopedMemoryDc dc, TDibSection dib, int width, int height)
    : dc_(std::move(dc)),
      bitmap_(std::move(dib.bitmap)),
      bits_(dib.bits),
      previousBitmap_(SelectObject(dc_.Get(), bitmap_.Get())),
      width_(width),
      height_(height) {}

// Puts the DC's previous bitmap back first, so bitmap_ is no longer selected when it is deleted.
CRenderSurface::~CRenderSurface() { SelectObject(dc_.Get(), previousBitmap_); }

uint32_t CRenderSurface::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Flushes batched GDI drawing so the bits hold it before they are read.
    GdiFlush();
    return bits_[static_cast<size_t>(y) * width_ + x];
}

void CRenderSurface::Fill(uint32_t premultiplied) {
    GdiFlush();
    std::fill_n(bits_, static_cast<size_t>(width_) * height_, premultiplied);
}

std::string CRenderSurface::EncodePng(bool opaque) const {
    GdiFlush();
    std::vector<uint32_t> straight(bits_, bits_ + static_cast<size_t>(width_) * height_);
    // Opaque keeps the colour channels as stored and only sets alpha to 255; otherwise pixels are
    // converted to straight alpha for the PNG.
    for (uint32_t& pixel : straight) pixel = opaque ? (pixel | 0xFF000000u) : UnpremultiplyColor(pixel);
    return DuiLib::EncodePng(width_, height_, straight.data());
}

bool CRenderSurface::SavePng(const std::wstring& path, bool opaque) const {
    const std::string png = EncodePng(opaque);
    // An empty encoding (size not positive or too large) writes nothing and returns false.
    return !png.empty() && base::ReplaceFileContent(path, png);
}

}  // namespace DuiLib
