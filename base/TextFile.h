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

// The same, with an empty text for a missing or unreadable file.
std::wstring ReadTextFileString(const std::wstring& path);

// Replaces the file with `text` (up to its first zero character) in the encoding the
// file had, as EncodeTextForFile decides. False, with the old file left as it was, when
// the path is empty or the new content could not be written in full.
bool WriteTextFile(const std::wstring& path, std::wstring_view text);

}  // namespace base
