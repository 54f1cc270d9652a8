// UTF-8, CESU-8 and UTF-16 codecs. Pure ASCII takes a short path because these run on
// every call between the script engine and Windows.
#include "base/Utf.h"

#include <type_traits>

#include "base/ZText.h"

namespace base {
namespace {

static_assert(sizeof(wchar_t) == 2, "wide strings are taken as UTF-16");

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Leading units below 0x80, which every codec here passes through unchanged.
template <class Ch>
size_t AsciiPrefixLength(std::basic_string_view<Ch> text) {
    size_t length = 0;
    while (length < text.size() && static_cast<std::make_unsigned_t<Ch>>(text[length]) < 0x80)
        ++length;
    return length;
}

// The shape of a well-formed sequence starting with a given lead byte: its length
// (0: the byte cannot start one) and the range its second byte must fall in, which
// rules out overlong forms, values above U+10FFFF and, unless allowed, surrogates.
struct LeadShape {
    size_t length;
    unsigned char secondMin;
    unsigned char secondMax;
};

LeadShape ShapeOfLead(unsigned char lead, bool allowSurrogates) {
    if (lead < 0x80) return {1, 0, 0};
    if (lead < 0xC2) return {0, 0, 0};
    if (lead < 0xE0) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, static_cast<unsigned char>(allowSurrogates ? 0xBF : 0x9F)};
    if (lead < 0xF0) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead < 0xF4) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

struct Decoded {
    char32_t codePoint;
    size_t length;
};

// Decodes the sequence at the start of the non-empty `bytes`. An ill-formed one gives
// U+FFFD with the length of its longest valid-looking prefix (at least 1 byte), so the
// next sequence starts at the first byte that did not fit.
Decoded DecodeOne(std::string_view bytes, bool allowSurrogates) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const LeadShape shape = ShapeOfLead(lead, allowSurrogates);
    if (shape.length <= 1) return {shape.length == 1 ? lead : kReplacement, 1};
    char32_t codePoint = lead & (0x7F >> shape.length);
    for (size_t i = 1; i < shape.length; ++i) {
        if (i == bytes.size()) return {kReplacement, i};
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const unsigned char low = i == 1 ? shape.secondMin : 0x80;
        const unsigned char high = i == 1 ? shape.secondMax : 0xBF;
        if (byte < low || byte > high) return {kReplacement, i};
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {codePoint, shape.length};
}

// U+FFFD written out, which DecodeOne also gives for invalid input.
bool IsReplacementSequence(std::string_view bytes) { return bytes == "\xEF\xBF\xBD"; }

void AppendUtf16(std::wstring& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out.push_back(static_cast<wchar_t>(codePoint));
        return;
    }
    codePoint -= 0x10000;
    out.push_back(static_cast<wchar_t>(0xD800 + (codePoint >> 10)));
    out.push_back(static_cast<wchar_t>(0xDC00 + (codePoint & 0x3FF)));
}

// Surrogate values (from CESU-8 input) are written like any other value below U+10000.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
        return;
    }
    static constexpr unsigned char kLeadMarks[] = {0, 0, 0xC0, 0xE0, 0xF0};
    const int length = codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
    out.push_back(static_cast<char>(kLeadMarks[length] | (codePoint >> (6 * (length - 1)))));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        out.push_back(static_cast<char>(0x80 | ((codePoint >> shift) & 0x3F)));
}

// UTF-8 (allowSurrogates false) or CESU-8 (true) bytes to UTF-16, the whole view.
std::wstring DecodeBytes(std::string_view bytes, bool allowSurrogates) {
    const size_t ascii = AsciiPrefixLength(bytes);
    std::wstring out(bytes.begin(), bytes.begin() + ascii);
    out.reserve(bytes.size());
    for (size_t i = ascii; i < bytes.size();) {
        const Decoded decoded = DecodeOne(bytes.substr(i), allowSurrogates);
        AppendUtf16(out, decoded.codePoint);
        i += decoded.length;
    }
    return out;
}

// UTF-16 to UTF-8 (joinPairs true: pairs become one 4-byte sequence, lone surrogates
// U+FFFD) or to CESU-8 (false: each unit on its own), the whole view.
std::string EncodeUnits(std::wstring_view text, bool joinPairs) {
    const size_t ascii = AsciiPrefixLength(text);
    std::string out(text.begin(), text.begin() + ascii);
    out.reserve(text.size() + text.size() / 2);
    for (size_t i = ascii; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (!joinPairs || !IsSurrogate(unit)) {
            AppendUtf8(out, unit);
        } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, kReplacement);
        }
    }
    return out;
}

}  // namespace

std::wstring Utf8ToWString(std::string_view utf8) {
    return DecodeBytes(UpToFirstZero(utf8), false);
}

bool IsValidUtf8(std::string_view bytes) {
    for (size_t i = AsciiPrefixLength(bytes); i < bytes.size();) {
        const Decoded decoded = DecodeOne(bytes.substr(i), false);
        if (decoded.codePoint == kReplacement && !IsReplacementSequence(bytes.substr(i, decoded.length))) return false;
        i += decoded.length;
    }
    return true;
}

void ForEachUtf8Character(std::string_view utf8,
                          const std::function<void(char32_t character, std::string_view bytes)>& visit) {
    for (size_t i = 0; i < utf8.size();) {
        const Decoded decoded = DecodeOne(utf8.substr(i), false);
        visit(decoded.codePoint, utf8.substr(i, decoded.length));
        i += decoded.length;
    }
}

std::string WStringToUtf8(std::wstring_view text) {
    return EncodeUnits(UpToFirstZero(text), true);
}

std::unique_ptr<wchar_t[]> Utf8ToUnicode(const char* utf8) {
    return ToOwnedText<wchar_t>(Utf8ToWString(ViewOrEmpty(utf8)));
}

std::unique_ptr<char[]> UnicodeToUtf8(const wchar_t* text) {
    return ToOwnedText<char>(WStringToUtf8(ViewOrEmpty(text)));
}

std::string WStringToCesu8(std::wstring_view text) {
    return EncodeUnits(text, false);
}

std::wstring Cesu8ToWString(std::string_view cesu8) {
    return DecodeBytes(cesu8, true);
}

std::string Utf8ToCesu8(std::string_view utf8) {
    if (AsciiPrefixLength(utf8) == utf8.size()) return std::string(utf8);
    return EncodeUnits(DecodeBytes(utf8, false), false);
}

std::string Cesu8ToUtf8(std::string_view cesu8) {
    if (AsciiPrefixLength(cesu8) == cesu8.size()) return std::string(cesu8);
    return EncodeUnits(DecodeBytes(cesu8, true), true);
}

}  // namespace base
