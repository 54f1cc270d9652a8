// An image description as layouts write it ("name.png" or "file='a.png' dest='0,0,16,16' ..."),
// parsed into its parts. The parser and the renderer share this structure.
#pragma once
#include <cstdint>

#include "toolkit/UIString.h"

namespace DuiLib {

struct UIRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const UIRect& other) const {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};

struct TImageDescription {
    CDuiString file;          // image name: a file of the window's resource location, or a resource id
    CDuiString resType;       // "restype": the image is a module resource of that type
    bool hasDest = false;
    UIRect dest;              // where in the control, relative to its top-left corner
    bool hasSource = false;
    UIRect source;            // the part of the image to draw
    UIRect corner;            // nine-part scaling: left, top, right, bottom widths kept unscaled
    uint8_t fade = 255;       // overall opacity
    bool hole = false;        // nine-part: leave the middle out
    bool xtiled = false;      // tile horizontally instead of stretching
    bool ytiled = false;      // tile vertically instead of stretching
    bool hasMask = false;
    uint32_t mask = 0;        // 0xAARRGGBB colour drawn as transparent
};

}  // namespace DuiLib
