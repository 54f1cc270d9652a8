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

// A script's text and the encoding it was found in, which a save passes back to
// WriteTextFile.
struct ScriptText {
    std::wstring text;
    TextFileEncoding encoding;
    // Where the text stops short of the file (see UnreadBytesFrom): a zero byte, for
    // example, or a UTF-16 file without its BOM. Such a text must neither run, which
    // would run part of the script, nor be saved, which would cut the file.
    std::optional<size_t> unreadFrom;
};

// The whole script file, decoded as DetectScriptEncoding decides (a BOM is kept as the
// leading U+FEFF); nothing when it is missing or cannot be read. Every place that reads
// a script or a module reads it through here.
std::optional<ScriptText> ReadScriptFile(const std::wstring& path);

// Why a script is not read whole, for the places that refuse it:
// "文件从第 N 个字节起无法读成文字", the byte counted from 1.
std::wstring UnreadScriptText(size_t unreadFrom);

// The error report of a runner that does not run such a script (UTF-8, no line end):
// "<path>: <UnreadScriptText>,没有运行".
std::string UnreadScriptReport(const std::wstring& path, size_t unreadFrom);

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
