// Expressions: template literals, spread, new number and string forms, assignments to
// constants.
//
// `a${x}b` becomes ("a".concat(x, "b")), which converts x as a template does; a line
// break inside a template stays a line break of the lowered text ("\n\" and the break).
// f(a, ...b) becomes f.apply(void 0, [a].concat(__es2015.spread(b))).
#include <cstdio>

#include "engine/es2015/Lowerer.h"

namespace engine::es2015 {
namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string UnicodeEscape(uint32_t codePoint) {
    char buffer[16];
    if (codePoint < 0x10000) {
        std::snprintf(buffer, sizeof buffer, "\\u%04X", codePoint);
    } else {
        codePoint -= 0x10000;
        std::snprintf(buffer, sizeof buffer, "\\u%04X\\u%04X", 0xD800 + (codePoint >> 10),
                      0xDC00 + (codePoint & 0x3FF));
    }
    return buffer;
}

// Reads "\u{...}" at `at` (the backslash); returns its escape for ES5.1 and moves `at` past it.
bool TakeCodePointEscape(std::string_view text, size_t& at, std::string& out) {
    if (text.substr(at, 3) != "\\u{") return false;
    uint32_t value = 0;
    size_t i = at + 3;
    for (; i < text.size() && text[i] != '}'; ++i) value = value * 16 + static_cast<uint32_t>(Hex(text[i]));
    out += UnicodeEscape(value);
    at = i + 1;
    return true;
}

enum class Form {
    Lines,   // the cooked value; line breaks stay line breaks of the lowered text
    Cooked,  // the cooked value on one line
    Raw,     // the raw text as a string value, on one line
};

// A double-quoted string literal of a template piece's raw text.
std::string TemplateString(std::string_view raw, Form form) {
    std::string out = "\"";
    for (size_t i = 0; i < raw.size();) {
        const uint32_t lineBreak = LineTerminatorLength(raw, static_cast<uint32_t>(i));
        if (lineBreak) {
            const bool separator = raw[i] == '\xE2';
            const std::string escape = !separator ? "\\n" : raw.substr(i, 3) == "\xE2\x80\xA8" ? "\\u2028" : "\\u2029";
            out += escape;
            if (form == Form::Lines) out += "\\" + std::string(raw.substr(i, lineBreak));
            i += lineBreak;
            continue;
        }
        const char c = raw[i];
        if (form == Form::Raw) {
            if (c == '\\' || c == '"') out += '\\';
            out += c;
            ++i;
            continue;
        }
        if (c == '"') {
            out += "\\\"";
            ++i;
        } else if (c != '\\') {
            out += c;
            ++i;
        } else if (const uint32_t continued = LineTerminatorLength(raw, static_cast<uint32_t>(i + 1))) {
            if (form == Form::Lines) out += raw.substr(i, 1 + continued);
            i += 1 + continued;
        } else if (!TakeCodePointEscape(raw, i, out)) {
            out += raw.substr(i, 2);
            i += 2;
        }
    }
    return out + "\"";
}

std::string_view RawText(std::string_view source, const Node* element) {
    return source.substr(element->pos1, element->pos2 - element->pos1);
}

}  // namespace

void Lowerer::LowerTemplate(Node* node) {
    const NodeList& parts = node->list;
    const auto literal = [&](size_t i) { return TemplateString(RawText(source_, parts[i]), Form::Lines); };
    if (parts.size() == 1) {
        edits_.Replace(node->start, node->end, literal(0));
        return;
    }
    edits_.Replace(parts[0]->start, parts[0]->end, "(" + literal(0) + ".concat(");
    for (size_t i = 1; i < parts.size(); ++i) {
        if (i % 2 == 1) {
            Walk(parts[i]);
            continue;
        }
        const bool last = i + 1 == parts.size();
        const bool empty = parts[i]->pos1 == parts[i]->pos2;
        std::string text = empty ? "" : ", " + literal(i);
        text += last ? "))" : ", ";
        edits_.Replace(parts[i]->start, parts[i]->end, text);
    }
}

// tag`a${x}b` calls tag with the template's strings (one array per site text, see the
// runtime's template) and the substitutions.
void Lowerer::LowerTaggedTemplate(Node* node) {
    Walk(node->a);
    const NodeList& parts = node->b->list;
    std::string cooked, raw;
    for (size_t i = 0; i < parts.size(); i += 2) {
        cooked += (i ? ", " : "") + TemplateString(RawText(source_, parts[i]), Form::Cooked);
        raw += (i ? ", " : "") + TemplateString(RawText(source_, parts[i]), Form::Raw);
    }
    const std::string head = "(" + runtime_ + ".template([" + cooked + "], [" + raw + "])";
    if (parts.size() == 1) {
        edits_.Replace(parts[0]->start, parts[0]->end, head + ")");
        return;
    }
    edits_.Replace(parts[0]->start, parts[0]->end, head + ", ");
    for (size_t i = 1; i < parts.size(); ++i) {
        if (i % 2 == 1) {
            Walk(parts[i]);
        } else {
            edits_.Replace(parts[i]->start, parts[i]->end, i + 1 == parts.size() ? ")" : ", ");
        }
    }
}

// 0o17 and 0b101 as decimals; "\u{1F600}" as the escapes of its UTF-16 units.
void Lowerer::LowerLiteral(Node* node) {
    if (!node->Has(kNeedsRewrite)) return;
    if (!node->Has(kString)) {
        const double value = RadixLiteralValue(node->text);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, value < 9007199254740992.0 ? "%.0f" : "%.17g", value);
        edits_.Replace(node->start, node->end, buffer);
        return;
    }
    std::string out;
    const std::string_view text = node->text;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\\' && !TakeCodePointEscape(text, i, out)) {
            out += text.substr(i, 2);
            i += 2;
        } else if (text[i] != '\\') {
            out += text[i++];
        }
    }
    edits_.Replace(node->start, node->end, out);
}

bool Lowerer::HasSpread(const NodeList& items) const {
    for (const Node* item : items)
        if (item->kind == Kind::Spread) return true;
    return false;
}

// The text of an expression that may be written twice: a name or 'this'; empty otherwise.
std::string Lowerer::SimpleText(Node* node) {
    if (node->kind == Kind::Identifier) return FinalName(node);
    if (node->kind == Kind::This) return ThisText(node);
    return {};
}

uint32_t Lowerer::FindComma(uint32_t from, uint32_t to) const {
    const uint32_t comma = FindCommaOrNone(from, to);
    if (comma == kNoPos) throw std::logic_error("no comma between two items");
    return comma;
}

uint32_t Lowerer::FindCommaOrNone(uint32_t from, uint32_t to) const {
    for (uint32_t i = from; i < to; ++i) {
        if (source_.compare(i, 2, "//") == 0) {
            while (i < to && !LineTerminatorLength(source_, i)) ++i;
        } else if (source_.compare(i, 2, "/*") == 0) {
            i = static_cast<uint32_t>(source_.find("*/", i + 2) + 1);
        } else if (source_[i] == ',') {
            return i;
        }
    }
    return kNoPos;
}

// Items with spread, in place, as one array: [a, b].concat(__es2015.spread(c), [d]).
void Lowerer::LowerSpreadItems(const NodeList& items) {
    const auto isSpread = [&](size_t i) { return items[i]->kind == Kind::Spread; };
    bool concat = false;
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        if (isSpread(i) || isSpread(i + 1)) {
            const uint32_t comma = FindComma(items[i]->end, items[i + 1]->start);
            if (!concat) edits_.Replace(comma, comma + 1, ".concat(");
            concat = true;
        }
    }
    if (concat) edits_.Close(items.back()->end, ")");
    for (size_t i = 0; i < items.size(); ++i) {
        Node* item = items[i];
        if (isSpread(i)) {
            edits_.Replace(item->start, item->a->start, runtime_ + ".spread(");
            edits_.Close(item->end, ")");
            Walk(item->a);
            continue;
        }
        if (i == 0 || isSpread(i - 1)) edits_.Open(item->start, "[");
        if (item->kind == Kind::Hole) edits_.Open(item->start, "void 0");
        if (i + 1 == items.size() || isSpread(i + 1)) edits_.Close(item->end, "]");
        Walk(item);
    }
}

void Lowerer::LowerCall(Node* call) {
    Node* callee = call->a;
    if (callee->kind == Kind::Super) {
        LowerSuperCall(call);
        return;
    }
    const bool spread = HasSpread(call->list);
    const bool superMethod = callee->kind == Kind::Member && callee->a->kind == Kind::Super;
    // A direct eval stays direct (it sees the caller's variables); its text is lowered
    // when it needs to be.
    if (callee->kind == Kind::Identifier && callee->text == "eval" && !scopes_->BindingOf(callee) && !spread &&
        !call->list.empty()) {
        edits_.Open(call->list[0]->start, runtime_ + ".evalText(");
        edits_.Close(call->list[0]->end, ")");
    }
    if (!spread && !superMethod) {
        WalkChildren(call);
        return;
    }
    std::string receiver = "void 0";
    if (superMethod) {
        receiver = ThisText(call);
    } else if (callee->kind == Kind::Member) {
        receiver = SimpleText(callee->a);
        if (receiver.empty()) {
            receiver = Temp("$receiver");
            edits_.Open(callee->a->start, "(" + receiver + " = ");
            edits_.Close(callee->a->end, ")");
        }
    }
    Walk(callee);
    if (!spread) {
        edits_.Replace(call->pos1, call->pos1 + 1, ".call(" + receiver + (call->list.empty() ? "" : ", "));
        for (Node* argument : call->list) Walk(argument);
        return;
    }
    edits_.Replace(call->pos1, call->pos1 + 1, ".apply(" + receiver + ", ");
    LowerSpreadItems(call->list);
    edits_.Replace(call->pos2, call->pos2 + 1, ")");
}

void Lowerer::LowerNew(Node* node) {
    if (!HasSpread(node->list)) {
        WalkChildren(node);
        return;
    }
    edits_.Replace(node->start, node->a->start, runtime_ + ".construct(");
    Walk(node->a);
    edits_.Replace(node->pos1, node->pos1 + 1, ", ");
    LowerSpreadItems(node->list);
    edits_.Replace(node->pos2, node->pos2 + 1, ")");
}

void Lowerer::LowerArrayLiteral(Node* node) {
    if (!HasSpread(node->list)) {
        WalkChildren(node);
        return;
    }
    edits_.Remove(node->start, node->start + 1);
    edits_.Remove(node->list.back()->end, node->end);
    LowerSpreadItems(node->list);
}

// Assigning to a constant throws a TypeError, before the value is computed.
void Lowerer::LowerConstAssignment(Node* node, Node* target) {
    while (target->kind == Kind::Paren) target = target->a;
    if (target->kind != Kind::Identifier) return;
    const Binding* binding = scopes_->BindingOf(target);
    if (!binding || binding->kind != BindingKind::Const) return;
    edits_.Open(node->start, "(" + runtime_ + ".constant(\"" + std::string(target->text) + "\"), ");
    edits_.Close(node->end, ")");
}

}  // namespace engine::es2015
