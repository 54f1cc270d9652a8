// Applying edits to a source text.
#include "engine/es2015/TextEdits.h"

#include <stdexcept>

#include "engine/es2015/Lexer.h"

namespace engine::es2015 {

int CountLineBreaks(std::string_view text) {
    int count = 0;
    for (uint32_t i = 0; i < text.size();) {
        const uint32_t length = LineTerminatorLength(text, i);
        count += length ? 1 : 0;
        i += length ? length : 1;
    }
    return count;
}

void TextEdits::Replace(uint32_t start, uint32_t end, std::string text) {
    if (start == end) {
        if (!text.empty()) Open(start, std::move(text));
        return;
    }
    auto next = replacements_.lower_bound(start);
    if (next != replacements_.end() && next->first < end) throw std::logic_error("overlapping replacements");
    if (next != replacements_.begin() && std::prev(next)->second.end > start)
        throw std::logic_error("overlapping replacements");
    replacements_[start] = Replacement{end, std::move(text)};
}

void TextEdits::Open(uint32_t at, std::string text) {
    boundaries_[at].after.push_back(Piece{std::move(text)});
}

void TextEdits::Close(uint32_t at, std::string text) {
    std::vector<Piece>& before = boundaries_[at].before;
    before.insert(before.begin(), Piece{std::move(text)});
}

int TextEdits::AddMove(uint32_t start, uint32_t end) {
    const int index = static_cast<int>(moves_.size());
    moves_.push_back(MoveRange{start, end});
    if (!moveStarts_.emplace(start, index).second) throw std::logic_error("two moves from one place");
    moveEnds_.emplace(end, index);
    return index;
}

void TextEdits::Move(uint32_t start, uint32_t end, uint32_t to) {
    Piece piece;
    piece.move = AddMove(start, end);
    boundaries_[to].after.push_back(std::move(piece));
}

std::vector<TextEdits::Piece> TextEdits::PiecesOf(const std::vector<Fragment>& fragments) {
    std::vector<Piece> pieces;
    for (const Fragment& fragment : fragments) {
        Piece piece;
        if (fragment.moveStart != UINT32_MAX) {
            piece.move = AddMove(fragment.moveStart, fragment.moveEnd);
        } else {
            piece.text = fragment.text;
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

void TextEdits::OpenFragments(uint32_t at, const std::vector<Fragment>& fragments) {
    std::vector<Piece> pieces = PiecesOf(fragments);
    std::vector<Piece>& after = boundaries_[at].after;
    after.insert(after.end(), pieces.begin(), pieces.end());
}

void TextEdits::CloseFragments(uint32_t at, const std::vector<Fragment>& fragments) {
    std::vector<Piece> pieces = PiecesOf(fragments);
    std::vector<Piece>& before = boundaries_[at].before;
    before.insert(before.begin(), pieces.begin(), pieces.end());
}

size_t TextEdits::Reserve(uint32_t at) {
    slots_.emplace_back();
    Piece piece;
    piece.slot = static_cast<int>(slots_.size() - 1);
    boundaries_[at].after.push_back(std::move(piece));
    return slots_.size() - 1;
}

size_t TextEdits::ReserveClose(uint32_t at) {
    slots_.emplace_back();
    Piece piece;
    piece.slot = static_cast<int>(slots_.size() - 1);
    std::vector<Piece>& before = boundaries_[at].before;
    before.insert(before.begin(), std::move(piece));
    return slots_.size() - 1;
}

void TextEdits::Fill(size_t slot, std::string text) {
    slots_.at(slot) = std::move(text);
}

void TextEdits::EmitPieces(std::string& out, const std::vector<Piece>& pieces) const {
    for (const Piece& piece : pieces) {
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
            out += piece.text;
        }
    }
}

bool TextEdits::MoveStartsAt(uint32_t at, int ownMove) const {
    auto move = moveStarts_.find(at);
    return move != moveStarts_.end() && move->second != ownMove;
}

bool TextEdits::MoveEndsAt(uint32_t at, int ownMove) const {
    const auto [first, last] = moveEnds_.equal_range(at);
    for (auto move = first; move != last; ++move)
        if (move->second != ownMove) return true;
    return false;
}

// The texts inserted at a boundary inside [start, end); what opens or closes a moved
// range belongs to it and goes where it goes.
void TextEdits::EmitBoundary(std::string& out, uint32_t at, int ownMove) const {
    auto boundary = boundaries_.find(at);
    if (boundary == boundaries_.end()) return;
    if (!MoveEndsAt(at, ownMove)) EmitPieces(out, boundary->second.before);
    if (!MoveStartsAt(at, ownMove)) EmitPieces(out, boundary->second.after);
}

// [start, end) with its edits: the opens at start, the text, the closes at end. A range
// moved elsewhere leaves only its line breaks here.
void TextEdits::Emit(std::string& out, uint32_t start, uint32_t end, int ownMove) const {
    auto boundary = boundaries_.find(start);
    if (boundary != boundaries_.end() && !MoveStartsAt(start, ownMove)) EmitPieces(out, boundary->second.after);
    uint32_t pos = start;
    while (pos < end) {
        auto replacement = replacements_.find(pos);
        if (MoveStartsAt(pos, ownMove)) {
            const MoveRange& move = moves_[moveStarts_.at(pos)];
            if (move.end > end) throw std::logic_error("a moved range crosses the end of a range");
            out.append(static_cast<size_t>(CountLineBreaks(source_.substr(pos, move.end - pos))), '\n');
            pos = move.end;
        } else if (replacement != replacements_.end()) {
            const Replacement& r = replacement->second;
            if (r.end > end) throw std::logic_error("a replacement crosses the end of a range");
            out += r.text;
            const int missing = CountLineBreaks(source_.substr(pos, r.end - pos)) - CountLineBreaks(r.text);
            if (missing > 0) out.append(static_cast<size_t>(missing), '\n');
            if (boundaries_.lower_bound(pos + 1) != boundaries_.lower_bound(r.end))
                throw std::logic_error("an insertion inside a replaced range");
            pos = r.end;
        } else {
            uint32_t next = end;
            auto nextBoundary = boundaries_.upper_bound(pos);
            auto nextReplacement = replacements_.upper_bound(pos);
            auto nextMove = moveStarts_.upper_bound(pos);
            if (nextBoundary != boundaries_.end() && nextBoundary->first < next) next = nextBoundary->first;
            if (nextReplacement != replacements_.end() && nextReplacement->first < next) next = nextReplacement->first;
            if (nextMove != moveStarts_.end() && nextMove->first < next) next = nextMove->first;
            out.append(source_.substr(pos, next - pos));
            pos = next;
        }
        if (pos < end) EmitBoundary(out, pos, ownMove);
    }
    boundary = boundaries_.find(end);
    if (boundary != boundaries_.end()) EmitPieces(out, boundary->second.before);
}

std::string TextEdits::Apply() const {
    std::string out;
    out.reserve(source_.size() + source_.size() / 4);
    const uint32_t size = static_cast<uint32_t>(source_.size());
    auto first = boundaries_.find(0);
    if (first != boundaries_.end()) EmitPieces(out, first->second.before);
    Emit(out, 0, size, -1);
    auto last = boundaries_.find(size);
    if (last != boundaries_.end()) EmitPieces(out, last->second.after);
    return out;
}

}  // namespace engine::es2015
