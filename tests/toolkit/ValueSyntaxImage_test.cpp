// Image descriptions: bare names, key='value' pairs, several images, defaults and fallbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/core/ValueSyntax.h"

namespace {

using DuiLib::TImageDescription;
using DuiLib::UIRect;

// Joins the four edges as left,top,right,bottom with commas, so {0,0,16,16} becomes "0,0,16,16",
// the form the expected strings in kImages use.
std::wstring RectText(const UIRect& r) {
    return std::to_wstring(r.left) + L',' + std::to_wstring(r.top) + L',' + std::to_wstring(r.right) + L',' +
           std::to_wstring(r.bottom);
}

// Writes lower-case hex with no leading zeros, so 0xFFFF00FF becomes "ffff00ff". The do-while runs
// at least once, so 0 still gives "0".
std::wstring Hex(uint32_t value) {
    std::wstring digits;
    do {
        digits.insert(digits.begin(), L"0123456789abcdef"[value % 16]);
        value /= 16;
    } while (value != 0);
    return digits;
}

// "file=a.png" and every field that differs from its default, in a fixed order.
std::wstring Describe(const TImageDescription& image) {
    // A default-constructed description is the baseline for corner and fade, so those two fields
    // print only when parsing changed them.
    const TImageDescription defaults;
    std::wstring out = L"file=" + image.file;
    if (!image.resType.empty()) out += L" restype=" + image.resType;
    // Dest and source print on their flags, not their values. So an all-zero rectangle that leaves
    // hasDest false prints nothing.
    if (image.hasDest) out += L" dest=" + RectText(image.dest);
    if (image.hasSource) out += L" source=" + RectText(image.source);
    if (!(image.corner == defaults.corner)) out += L" corner=" + RectText(image.corner);
    if (image.fade != defaults.fade) out += L" fade=" + std::to_wstring(image.fade);
    // Booleans print as bare words when set, and a false value prints nothing, so "ytiled='false'"
    // leaves no trace.
    if (image.hole) out += L" hole";
    if (image.xtiled) out += L" xtiled";
    if (image.ytiled) out += L" ytiled";
    // The mask prints whenever hasMask is set, even for the value 0. The "mask='#0'" row shows
    // this as "mask=0".
    if (image.hasMask) out += L" mask=" + Hex(image.mask);
    return out;
}

// expected holds one Describe string per image, in the order ParseImageDescription returns them.
// An empty vector means the text yields no image at all.
struct ImageCase {
    const wchar_t* text;
    std::vector<std::wstring> expected;
    const char* note;
};

// An unquoted value ends the reading, so "fade=10" also loses the xtiled pair after it. A second
// file key closes the current image and opens another.
const ImageCase kImages[] = {
    {L"a.png", {L"file=a.png"}, "bare name"},
    {L"skin/a b.png", {L"file=skin/a b.png"}, "bare name with a blank"},
    {L"", {}, "empty: no image"},
    {L"file='a.png'", {L"file=a.png"}, "file key"},
    {L"file='a.png' dest='0,0,16,16' mask='#FFFF00FF'", {L"file=a.png dest=0,0,16,16 mask=ffff00ff"},
     "dest and mask"},
    {L"file='btn.png' source='0,0,80,30' corner='4,4,4,4' fade='128' hole='true' xtiled='true' ytiled='false'",
     {L"file=btn.png source=0,0,80,30 corner=4,4,4,4 fade=128 hole xtiled"}, "every drawing key"},
    {L"res='130' restype='PNG'", {L"file=130 restype=PNG"}, "module resource"},
    {L"file='a.png' dest='0,0,0,0' source='0,0,0,0'", {L"file=a.png"}, "all-zero rectangles mean the whole"},
    {L"file='a.png' dest='2,3'", {L"file=a.png dest=2,3,0,0"}, "short rectangle"},
    {L"file='a.png' fade='300'", {L"file=a.png"}, "fade above 255 is 255"},
    {L"file='a.png' fade='-5'", {L"file=a.png fade=0"}, "fade below 0 is 0"},
    {L"file='a.png' hole='True' mask='#0'", {L"file=a.png mask=0"}, "booleans need lower-case true"},
    {L"file='a.png' color='red' fade='10'", {L"file=a.png fade=10"}, "unknown keys ignored"},
    {L"file='a.png' fade='' xtiled='true'", {L"file=a.png xtiled"}, "empty values ignored"},
    {L"file='a.png' fade=10 xtiled='true'", {L"file=a.png"}, "reading stops at a malformed pair"},
    {L"  file = 'a.png'   dest = '1,2,3,4' ", {L"file=a.png dest=1,2,3,4"}, "blanks around '=' and between pairs"},
    {L"dest='0,0,8,8' file='a.png'", {L"file=a.png dest=0,0,8,8"}, "keys before the name belong to the image"},
    {L"file='a.png' dest='0,0,8,8' file='b.png' source='1,1,2,2'",
     {L"file=a.png dest=0,0,8,8", L"file=b.png source=1,1,2,2"}, "a second file starts another image"},
    {L"dest='0,0,8,8' fade='9'", {}, "pairs without a name: no image"},
    {L"file='中文.png'", {L"file=中文.png"}, "name outside ASCII"},
};

TEST(ValueSyntaxImage, DescriptionsParseIntoImages) {
    for (const ImageCase& row : kImages) {
        // The row's note appears in every failure message from this iteration, which identifies
        // the failing row.
        SCOPED_TRACE(row.note);
        std::vector<std::wstring> described;
        // Each parsed image is turned into its Describe string, so one vector comparison checks
        // both the count and every field.
        for (const TImageDescription& image : DuiLib::ParseImageDescription(row.text)) {
            described.push_back(Describe(image));
        }
        EXPECT_EQ(described, row.expected);
    }
}

}  // namespace
