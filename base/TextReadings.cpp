// Faults of a reading. Real text is made of words; the letters of one word come from one
// script (Chinese text runs letters of other scripts into its own, having no spaces), a
// combining mark follows a letter that takes it, and what a person types comes from the
// blocks of living scripts, punctuation and symbols. A reading in the wrong encoding
// breaks these rules: GBK read as UTF-8 gives words that jump between Greek, Hebrew
// points, IPA and combining marks; UTF-8 read in code page 936 gives the rare characters
// of the GBK extension.
//
// Some readings keep the rules and are still unlikely. A short GBK text of common hanzi
// between quotes ("目", "状态"), a script's everyday label, reads in UTF-8 as a letter or
// two or a lone sign between quotes ("Ŀ", "Сд", "©"), which is seldom what someone wrote:
// such a reading is doubtful, and so, the other way round, is a hanzi of GB 2312's second
// level, the uncommon ones. Doubt weighs less than oddness.
#include "base/TextReadings.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "base/CharacterClasses.h"
#include "base/CodePage.h"
#include "base/Utf.h"

namespace base {
namespace {

// An odd byte of one reading weighs as much as this many doubtful ones of the other.
constexpr size_t kOddWeight = 3;

// A quoted text of at most this many letters (other than hanzi, kana and Hangul) is short.
constexpr size_t kShortTextLetters = 2;

struct Piece {
    char32_t character = 0;
    CharacterClass cls{Kind::Symbol, Script::None};  // of a character at or above U+0080
    std::uint8_t bytes = 1;
    bool rare = false;      // the reading itself finds the character rare
    bool doubtful = false;  // the reading itself finds the character uncommon
};

bool IsAsciiLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsQuote(char32_t c) { return c == '"' || c == '\''; }

bool IsOdd(const Piece& piece) { return piece.rare || piece.cls.kind == Kind::Rare; }

bool IsLetter(const Piece& piece) { return piece.cls.kind == Kind::Letter || piece.cls.kind == Kind::LatinExtra; }

bool IsWordPiece(const Piece& piece) {
    if (piece.character < 0x80) return IsAsciiLetter(piece.character);
    return IsLetter(piece) || piece.cls.kind == Kind::Mark;
}

// Scripts whose letters take the general combining marks (accents, diaereses, stress).
bool TakesGeneralMarks(Script script) {
    return script == Script::Latin || script == Script::Greek || script == Script::Cyrillic;
}

// A mark of no script follows a letter of a script that takes general marks; one of a
// script follows a letter of that script.
bool TakesMark(Script letter, Script mark) {
    if (letter == Script::None) return false;
    return mark == Script::None ? TakesGeneralMarks(letter) : mark == letter;
}

// Judges a reading given as its characters in order.
class ReadingJudge {
public:
    explicit ReadingJudge(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}

    ReadingFaults Judge() {
        for (size_t i = 0; i < pieces_.size();) i = IsWordPiece(pieces_[i]) ? JudgeWord(i) : JudgeOther(i);
        faults_.doubtfulBytes += QuotedShortTextBytes();
        return faults_;
    }

private:
    struct Word {
        Script script = Script::None;  // of its letters other than hanzi, kana and Hangul
        bool mixed = false;            // letters of two such scripts
        bool latinBase = false;        // an ASCII or common Latin letter
        Script lastLetter = Script::None;
        size_t plainBytes = 0;
        size_t latinExtraBytes = 0;
        size_t oddBytes = 0;  // odd whatever the rest of the word is
        size_t doubtfulBytes = 0;
    };

    size_t JudgeOther(size_t i) {
        const Piece& piece = pieces_[i];
        if (piece.character >= 0x80) {
            if (IsOdd(piece)) {
                faults_.oddBytes += piece.bytes;
            } else if (piece.doubtful) {
                faults_.doubtfulBytes += piece.bytes;
            }
        }
        return i + 1;
    }

    // A word: a run of letters and marks; ASCII letters belong to every word they touch
    // without tying it to a script, as in "\nПривет" or "git目录", and so do hanzi, kana
    // and Hangul, as in "Привет世界".
    size_t JudgeWord(size_t begin) {
        Word word;
        size_t end = begin;
        for (; end < pieces_.size() && IsWordPiece(pieces_[end]); ++end) AddToWord(word, pieces_[end]);
        if (word.mixed) {
            faults_.oddBytes += word.plainBytes + word.latinExtraBytes + word.oddBytes;
        } else {
            faults_.oddBytes += word.oddBytes + (word.latinBase ? 0 : word.latinExtraBytes);
            faults_.doubtfulBytes += word.doubtfulBytes;
        }
        return end;
    }

    static void AddToWord(Word& word, const Piece& piece) {
        if (piece.character < 0x80) {
            word.latinBase = true;
            word.lastLetter = Script::Latin;
            return;
        }
        const CharacterClass cls = piece.cls;
        if (piece.rare || (cls.kind == Kind::Mark && !TakesMark(word.lastLetter, cls.script))) {
            word.oddBytes += piece.bytes;
        } else if (cls.kind == Kind::LatinExtra) {
            word.latinExtraBytes += piece.bytes;
        } else {
            word.plainBytes += piece.bytes;
        }
        if (piece.doubtful) word.doubtfulBytes += piece.bytes;
        if (cls.kind == Kind::Mark) return;
        word.lastLetter = cls.script;
        if (cls.script == Script::Latin && cls.kind == Kind::Letter) word.latinBase = true;
        if (cls.script == Script::Cjk) return;
        if (word.script == Script::None) word.script = cls.script;
        if (word.script != cls.script) word.mixed = true;
    }

    // The bytes of the non-ASCII runs between two like quotes ("Ŀ", 'Сд', "©") that hold
    // a letter or two or only signs, and nothing odd: a short text of that kind is seldom what someone
    // wrote, while one of common hanzi (目, 状态) is a script's everyday label.
    size_t QuotedShortTextBytes() const {
        size_t bytes = 0;
        for (size_t begin = 0; begin < pieces_.size();) {
            size_t end = begin;
            while (end < pieces_.size() && pieces_[end].character >= 0x80) ++end;
            if (end > begin && IsQuotedShortText(begin, end)) {
                for (size_t i = begin; i < end; ++i) bytes += pieces_[i].bytes;
            }
            begin = end + 1;
        }
        return bytes;
    }

    bool IsQuotedShortText(size_t begin, size_t end) const {
        if (begin == 0 || end == pieces_.size() || !IsQuote(pieces_[begin - 1].character) ||
            pieces_[end].character != pieces_[begin - 1].character) {
            return false;
        }
        size_t letters = 0;
        for (size_t i = begin; i < end; ++i) {
            if (pieces_[i].cls.script == Script::Cjk || IsOdd(pieces_[i])) return false;
            if (IsLetter(pieces_[i])) ++letters;
        }
        return letters <= kShortTextLetters;
    }

    std::vector<Piece> pieces_;
    ReadingFaults faults_;
};

Piece MakePiece(char32_t character, std::string_view bytes) {
    Piece piece;
    piece.character = character;
    piece.bytes = static_cast<std::uint8_t>(bytes.size());
    if (character >= 0x80) piece.cls = ClassOf(character);
    return piece;
}

// The main set of a double-byte code page (GB 2312 in code page 936, KS X 1001 in 949)
// has both bytes from A1 to FE. Its other characters, and the upper half of a single-byte
// code page, are what UTF-8 mostly turns into when read in the code page. Code pages 932
// and 950 keep common characters outside that shape too, so there the ANSI reading
// seldom wins and valid UTF-8 stays UTF-8, as it always was.
bool IsInMainDoubleByteSet(std::string_view bytes) {
    return bytes.size() == 2 && static_cast<unsigned char>(bytes[0]) >= 0xA1 &&
           static_cast<unsigned char>(bytes[1]) >= 0xA1;
}

// The main set's rows 16 to 55 (lead bytes B0 to D7): in GB 2312 the 3,755 common hanzi
// of its first level, which ends five places before the end of row 55. Hanzi past them
// are of the second level, the uncommon ones.
bool IsInCommonRows(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const auto trail = static_cast<unsigned char>(bytes[1]);
    return lead >= 0xB0 && lead <= 0xD7 && !(lead == 0xD7 && trail > 0xF9);
}

bool IsUnifiedIdeograph(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

}  // namespace

size_t FaultWeight(const ReadingFaults& faults) { return faults.oddBytes * kOddWeight + faults.doubtfulBytes; }

ReadingFaults FaultsReadAsUtf8(std::string_view utf8) {
    std::vector<Piece> pieces;
    pieces.reserve(utf8.size());
    ForEachUtf8Character(utf8, [&pieces](char32_t character, std::string_view bytes) {
        pieces.push_back(MakePiece(character, bytes));
    });
    return ReadingJudge(std::move(pieces)).Judge();
}

std::optional<ReadingFaults> FaultsReadAsAnsi(std::string_view ansi) {
    std::vector<Piece> pieces;
    pieces.reserve(ansi.size());
    const bool read = ForEachAnsiCharacter(ansi, [&pieces](char32_t character, std::string_view bytes) {
        Piece piece = MakePiece(character, bytes);
        const bool main = IsInMainDoubleByteSet(bytes);
        piece.rare = character >= 0x80 && !main;
        piece.doubtful = main && IsUnifiedIdeograph(character) && !IsInCommonRows(bytes);
        pieces.push_back(piece);
    });
    if (!read) return std::nullopt;
    return ReadingJudge(std::move(pieces)).Judge();
}

}  // namespace base
