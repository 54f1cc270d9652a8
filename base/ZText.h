// Helpers for zero-terminated text: views that end at the first zero, and owned
// zero-terminated copies for callers that need a plain buffer.
#pragma once

#include <memory>
#include <string_view>

namespace base {

// The text of a zero-terminated buffer; a null pointer is an empty text.
template <class Ch>
std::basic_string_view<Ch> ViewOrEmpty(const Ch* text) {
    return text ? std::basic_string_view<Ch>(text) : std::basic_string_view<Ch>();
}

// The part of `text` before its first zero unit (all of it when there is none).
template <class Ch>
std::basic_string_view<Ch> UpToFirstZero(std::basic_string_view<Ch> text) {
    return text.substr(0, text.find(Ch{}));
}

// A new zero-terminated copy of `text`, owned by the caller.
template <class Ch>
std::unique_ptr<Ch[]> ToOwnedText(std::basic_string_view<Ch> text) {
    auto buffer = std::make_unique<Ch[]>(text.size() + 1);  // value-initialised, so terminated
    text.copy(buffer.get(), text.size());
    return buffer;
}

}  // namespace base
