// The character classes: one sorted table of Unicode blocks.
#include "base/CharacterClasses.h"

#include <algorithm>
#include <iterator>

namespace base {
namespace {

// One block of code points, first and last both inclusive, all sharing one kind and one script.
struct CharacterRange {
    char32_t first;
    char32_t last;
    Kind kind;
    Script script;
};

// Sorted; a character in no range is Rare.
constexpr CharacterRange kRanges[] = {
    {0x00A0, 0x00BF, Kind::Symbol, Script::None},
    {0x00C0, 0x00D6, Kind::Letter, Script::Latin},
    {0x00D7, 0x00D7, Kind::Symbol, Script::None},
    {0x00D8, 0x00F6, Kind::Letter, Script::Latin},
    {0x00F7, 0x00F7, Kind::Symbol, Script::None},
    {0x00F8, 0x017F, Kind::Letter, Script::Latin},
    {0x0180, 0x019F, Kind::LatinExtra, Script::Latin},
    {0x01A0, 0x01A1, Kind::Letter, Script::Latin},  // Vietnamese
    {0x01A2, 0x01AE, Kind::LatinExtra, Script::Latin},
    {0x01AF, 0x01B0, Kind::Letter, Script::Latin},  // Vietnamese
    {0x01B1, 0x0217, Kind::LatinExtra, Script::Latin},
    {0x0218, 0x021B, Kind::Letter, Script::Latin},  // Romanian
    {0x021C, 0x02FF, Kind::LatinExtra, Script::Latin},
    {0x0300, 0x036F, Kind::Mark, Script::None},
    {0x0386, 0x03CE, Kind::Letter, Script::Greek},
    {0x0400, 0x045F, Kind::Letter, Script::Cyrillic},
    {0x0483, 0x0489, Kind::Mark, Script::Cyrillic},
    {0x048A, 0x052F, Kind::Letter, Script::Cyrillic},
    {0x0531, 0x058A, Kind::Letter, Script::Armenian},
    {0x0591, 0x05BD, Kind::Mark, Script::Hebrew},
    {0x05BE, 0x05BE, Kind::Symbol, Script::None},  // maqaf, a hyphen
    {0x05BF, 0x05C7, Kind::Mark, Script::Hebrew},
    {0x05D0, 0x05EA, Kind::Letter, Script::Hebrew},
    {0x05EF, 0x05F4, Kind::Letter, Script::Hebrew},
    {0x0600, 0x064A, Kind::Letter, Script::Arabic},
    {0x064B, 0x065F, Kind::Mark, Script::Arabic},
    {0x0660, 0x06FF, Kind::Letter, Script::Arabic},
    {0x0700, 0x074F, Kind::Letter, Script::Syriac},
    {0x0780, 0x07BF, Kind::Letter, Script::Thaana},
    {0x07C0, 0x07FF, Kind::Letter, Script::Nko},
    {0x0900, 0x0DFF, Kind::Letter, Script::Indic},
    {0x0E00, 0x0EFF, Kind::Letter, Script::Thai},
    {0x0F00, 0x0FFF, Kind::Letter, Script::Tibetan},
    {0x1000, 0x109F, Kind::Letter, Script::Myanmar},
    {0x10A0, 0x10FF, Kind::Letter, Script::Georgian},
    {0x1100, 0x11FF, Kind::Letter, Script::Cjk},  // Hangul jamo
    {0x1200, 0x139F, Kind::Letter, Script::Ethiopic},
    {0x13A0, 0x13FF, Kind::Letter, Script::Cherokee},
    {0x1400, 0x167F, Kind::Letter, Script::Syllabics},
    {0x1780, 0x17FF, Kind::Letter, Script::Khmer},
    {0x1AB0, 0x1AFF, Kind::Mark, Script::None},
    {0x1DC0, 0x1DFF, Kind::Mark, Script::None},
    {0x1E00, 0x1EFF, Kind::Letter, Script::Latin},
    {0x1F00, 0x1FFF, Kind::Letter, Script::Greek},
    {0x2000, 0x20CF, Kind::Symbol, Script::None},  // punctuation, spaces, currency
    {0x20D0, 0x20FF, Kind::Mark, Script::None},
    {0x2100, 0x2BFF, Kind::Symbol, Script::None},  // letter-like, arrows, maths, boxes, shapes
    {0x3000, 0x303F, Kind::Symbol, Script::None},  // CJK punctuation
    {0x3040, 0x30FF, Kind::Letter, Script::Cjk},   // kana
    {0x3100, 0x318F, Kind::Letter, Script::Cjk},   // bopomofo, Hangul jamo
    {0x31A0, 0x31BF, Kind::Letter, Script::Cjk},
    {0x31F0, 0x31FF, Kind::Letter, Script::Cjk},
    {0x3200, 0x33FF, Kind::Symbol, Script::None},  // enclosed and squared CJK
    {0x4E00, 0x9FFF, Kind::Letter, Script::Cjk},   // the unified ideographs in common use
    {0xAC00, 0xD7A3, Kind::Letter, Script::Cjk},   // Hangul syllables
    {0xFE00, 0xFE0F, Kind::Symbol, Script::None},  // variation selectors (emoji)
    {0xFE20, 0xFE2F, Kind::Mark, Script::None},
    {0xFE30, 0xFE4F, Kind::Symbol, Script::None},
    {0xFEFF, 0xFEFF, Kind::Symbol, Script::None},
    {0xFF00, 0xFFEF, Kind::Symbol, Script::None},    // full and half width forms
    {0x1F000, 0x1FAFF, Kind::Symbol, Script::None},  // emoji
};

}  // namespace

// The table is sorted by first code point and no two ranges overlap, so the only range that can
// hold the character is the last one starting at or below it. upper_bound finds the first range
// starting above the character, and the one just before it is checked. For U+00E9, the first range
// above is the one at U+00F7, the one before is U+00D8 to U+00F6, and the result is a Latin
// letter.
CharacterClass ClassOf(char32_t character) {
    // The comparator takes the character first and a range second, the order upper_bound passes
    // them in, and compares only each range's first code point.
    const auto after = std::upper_bound(std::begin(kRanges), std::end(kRanges), character,
                                        [](char32_t c, const CharacterRange& range) { return c < range.first; });
    // Every character below U+00A0, ASCII and the C1 controls alike, lands here and is Rare.
    if (after == std::begin(kRanges)) return {Kind::Rare, Script::None};
    const CharacterRange& range = *std::prev(after);
    // The character falls in a gap after the candidate range: U+0375 finds U+0300 to U+036F, ends
    // past U+036F and is Rare, as is anything above U+1FAFF.
    if (character > range.last) return {Kind::Rare, Script::None};
    return {range.kind, range.script};
}

}  // namespace base
