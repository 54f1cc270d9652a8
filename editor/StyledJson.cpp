// A styled JSON writer of our own: JsonCpp's indents with a tab and escapes every
// character above U+007F, which would change the cache files' bytes.
#include "editor/StyledJson.h"

#include <json/writer.h>

#include <cstdio>

namespace editor {
namespace {

// Three blanks per level, so an element two levels deep starts with six blanks.
constexpr char kIndent[] = "   ";

void AppendQuoted(std::string& out, const std::string& text) {
    out.push_back('"');
    for (const char ch : text) {
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(ch) < 0x20) {
                char escape[8] = {};
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(ch)));
                out += escape;
            } else {
                out.push_back(ch);  // '/' and UTF-8 bytes as they are
            }
        }
    }
    out.push_back('"');
}

void AppendValue(std::string& out, const Json::Value& value, const std::string& indent);

void AppendArray(std::string& out, const Json::Value& value, const std::string& indent) {
    if (value.empty()) {
        out += "[]";
        return;
    }
    // Elements are written one level deeper than the bracket, and the closing bracket returns to
    // the caller's indent. An empty array stays on one line as [].
    const std::string inner = indent + kIndent;
    out += "[\n";
    for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
        out += inner;
        AppendValue(out, value[i], inner);
        out += i + 1 < value.size() ? ",\n" : "\n";
    }
    out += indent + "]";
}

// Json::Value keeps an object's members ordered by name.
void AppendObject(std::string& out, const Json::Value& value, const std::string& indent) {
    if (value.empty()) {
        out += "{}";
        return;
    }
    const std::string inner = indent + kIndent;
    out += "{\n";
    for (auto member = value.begin(); member != value.end(); ++member) {
        // The separator goes before every member but the first, so the last member ends with a
        // bare line feed and no trailing comma.
        if (member != value.begin()) out += ",\n";
        out += inner;
        AppendQuoted(out, member.name());
        out += " : ";
        AppendValue(out, *member, inner);
    }
    out += "\n" + indent + "}";
}

void AppendValue(std::string& out, const Json::Value& value, const std::string& indent) {
    switch (value.type()) {
    case Json::nullValue: out += "null"; break;
    // Integers go through the largest signed or unsigned type, so 64-bit values keep all their
    // digits; reals use JsonCpp's own number text.
    case Json::intValue: out += Json::valueToString(value.asLargestInt()); break;
    case Json::uintValue: out += Json::valueToString(value.asLargestUInt()); break;
    case Json::realValue: out += Json::valueToString(value.asDouble()); break;
    case Json::booleanValue: out += value.asBool() ? "true" : "false"; break;
    case Json::stringValue: AppendQuoted(out, value.asString()); break;
    case Json::arrayValue: AppendArray(out, value, indent); break;
    case Json::objectValue: AppendObject(out, value, indent); break;
    }
}

}  // namespace

std::string StyledJsonText(const Json::Value& value) {
    std::string text;
    // The top value starts with no indent. For example, {"a":[1]} becomes "{", then three blanks
    // and "a" : [, then six blanks and 1, then three blanks and "]", then "}", and a final line
    // feed.
    AppendValue(text, value, "");
    text.push_back('\n');
    return text;
}

}  // namespace editor
