// What kind of character a code point is, as far as telling real text from a reading in
// the wrong encoding needs: letters by script family, marks, symbols and the rest.
// Safe on any thread.
#pragma once

#include <cstdint>

namespace base {

// Letters of one script family may share a word; Han, kana and Hangul count as one family.
enum class Script : std::uint8_t {
    None,
    Latin,
    Greek,
    Cyrillic,
    Armenian,
    Hebrew,
    Arabic,
    Syriac,
    Thaana,
    Nko,
    Indic,
    Thai,
    Tibetan,
    Myanmar,
    Georgian,
    Ethiopic,
    Cherokee,
    Syllabics,
    Khmer,
    Cjk,
};

enum class Kind : std::uint8_t {
    Letter,
    LatinExtra,  // Latin letters of few orthographies, IPA, modifier letters: odd unless
                 // their word has a common Latin letter
    Mark,        // combining: follows a letter; one with a script only a letter of it
    Symbol,      // punctuation, symbols, spaces
    Rare,        // controls, archaic and private-use characters: always odd
};

struct CharacterClass {
    Kind kind;
    Script script;
};

// The class of a character at or above U+0080; a character of no known block is Rare.
CharacterClass ClassOf(char32_t character);

}  // namespace base
