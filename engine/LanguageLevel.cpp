// Recognising ES2015 syntax on the line of a compile error.
#include "engine/LanguageLevel.h"

#include <regex>

namespace engine {
namespace {

struct Construct {
    const char* pattern;  // ECMAScript regular expression over one line
    const char* name;
};

// In order: the more specific forms first ("let [a] =" is destructuring before it is let).
const Construct kConstructs[] = {
    {R"(=>)", "arrow functions (=>)"},
    {R"(`)", "template strings (`...`)"},
    {R"(\bfor\s*\(\s*(var|let|const)?\s*[\w$]+\s+of\b)", "for...of loops"},
    {R"(\.\.\.)", "spread and rest parameters (...)"},
    {R"(\b(var|let|const)\s*[\[{])", "destructuring"},
    {R"(\blet\s+[\w$])", "let declarations"},
    {R"(\bclass\s+[\w$])", "classes"},
    {R"(\basync\s+(function\b|[\w$]+\s*=>|\())", "async functions"},
    {R"(\bfunction\s*\*|\byield\b)", "generators"},
};

}  // namespace

std::optional<std::string> NewerConstructIn(std::string_view line) {
    const std::string text(line);
    for (const Construct& construct : kConstructs)
        if (std::regex_search(text, std::regex(construct.pattern))) return std::string(construct.name);
    return std::nullopt;
}

std::string LanguageLevelNote(std::string_view sourceLine) {
    std::string note = "note: scripts run as ECMAScript 5.1";
    if (const std::optional<std::string> construct = NewerConstructIn(sourceLine)) note += ", which has no " + *construct;
    return note;
}

}  // namespace engine
