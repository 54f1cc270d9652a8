// Argument rules and buffer handling shared by the process, ini, library and shell
// natives: text-or-null arguments, script-given buffer sizes, texts stored in records.
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Utf.h"
#include "engine/Binding.h"
#include "natives/OutString.h"

namespace natives {

// `null` gives no text; any other value, undefined too ("undefined"), its text.
std::optional<std::wstring> ToWideOrNull(duk_context* ctx, duk_idx_t index);

// The longest texts Windows takes for a file path (MAX_PATH with its terminator) and
// for a command line (32,767 with its terminator). Longer ones reach fixed buffers in
// Wine, so natives refuse them with their failure result and ERROR_FILENAME_EXCED_RANGE.
inline constexpr size_t kLongestPath = 259;
inline constexpr size_t kLongestCommandLine = 32766;

inline bool IsLongerThan(const std::optional<std::wstring>& text, size_t longest) {
    return text && text->size() > longest;
}

// What a Windows call takes for a text-or-null argument.
inline const wchar_t* TextOrNull(const std::optional<std::wstring>& text) { return text ? text->c_str() : nullptr; }

// A buffer size a script asked for, in characters: 0 for 0 or less (nothing is
// called then), never more than `limit`, so that no size allocates without bound.
inline uint32_t ClampBufferSize(int32_t requested, uint32_t limit) {
    return requested <= 0 ? 0 : std::min(static_cast<uint32_t>(requested), limit);
}

// Calls `fill(buffer, size)` with a zeroed buffer of `size` characters; `fill` gives
// how many characters Windows reports written. Only those, up to the first zero, become
// the record's UTF-8 text; with a size of 0 nothing is called and the text is empty.
// Gives the reported count.
template <class Fill>
uint32_t FillRecordText(OutStringData& record, uint32_t size, Fill fill) {
    record.text.clear();
    if (size == 0) return 0;
    std::wstring buffer(size, L'\0');
    const uint32_t written = std::min<uint32_t>(fill(buffer.data(), size), size);
    record.text = base::WStringToUtf8(std::wstring_view(buffer.data(), written));
    return written;
}

}  // namespace natives
