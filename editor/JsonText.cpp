// Parsing JSON texts with JsonCpp's reader.
#include "editor/JsonText.h"

#include <json/reader.h>

#include <exception>
#include <memory>

namespace editor {
namespace {

constexpr int kNestingLimit = 64;  // caches and details are a few levels deep; deeper input is junk

}  // namespace

std::optional<Json::Value> ParseJsonText(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["stackLimit"] = kNestingLimit;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;  // JsonCpp throws past its nesting limit
    }
    return root;
}

}  // namespace editor
