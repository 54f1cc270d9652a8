// Edits on a source text that keep every line where it was. The lowering rewrites only
// the tokens of the constructs it lowers and leaves all else in place; inserted text
// holds no line breaks, and a replaced or moved range leaves its line breaks behind.
// So line N of the lowered text is line N of the source, and the engine's error lines,
// stack lines and breakpoints need no map back. Portable.
//
// Text inserted at one offset keeps an order that suits a walk of the tree from the
// outside in: Open appends after what was opened there before (an outer node opens
// first), Close prepends before what was closed there before (an inner node, edited
// later, closes first).
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::es2015 {

class TextEdits {
public:
    explicit TextEdits(std::string_view source) : source_(source) {}

    // Replaces [start, end) with text. Line breaks of the range beyond those of the text
    // follow it. Ranges of two replacements must not overlap.
    void Replace(uint32_t start, uint32_t end, std::string text);
    void Remove(uint32_t start, uint32_t end) { Replace(start, end, {}); }
    void Open(uint32_t at, std::string text);
    void Close(uint32_t at, std::string text);
    // The range, with the edits inside it, appears at `to` as if opened there, on one line
    // (its line breaks become blanks and stay behind).
    void Move(uint32_t start, uint32_t end, uint32_t to);
    // A piece of generated text, or a range of the source moved there (see Move).
    struct Fragment {
        std::string text;
        uint32_t moveStart = UINT32_MAX;
        uint32_t moveEnd = 0;
    };
    // Opens or closes a sequence of fragments as one text.
    void OpenFragments(uint32_t at, const std::vector<Fragment>& fragments);
    void CloseFragments(uint32_t at, const std::vector<Fragment>& fragments);

    // Opens (Reserve) or closes (ReserveClose) an empty text at `at` whose content is set
    // later with Fill: for text that depends on what the walk finds further in.
    size_t Reserve(uint32_t at);
    size_t ReserveClose(uint32_t at);
    void Fill(size_t slot, std::string text);

    // The edited text; throws std::logic_error when edits conflict.
    std::string Apply() const;

private:
    struct Piece {
        std::string text;
        int move = -1;  // index into moves_, or -1
        int slot = -1;  // index into slots_, or -1
    };
    struct Boundary {
        std::vector<Piece> before;  // closes: belongs to the text that ends here
        std::vector<Piece> after;   // opens: belongs to the text that starts here
    };
    struct Replacement {
        uint32_t end;
        std::string text;
    };
    struct MoveRange {
        uint32_t start;
        uint32_t end;
    };

    std::vector<Piece> PiecesOf(const std::vector<Fragment>& fragments);
    int AddMove(uint32_t start, uint32_t end);
    void Emit(std::string& out, uint32_t start, uint32_t end, int ownMove) const;
    void EmitBoundary(std::string& out, uint32_t at, int ownMove) const;
    bool MoveStartsAt(uint32_t at, int ownMove) const;
    bool MoveEndsAt(uint32_t at, int ownMove) const;
    void EmitPieces(std::string& out, const std::vector<Piece>& pieces) const;

    std::string_view source_;
    std::map<uint32_t, Boundary> boundaries_;
    std::map<uint32_t, Replacement> replacements_;  // by start
    std::vector<MoveRange> moves_;
    std::map<uint32_t, int> moveStarts_;     // where each moved range starts: its index in moves_
    std::multimap<uint32_t, int> moveEnds_;  // ... and where each ends
    std::vector<std::string> slots_;
};

// Line terminators in a text (CR LF counts once).
int CountLineBreaks(std::string_view text);

}  // namespace engine::es2015
