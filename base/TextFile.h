// Whole text files whose encoding a byte-order mark decides (see TextCodec.h). Nothing
// guards a file against two writers; a reader sees the old or the new content, never a
// half-written file. Safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/TextCodec.h"

namespace base {

// The encoding the file's first bytes show; Ansi when it is missing or unreadable.
TextFileEncoding GetFileEncoding(const std::wstring& path);

// The whole file as text (see DecodeText); nothing when it is missing or cannot be
// read. An empty file gives an empty text.
std::optional<std::wstring> ReadTextFile(const std::wstring& path);

// The largest script file that is read (16 MiB): its text is held several times over
// while it runs (bytes, UTF-16, UTF-8, the engine's own copy and compiled form) or is
// edited, which a 32-bit process must be able to hold. Larger files are not read at all.
inline constexpr unsigned long long kLargestScriptBytes = 16ull << 20;

// A script's text and the encoding it was found in, which a save passes back to
// WriteTextFile.
struct ScriptText {
    std::wstring text;
    TextFileEncoding encoding;
    // Where the text stops short of the file (see UnreadBytesFrom): a zero byte, for
    // example, or a UTF-16 file without its BOM; 0 for a file too large to be read. Such
    // a text must neither run, which would run part of the script, nor be saved, which
    // would cut the file.
    std::optional<size_t> unreadFrom;
    // The size of a file larger than kLargestScriptBytes, whose text is then empty.
    std::optional<unsigned long long> tooLargeBytes;
};

// The size of the file at `path` when it is larger than kLargestScriptBytes; nothing for
// any other file (a missing one included). For the places that take a script without
// reading it (the publisher) and want to refuse it before they start.
std::optional<unsigned long long> ScriptFileTooLarge(const std::wstring& path);

// The whole script file, decoded as DetectScriptEncoding decides (a BOM is kept as the
// leading U+FEFF); nothing when it is missing or cannot be read. A file larger than
// kLargestScriptBytes is not read: an empty text, unread from 0. Every place that reads
// a script or a module reads it through here.
std::optional<ScriptText> ReadScriptFile(const std::wstring& path);

// Why a script is not read whole, for the places that refuse it:
// "文件从第 N 个字节起无法读成文字", the byte counted from 1, or for a file too large
// "文件有 N 个字节,超过脚本的上限 16777216 个字节".
std::wstring UnreadScriptText(const ScriptText& script);
// The same for a file of `bytes` bytes, too large to be read.
std::wstring TooLargeScriptText(unsigned long long bytes);

// The error report of a runner that does not run such a script (UTF-8, no line end):
// "<path>: <UnreadScriptText>,没有运行".
std::string UnreadScriptReport(const std::wstring& path, const ScriptText& script);

// The same, with an empty text for a missing or unreadable file.
std::wstring ReadTextFileString(const std::wstring& path);

// Replaces the file with `text` (up to its first zero character) in the encoding the
// file had, as EncodeTextForFile decides. False, with the old file left as it was, when
// the path is empty or the new content could not be written in full.
bool WriteTextFile(const std::wstring& path, std::wstring_view text);

// The same in the encoding given, whatever the file has now (a script saved in the
// encoding ReadScriptFile found).
bool WriteTextFile(const std::wstring& path, std::wstring_view text, TextFileEncoding encoding);

}  // namespace base
