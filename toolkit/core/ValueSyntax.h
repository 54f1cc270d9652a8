// The value forms of layout attributes: booleans, integers, sizes, rectangles, colours,
// attribute lists and image descriptions. Parsing never fails: malformed text reads as the
// documented fallback, because layouts are user input.
// Portable: no Windows headers. Pure functions, safe on any thread.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "toolkit/render/ImageDescription.h"

namespace DuiLib {

struct UISize {
    int cx = 0;
    int cy = 0;
    bool operator==(const UISize& other) const { return cx == other.cx && cy == other.cy; }
};

// Blanks in layouts: every character with a code of 32 or less.
inline bool IsLayoutBlank(wchar_t c) { return c <= L' '; }

// Exactly "true" (lower case) is true; every other text is false.
bool ParseBool(std::wstring_view text);

// A leading decimal number: blanks, an optional sign, digits. No digits give 0; values
// beyond the int range are clamped to it.
int ParseInt(std::wstring_view text);

// Two decimal integers (width, height), each number as ParseInt reads it, separated by one
// character of any kind (conventionally ","). A missing number counts as 0.
UISize ParseSize(std::wstring_view text);

// Four decimal integers (left, top, right, bottom) as for ParseSize; numbers missing at the
// end, or left empty between separators ("1,,3,4"), count as 0.
UIRect ParseRect(std::wstring_view text);

// A colour 0xAARRGGBB: leading blanks, an optional "#", hexadecimal digits read as one
// number ("#FF386382"; "#386382" has alpha 0 and so is not painted). No digits give 0;
// more than 32 bits give 0xFFFFFFFF.
uint32_t ParseColour(std::wstring_view text);

// Reads an attribute list: name="value" pairs separated by exactly one blank. The name runs
// to "=", a double quote must follow at once, the value runs to the next double quote.
// Reading stops at the first pair that breaks this (a second blank between pairs breaks it
// too); pairs before it are read. The views
// point into the list given to the constructor, which must outlive the reader.
//
//   AttributeListReader reader(list);
//   std::wstring_view name, value;
//   while (reader.Next(name, value)) control.SetAttribute(name, value);
class AttributeListReader {
public:
    explicit AttributeListReader(std::wstring_view list) : list_(list) {}

    // The next well-formed pair; false when the list ends or the next pair is malformed.
    bool Next(std::wstring_view& name, std::wstring_view& value);

private:
    std::wstring_view list_;
    size_t pos_ = 0;
    bool stopped_ = false;
};

// Parses an image description: a bare image name, or key='value' pairs separated by blanks
// (keys file, res, restype, dest, source, corner, mask, fade, hole, xtiled, ytiled; unknown
// keys and empty values are ignored; reading stops at the first malformed pair). Each
// "file" or "res" after the first starts another image, drawn over the ones before it with
// its own keys; keys before the first name belong to the first image. Images without a name
// are dropped, so an empty text gives none. hasDest and hasSource are set only for a
// rectangle that is not all zero ("all zero" means the whole control or image); fade is
// clamped to 0-255.
std::vector<TImageDescription> ParseImageDescription(std::wstring_view text);

}  // namespace DuiLib
