// Applying edits to a source text.
#include "engine/es2015/TextEdits.h"

#include <algorithm>
#include <stdexcept>

#include "engine/es2015/Lexer.h"

namespace engine::es2015 {

int CountLineBreaks(std::string_view text) {
    int count = 0;
    for (uint32_t i = 0; i < text.size();) {
        // Most bytes cannot start a line terminator (LF, CR, or E2 of U+2028 and U+2029).
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c > '\r' && c != 0xE2) {
            ++i;
            continue;
        }
        const uint32_t length = LineTerminatorLength(text, i);
        count += length ? 1 : 0;
        i += length ? length : 1;
    }
    return count;
}

// Room for the records of a typical lowering of this size at once: growing a long list
// by doubling copies it and touches fresh memory each time, while room never used costs
// no memory. Measured on long programs: an insertion and a replacement per 20 source
// bytes, and inserted text about one and a half times the source.
TextEdits::TextEdits(std::string_view source) : source_(source) {
    insertions_.reserve(source.size() / 16);
    replacements_.reserve(source.size() / 16);
    texts_.reserve(source.size() + source.size() / 2);
}

TextEdits::Piece TextEdits::TextPiece(std::string_view text) {
    Piece piece;
    piece.textStart = static_cast<uint32_t>(texts_.size());
    piece.textLength = static_cast<uint32_t>(text.size());
    texts_.append(text);
    return piece;
}

void TextEdits::Insert(uint32_t at, bool close, const Piece* pieces, size_t count) {
    const uint32_t call = calls_++;
    for (uint32_t i = 0; i < count; ++i) insertions_.push_back(Insertion{at, call, i, close, pieces[i]});
}

void TextEdits::Replace(uint32_t start, uint32_t end, std::string_view text) {
    if (start == end) {
        if (!text.empty()) Open(start, text);
        return;
    }
    const Piece piece = TextPiece(text);
    replacements_.push_back(Replacement{start, end, piece.textStart, piece.textLength});
}

void TextEdits::Open(uint32_t at, std::string_view text) {
    Insert(at, false, TextPiece(text));
}

void TextEdits::Close(uint32_t at, std::string_view text) {
    Insert(at, true, TextPiece(text));
}

int TextEdits::AddMove(uint32_t start, uint32_t end) {
    const int index = static_cast<int>(moves_.size());
    moves_.push_back(MoveRange{start, end});
    moveStarts_.push_back(MoveEdge{start, index});
    moveEnds_.push_back(MoveEdge{end, index});
    return index;
}

void TextEdits::Move(uint32_t start, uint32_t end, uint32_t to) {
    Piece piece;
    piece.move = AddMove(start, end);
    Insert(to, false, piece);
}

// Into one list kept between calls: fragments are inserted hundreds of thousands of times.
const std::vector<TextEdits::Piece>& TextEdits::PiecesOf(const std::vector<Fragment>& fragments) {
    pieces_.clear();
    for (const Fragment& fragment : fragments) {
        if (fragment.moveStart != UINT32_MAX) {
            Piece piece;
            piece.move = AddMove(fragment.moveStart, fragment.moveEnd);
            pieces_.push_back(piece);
        } else {
            pieces_.push_back(TextPiece(fragment.text));
        }
    }
    return pieces_;
}

void TextEdits::OpenFragments(uint32_t at, const std::vector<Fragment>& fragments) {
    const std::vector<Piece>& pieces = PiecesOf(fragments);
    Insert(at, false, pieces.data(), pieces.size());
}

void TextEdits::CloseFragments(uint32_t at, const std::vector<Fragment>& fragments) {
    const std::vector<Piece>& pieces = PiecesOf(fragments);
    Insert(at, true, pieces.data(), pieces.size());
}

size_t TextEdits::Reserve(uint32_t at) {
    slots_.emplace_back();
    Piece piece;
    piece.slot = static_cast<int>(slots_.size() - 1);
    Insert(at, false, piece);
    return slots_.size() - 1;
}

size_t TextEdits::ReserveClose(uint32_t at) {
    slots_.emplace_back();
    Piece piece;
    piece.slot = static_cast<int>(slots_.size() - 1);
    Insert(at, true, piece);
    return slots_.size() - 1;
}

void TextEdits::Fill(size_t slot, std::string text) {
    slots_.at(slot) = std::move(text);
}

namespace {

template <class Record>
bool AtBefore(const Record& record, uint32_t at) {
    return record.at < at;
}

}  // namespace

// Sorts the records into the order of the text and finds the edits that conflict.
void TextEdits::Prepare() {
    std::sort(insertions_.begin(), insertions_.end(), [](const Insertion& x, const Insertion& y) {
        if (x.at != y.at) return x.at < y.at;
        if (x.close != y.close) return x.close;
        if (x.call != y.call) return x.close ? x.call > y.call : x.call < y.call;
        return x.index < y.index;
    });
    std::sort(replacements_.begin(), replacements_.end(),
              [](const Replacement& x, const Replacement& y) { return x.start < y.start; });
    for (size_t i = 1; i < replacements_.size(); ++i)
        if (replacements_[i - 1].end > replacements_[i].start) throw std::logic_error("overlapping replacements");
    const auto byAt = [](const MoveEdge& x, const MoveEdge& y) { return x.at < y.at; };
    std::stable_sort(moveStarts_.begin(), moveStarts_.end(), byAt);
    std::stable_sort(moveEnds_.begin(), moveEnds_.end(), byAt);
    for (size_t i = 1; i < moveStarts_.size(); ++i)
        if (moveStarts_[i - 1].at == moveStarts_[i].at) throw std::logic_error("two moves from one place");
}

TextEdits::Cursor TextEdits::CursorAt(uint32_t at) const {
    Cursor cursor;
    cursor.insertion = static_cast<size_t>(
        std::lower_bound(insertions_.begin(), insertions_.end(), at, AtBefore<Insertion>) - insertions_.begin());
    cursor.replacement = static_cast<size_t>(
        std::lower_bound(replacements_.begin(), replacements_.end(), at,
                         [](const Replacement& r, uint32_t offset) { return r.start < offset; }) -
        replacements_.begin());
    cursor.moveStart = static_cast<size_t>(
        std::lower_bound(moveStarts_.begin(), moveStarts_.end(), at, AtBefore<MoveEdge>) - moveStarts_.begin());
    cursor.moveEnd = static_cast<size_t>(
        std::lower_bound(moveEnds_.begin(), moveEnds_.end(), at, AtBefore<MoveEdge>) - moveEnds_.begin());
    return cursor;
}

void TextEdits::Advance(Cursor& cursor, uint32_t to) const {
    while (cursor.insertion < insertions_.size() && insertions_[cursor.insertion].at < to) ++cursor.insertion;
    while (cursor.replacement < replacements_.size() && replacements_[cursor.replacement].start < to)
        ++cursor.replacement;
    while (cursor.moveStart < moveStarts_.size() && moveStarts_[cursor.moveStart].at < to) ++cursor.moveStart;
    while (cursor.moveEnd < moveEnds_.size() && moveEnds_[cursor.moveEnd].at < to) ++cursor.moveEnd;
}

// The insertions at `at`, the cursor standing there.
TextEdits::InsertionRange TextEdits::InsertionsHere(const Cursor& cursor, uint32_t at) const {
    const Insertion* from = insertions_.data() + cursor.insertion;
    const Insertion* last = insertions_.data() + insertions_.size();
    const Insertion* to = from;
    while (to != last && to->at == at) ++to;
    return {from, to};
}

const TextEdits::Replacement* TextEdits::ReplacementHere(const Cursor& cursor, uint32_t at) const {
    if (cursor.replacement == replacements_.size()) return nullptr;
    const Replacement& replacement = replacements_[cursor.replacement];
    return replacement.start == at ? &replacement : nullptr;
}

// Whether a range other than `ownMove` moves away from `at` (one move at most starts there).
bool TextEdits::MoveStartsHere(const Cursor& cursor, uint32_t at, int ownMove) const {
    if (cursor.moveStart == moveStarts_.size()) return false;
    const MoveEdge& edge = moveStarts_[cursor.moveStart];
    return edge.at == at && edge.move != ownMove;
}

// The first offset after `after` where text is inserted; UINT32_MAX for none.
uint32_t TextEdits::NextInsertion(const Cursor& cursor, uint32_t after) const {
    for (size_t i = cursor.insertion; i < insertions_.size(); ++i)
        if (insertions_[i].at > after) return insertions_[i].at;
    return UINT32_MAX;
}

// The first offset after `after` where any edit starts; UINT32_MAX for none.
uint32_t TextEdits::NextEdit(const Cursor& cursor, uint32_t after) const {
    uint32_t next = NextInsertion(cursor, after);
    const size_t replacement = cursor.replacement + (ReplacementHere(cursor, after) ? 1 : 0);
    if (replacement < replacements_.size()) next = std::min(next, replacements_[replacement].start);
    size_t move = cursor.moveStart;
    if (move < moveStarts_.size() && moveStarts_[move].at == after) ++move;
    if (move < moveStarts_.size()) next = std::min(next, moveStarts_[move].at);
    return next;
}

void TextEdits::EmitPiece(std::string& out, const Piece& piece) const {
    if (piece.slot >= 0) {
        out += slots_[piece.slot];
    } else if (piece.move >= 0) {
        // A moved range stays on one line: its line breaks were left at its origin.
        std::string moved;
        Emit(moved, moves_[piece.move].start, moves_[piece.move].end, piece.move);
        for (uint32_t i = 0; i < moved.size();) {
            const uint32_t length = LineTerminatorLength(moved, i);
            if (length) {
                out += ' ';
                i += length;
            } else {
                out += moved[i++];
            }
        }
    } else {
        out += TextOf(piece.textStart, piece.textLength);
    }
}

void TextEdits::EmitCloses(std::string& out, InsertionRange range) const {
    for (const Insertion* at = range.first; at != range.second && at->close; ++at) EmitPiece(out, at->piece);
}

void TextEdits::EmitOpens(std::string& out, InsertionRange range) const {
    for (const Insertion* at = range.first; at != range.second; ++at)
        if (!at->close) EmitPiece(out, at->piece);
}

// Whether a range other than `ownMove` ends at `at`, the cursor standing there.
bool TextEdits::MoveEndsAt(const Cursor& cursor, uint32_t at, int ownMove) const {
    for (auto edge = moveEnds_.begin() + static_cast<std::ptrdiff_t>(cursor.moveEnd);
         edge != moveEnds_.end() && edge->at == at; ++edge)
        if (edge->move != ownMove) return true;
    return false;
}

// The texts inserted at a boundary inside [start, end); what opens or closes a moved
// range belongs to it and goes where it goes.
void TextEdits::EmitBoundary(std::string& out, const Cursor& cursor, uint32_t at, int ownMove) const {
    const InsertionRange range = InsertionsHere(cursor, at);
    if (range.first == range.second) return;
    if (!MoveEndsAt(cursor, at, ownMove)) EmitCloses(out, range);
    if (!MoveStartsHere(cursor, at, ownMove)) EmitOpens(out, range);
}

// [start, end) with its edits: the opens at start, the text, the closes at end. A range
// moved elsewhere leaves only its line breaks here.
void TextEdits::Emit(std::string& out, uint32_t start, uint32_t end, int ownMove) const {
    Cursor cursor = CursorAt(start);
    if (!MoveStartsHere(cursor, start, ownMove)) EmitOpens(out, InsertionsHere(cursor, start));
    uint32_t pos = start;
    while (pos < end) {
        const Replacement* replacement = ReplacementHere(cursor, pos);
        if (MoveStartsHere(cursor, pos, ownMove)) {
            const MoveRange& move = moves_[moveStarts_[cursor.moveStart].move];
            if (move.end > end) throw std::logic_error("a moved range crosses the end of a range");
            out.append(static_cast<size_t>(CountLineBreaks(source_.substr(pos, move.end - pos))), '\n');
            pos = move.end;
        } else if (replacement) {
            if (replacement->end > end) throw std::logic_error("a replacement crosses the end of a range");
            const std::string_view text = TextOf(replacement->textStart, replacement->textLength);
            out += text;
            const int missing = CountLineBreaks(source_.substr(pos, replacement->end - pos)) - CountLineBreaks(text);
            if (missing > 0) out.append(static_cast<size_t>(missing), '\n');
            if (NextInsertion(cursor, pos) < replacement->end)
                throw std::logic_error("an insertion inside a replaced range");
            pos = replacement->end;
        } else {
            const uint32_t next = std::min(end, NextEdit(cursor, pos));
            out.append(source_.substr(pos, next - pos));
            pos = next;
        }
        Advance(cursor, pos);
        if (pos < end) EmitBoundary(out, cursor, pos, ownMove);
    }
    EmitCloses(out, InsertionsHere(cursor, end));
}

std::string TextEdits::Apply() {
    Prepare();
    // Room for everything once: the source, and every text inserted (moves only
    // displace source text). A lowered text is often twice the source.
    size_t room = source_.size() + texts_.size();
    for (const std::string& slot : slots_) room += slot.size();
    std::string out;
    out.reserve(room);
    const uint32_t size = static_cast<uint32_t>(source_.size());
    EmitCloses(out, InsertionsHere(CursorAt(0), 0));
    Emit(out, 0, size, -1);
    EmitOpens(out, InsertionsHere(CursorAt(size), size));
    return out;
}

}  // namespace engine::es2015
