// Reading a JSON text that comes from a file or another component: never throws.
// Comments are allowed. Pure.
#pragma once
#include <json/value.h>

#include <optional>
#include <string_view>

namespace editor {

// The value of the text; nothing when it is not JSON or nests deeper than anything the
// editor keeps (64 levels).
std::optional<Json::Value> ParseJsonText(std::string_view text);

}  // namespace editor
