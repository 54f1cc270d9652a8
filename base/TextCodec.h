// Whole-file text encodings chosen by a byte-order mark (BOM): detection, decoding and
// the encoding a rewrite uses. No file access here. Safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// The values are fixed: callers may pass them on as plain integers.
enum class TextFileEncoding : int {
    Ansi = 0,     // the system's ANSI code page; also any file without a known BOM
    Utf8 = 1,     // starts with EF BB BF
    Utf16LE = 2,  // starts with FF FE
    Utf16BE = 3,  // starts with FE FF
    // UTF-8 without a BOM: never detected from a file's first bytes, only by
    // DetectScriptEncoding, so that a script saved this way is written back this way.
    Utf8NoBom = 4,
};

// The encoding that a file beginning with `head` has (only the first three bytes
// count). Fewer than two bytes, or a cut-short UTF-8 BOM, is ANSI.
TextFileEncoding DetectTextEncoding(std::string_view head);

// The encoding of a whole script file. A BOM decides as in DetectTextEncoding. Without
// one, bytes that are not valid UTF-8 (up to the first zero byte), or plain ASCII, are
// ANSI. Valid UTF-8 is what editors write today, but some text in a double-byte code page
// is valid UTF-8 too: GBK 停止 系统状态 未知 and 930 of the 6,763 GB 2312 characters
// have that shape, and a short script of them would be read as garbage. So
// both readings are judged by the characters they give (see TextReadings): the one with
// the lighter faults wins (bytes in characters real text would not hold, and less so in
// doubtful ones, such as a lone letter between quotes), a tie keeps UTF-8.
//
// Why a rule over character classes and not a general encoding detector: a detector
// chooses among dozens of encodings from letter statistics and needs more text than a
// script holds. uchardet 0.0.7, tried on GBK scripts, named log("停止 系统状态") UTF-8,
// forty lines of 停止 系统状态 使用 (not valid UTF-8: 用 is not) UTF-8 as well, and a line of
// five other Chinese characters WINDOWS-1252. The question here is narrower (UTF-8 or
// this system's ANSI code page) and the answer has to be stable for a few words. The
// rule's limit: a text that both readings explain equally well, such as GBK 茅 after
// ASCII letters, which reads as the é of "café", stays UTF-8.
TextFileEncoding DetectScriptEncoding(std::string_view bytes);

// The text of a whole file. The BOM is kept as a leading U+FEFF. ANSI and UTF-8 text
// ends at the first zero byte, UTF-16 text at the first zero unit; a dangling last
// byte of UTF-16 is dropped.
std::wstring DecodeText(std::string_view bytes, TextFileEncoding encoding);

struct EncodedText {
    TextFileEncoding encoding;
    std::string bytes;
};

// The bytes that replace a file which had `existing` encoding (Ansi for a new file),
// for the text up to its first zero character. A text read from the file and written
// back gives the same bytes. Two cases change the encoding so that the file stays
// readable and nothing is lost:
//  - a BOM encoding gets its BOM even when the text does not start with U+FEFF,
//    since without it the next read would take the file for ANSI;
//  - ANSI text with a character the code page lacks is written as UTF-8 with BOM.
// Utf8NoBom is written as UTF-8 without adding a BOM.
EncodedText EncodeTextForFile(std::wstring_view text, TextFileEncoding existing);

// Where DecodeText stops short of the end of `bytes`: the offset of the first zero byte
// (ANSI, UTF-8) or zero unit (UTF-16), or of a last byte that makes no UTF-16 unit;
// nothing when the text holds all of the bytes.
std::optional<size_t> UnreadBytesFrom(std::string_view bytes, TextFileEncoding encoding);

}  // namespace base
