// Reading, writing and renaming breakpoint cache texts.
#include "editor/BreakPointCacheFile.h"

#include <json/value.h>

#include "editor/JsonText.h"
#include "editor/StyledJson.h"

namespace editor {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The JSON value of a cache text; nothing when it does not parse.
std::optional<Json::Value> ParseCacheText(std::string_view text) {
    // Only one leading byte-order mark is dropped; a text without one is parsed as it is.
    if (text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) text.remove_prefix(kUtf8ByteOrderMark.size());
    return ParseJsonText(text);
}

std::optional<CachedBreakPoint> ReadBreakPoint(const Json::Value& value) {
    if (!value.isObject()) return std::nullopt;
    const Json::Value& line = value["line"];
    if (!line.isInt()) return std::nullopt;
    const Json::Value& detail = value["detail"];
    return CachedBreakPoint{line.asInt(), detail.isString() ? detail.asString() : std::string()};
}

// A script is kept even when "BreakPoints" is null, missing or not an array, and then has no
// breakpoints; bad elements inside the array are skipped one by one.
std::optional<CachedScript> ReadScript(const Json::Value& value) {
    if (!value.isObject()) return std::nullopt;
    const Json::Value& name = value["ScriptName"];
    if (!name.isString()) return std::nullopt;
    CachedScript script{name.asString(), {}};
    const Json::Value& breakPoints = value["BreakPoints"];
    if (!breakPoints.isArray()) return script;
    for (const Json::Value& breakPoint : breakPoints)
        if (auto read = ReadBreakPoint(breakPoint)) script.breakPoints.push_back(std::move(*read));
    return script;
}

// "BreakPoints" starts as null and append turns it into an array at the first breakpoint, so a
// script without breakpoints is written as null, as the format expects.
Json::Value ScriptValue(const CachedScript& script) {
    Json::Value value(Json::objectValue);
    value["ScriptName"] = script.scriptName;
    value["BreakPoints"] = Json::Value();
    for (const CachedBreakPoint& breakPoint : script.breakPoints) {
        Json::Value entry(Json::objectValue);
        entry["line"] = breakPoint.line;
        entry["detail"] = breakPoint.detail;
        value["BreakPoints"].append(entry);
    }
    return value;
}

}  // namespace

// With no scripts the root stays null and gives the text of null; otherwise append makes it an
// array.
std::string WriteBreakPointCache(const std::vector<CachedScript>& scripts) {
    Json::Value root;
    for (const CachedScript& script : scripts) root.append(ScriptValue(script));
    return StyledJsonText(root);
}

// Unparsable text gives nothing, while parsable text of the wrong shape gives an empty list, so a
// damaged file can be told from one without scripts.
std::optional<std::vector<CachedScript>> ReadBreakPointCache(std::string_view text) {
    const auto root = ParseCacheText(text);
    if (!root) return std::nullopt;
    std::vector<CachedScript> scripts;
    if (!root->isArray()) return scripts;
    for (const Json::Value& element : *root)
        if (auto script = ReadScript(element)) scripts.push_back(std::move(*script));
    return scripts;
}

std::optional<std::string> RenameScriptInCache(std::string_view text, const std::string& oldName,
                                               const std::string& newName) {
    auto root = ParseCacheText(text);
    if (!root) return std::nullopt;
    if (root->isArray()) {
        for (Json::Value& element : *root) {
            // The isMember check comes first because operator[] on a non-const object would add a
            // missing "ScriptName" member and change the rewritten text.
            if (!element.isObject() || !element.isMember("ScriptName")) continue;
            Json::Value& name = element["ScriptName"];
            if (name.isString() && name.asString() == oldName) name = newName;
        }
    }
    return StyledJsonText(*root);
}

}  // namespace editor
