// BOM detection and the byte forms of whole text files.
#include "base/TextCodec.h"

#include <utility>

#include "base/CodePage.h"
#include "base/TextReadings.h"
#include "base/Utf.h"
#include "base/ZText.h"

namespace base {
namespace {

// Decoded text keeps a BOM as this leading character, and EncodeTextForFile looks for it to avoid
// writing a second one.
constexpr wchar_t kByteOrderMark = 0xFEFF;

bool StartsWithBytes(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

std::wstring DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::wstring text;
    text.reserve(bytes.size() / 2);
    // Whole pairs only: with bytes FF FE 41 00 7A the last byte makes no unit and is dropped,
    // giving U+FEFF U+0041; a zero unit ends the text.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        const auto unit = static_cast<wchar_t>(bigEndian ? first << 8 | second : second << 8 | first);
        if (unit == 0) break;
        text.push_back(unit);
    }
    return text;
}

std::string EncodeUtf16(std::wstring_view text, bool bigEndian) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const wchar_t unit : text) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes.push_back(bigEndian ? high : low);
        bytes.push_back(bigEndian ? low : high);
    }
    return bytes;
}

// `text` holds no zero character and starts with a BOM.
std::string EncodeUnicode(std::wstring_view text, TextFileEncoding encoding) {
    if (encoding == TextFileEncoding::Utf8) return WStringToUtf8(text);
    return EncodeUtf16(text, encoding == TextFileEncoding::Utf16BE);
}

bool IsAscii(std::string_view bytes) {
    for (const char byte : bytes)
        if (static_cast<unsigned char>(byte) >= 0x80) return false;
    return true;
}

}  // namespace

TextFileEncoding DetectScriptEncoding(std::string_view bytes) {
    const TextFileEncoding marked = DetectTextEncoding(bytes);
    if (marked != TextFileEncoding::Ansi) return marked;
    // Judges only the text DecodeText will give, which ends at the first zero byte.
    const std::string_view text = UpToFirstZero(bytes);
    // ASCII reads alike either way, and invalid UTF-8 cannot be UTF-8, so both stay ANSI without
    // weighing the readings.
    if (IsAscii(text) || !IsValidUtf8(text)) return TextFileEncoding::Ansi;
    const size_t utf8Faults = FaultWeight(FaultsReadAsUtf8(text));
    if (utf8Faults == 0) return TextFileEncoding::Utf8NoBom;
    // Nothing when the code page cannot read the bytes, which leaves UTF-8; the strict less-than
    // keeps UTF-8 on a tie, so UTF-8 weight 3 against ANSI weight 2 gives ANSI, while 3 against 3
    // gives UTF-8.
    const std::optional<ReadingFaults> ansiFaults = FaultsReadAsAnsi(text);
    return ansiFaults && FaultWeight(*ansiFaults) < utf8Faults ? TextFileEncoding::Ansi : TextFileEncoding::Utf8NoBom;
}

TextFileEncoding DetectTextEncoding(std::string_view head) {
    if (StartsWithBytes(head, "\xFF\xFE")) return TextFileEncoding::Utf16LE;
    if (StartsWithBytes(head, "\xFE\xFF")) return TextFileEncoding::Utf16BE;
    if (StartsWithBytes(head, "\xEF\xBB\xBF")) return TextFileEncoding::Utf8;
    return TextFileEncoding::Ansi;
}

std::wstring DecodeText(std::string_view bytes, TextFileEncoding encoding) {
    switch (encoding) {
    case TextFileEncoding::Utf8:
    case TextFileEncoding::Utf8NoBom: return Utf8ToWString(bytes);
    case TextFileEncoding::Utf16LE: return DecodeUtf16(bytes, false);
    case TextFileEncoding::Utf16BE: return DecodeUtf16(bytes, true);
    default: return AnsiToWString(bytes);
    }
}

EncodedText EncodeTextForFile(std::wstring_view text, TextFileEncoding existing) {
    // Cut at the first zero, as decoding would, so the written bytes read back to the same text.
    text = UpToFirstZero(text);
    if (existing == TextFileEncoding::Utf8NoBom) return {existing, WStringToUtf8(text)};
    if (existing == TextFileEncoding::Ansi) {
        if (auto ansi = WStringToAnsiExact(text)) return {TextFileEncoding::Ansi, std::move(*ansi)};
        // Falls through to the BOM steps below, which write UTF-8 with a BOM.
        existing = TextFileEncoding::Utf8;
    }
    // A text read from a BOM file already leads with U+FEFF, so none is added and the bytes come
    // out unchanged.
    if (!text.empty() && text.front() == kByteOrderMark) return {existing, EncodeUnicode(text, existing)};
    return {existing, EncodeUnicode(std::wstring(1, kByteOrderMark).append(text), existing)};
}

std::optional<size_t> UnreadBytesFrom(std::string_view bytes, TextFileEncoding encoding) {
    if (encoding != TextFileEncoding::Utf16LE && encoding != TextFileEncoding::Utf16BE) {
        const size_t zero = bytes.find('\0');
        return zero == std::string_view::npos ? std::nullopt : std::optional<size_t>(zero);
    }
    // Steps by whole units, so a zero byte pair across two units does not count: 41 00 00 00 stops
    // at offset 2, while 00 41 00 42 gives nothing.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        if (bytes[i] == '\0' && bytes[i + 1] == '\0') return i;
    return bytes.size() % 2 != 0 ? std::optional<size_t>(bytes.size() - 1) : std::nullopt;
}

}  // namespace base
