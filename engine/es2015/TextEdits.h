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
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace engine::es2015 {

class TextEdits {
public:
    explicit TextEdits(std::string_view source);

    // Replaces [start, end) with text. Line breaks of the range beyond those of the text
    // follow it. Ranges of two replacements must not overlap.
    void Replace(uint32_t start, uint32_t end, std::string_view text);
    void Remove(uint32_t start, uint32_t end) { Replace(start, end, {}); }
    void Open(uint32_t at, std::string_view text);
    void Close(uint32_t at, std::string_view text);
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

    // The edited text; throws std::logic_error when edits conflict. Once only.
    std::string Apply();

private:
    // The edits are records in flat arrays and their texts one buffer: a long script
    // has millions of them, and a tree of maps with a string each took more memory than
    // the syntax tree. Apply sorts them once into the order they are emitted in.
    struct Piece {
        uint32_t textStart = 0;  // in texts_
        uint32_t textLength = 0;
        int32_t move = -1;  // index into moves_, or -1
        int32_t slot = -1;  // index into slots_, or -1
    };
    // Text inserted at a boundary. The closes at an offset come before its opens; opens
    // keep the order of their calls, closes the reverse order of their calls (each call's
    // own pieces in order).
    struct Insertion {
        uint32_t at;
        uint32_t call;   // the Open or Close call that made it
        uint32_t index;  // its place among the pieces of that call
        bool close;
        Piece piece;
    };
    struct Replacement {
        uint32_t start;
        uint32_t end;
        uint32_t textStart;
        uint32_t textLength;
    };
    struct MoveRange {
        uint32_t start;
        uint32_t end;
    };
    // Where a moved range starts or ends: its index in moves_.
    struct MoveEdge {
        uint32_t at;
        int32_t move;
    };
    using InsertionRange = std::pair<const Insertion*, const Insertion*>;

    Piece TextPiece(std::string_view text);
    void Insert(uint32_t at, bool close, const Piece* pieces, size_t count);
    void Insert(uint32_t at, bool close, const Piece& piece) { Insert(at, close, &piece, 1); }
    const std::vector<Piece>& PiecesOf(const std::vector<Fragment>& fragments);
    int AddMove(uint32_t start, uint32_t end);
    void Prepare();
    std::string_view TextOf(uint32_t start, uint32_t length) const { return std::string_view(texts_).substr(start, length); }
    // Where Emit stands in the sorted records: at the first of each kind that is not
    // before its offset. It moves only forward, so a pass over the text is linear.
    struct Cursor {
        size_t insertion = 0;
        size_t replacement = 0;
        size_t moveStart = 0;
        size_t moveEnd = 0;
    };
    Cursor CursorAt(uint32_t at) const;
    void Advance(Cursor& cursor, uint32_t to) const;
    InsertionRange InsertionsHere(const Cursor& cursor, uint32_t at) const;
    const Replacement* ReplacementHere(const Cursor& cursor, uint32_t at) const;
    bool MoveStartsHere(const Cursor& cursor, uint32_t at, int ownMove) const;
    uint32_t NextEdit(const Cursor& cursor, uint32_t after) const;
    uint32_t NextInsertion(const Cursor& cursor, uint32_t after) const;
    bool MoveEndsAt(const Cursor& cursor, uint32_t at, int ownMove) const;
    void Emit(std::string& out, uint32_t start, uint32_t end, int ownMove) const;
    void EmitBoundary(std::string& out, const Cursor& cursor, uint32_t at, int ownMove) const;
    void EmitCloses(std::string& out, InsertionRange range) const;
    void EmitOpens(std::string& out, InsertionRange range) const;
    void EmitPiece(std::string& out, const Piece& piece) const;

    std::string_view source_;
    std::string texts_;  // the texts of every piece and replacement, one after another
    std::vector<Insertion> insertions_;  // sorted by Apply
    std::vector<Replacement> replacements_;  // sorted by start by Apply
    std::vector<MoveRange> moves_;
    std::vector<MoveEdge> moveStarts_;  // sorted by Apply
    std::vector<MoveEdge> moveEnds_;    // sorted by Apply
    std::vector<std::string> slots_;
    std::vector<Piece> pieces_;  // PiecesOf's list, kept for the next call
    uint32_t calls_ = 0;
};

// Line terminators in a text (CR LF counts once).
int CountLineBreaks(std::string_view text);

}  // namespace engine::es2015
