// A minimal PNG encoder (8-bit RGBA, no interlacing) for debugging screenshots and tests.
// Portable: no Windows headers. Thread-safe: no shared state.
#pragma once
#include <cstdint>
#include <string>

namespace DuiLib {

// Encodes `width` x `height` straight (not premultiplied) 0xAARRGGBB pixels, rows from the top.
// Returns the PNG file bytes, or an empty string when the size is not positive or too large.
std::string EncodePng(int width, int height, const uint32_t* pixels);

}  // namespace DuiLib
