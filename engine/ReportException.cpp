// Turns an uncaught error value into the report text for the log receiver.
#include "base/Utf.h"
#include "duktape.h"
#include "engine/Binding.h"
#include "engine/ErrorReport.h"
#include "engine/ScriptEngine.h"

namespace engine {
namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// Line `number` (1-based) of a UTF-8 source, without its line end and without a
// leading byte-order mark; nothing when the source is shorter.
std::optional<std::string> SourceLine(const std::string& source, int number) {
    size_t start = 0;
    for (int line = 1; line < number; ++line) {
        start = source.find('\n', start);
        if (start == std::string::npos) return std::nullopt;
        ++start;
    }
    if (number < 1 || start > source.size()) return std::nullopt;
    size_t end = source.find('\n', start);
    std::string line = source.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, 3, kByteOrderMark) == 0) line.erase(0, 3);
    return line;
}

// [ error ]: reads what the report needs; property getters may throw, so this runs
// in a protected call.
duk_ret_t GatherReport(duk_context* ctx, void* udata) {
    auto* report = static_cast<ErrorReport*>(udata);
    report->exceptionText = ToUtf8(ctx, -1);
    if (!duk_is_error(ctx, -1)) return 0;
    duk_get_prop_string(ctx, -1, "lineNumber");
    duk_get_prop_string(ctx, -2, "fileName");  // [ error line file ]
    if (duk_is_number(ctx, -2) && duk_is_string(ctx, -1)) {
        report->hasLocation = true;
        report->line = duk_get_int(ctx, -2);
        report->fileName = ToUtf8(ctx, -1);
    }
    duk_pop_2(ctx);
    duk_get_prop_string(ctx, -1, "stack");
    if (duk_is_string(ctx, -1)) report->stack = ToUtf8(ctx, -1);
    duk_pop(ctx);
    return 0;
}

}  // namespace

void ReportException(ScriptEngine& engine, duk_context* ctx, int index) {
    ErrorReport report;
    duk_dup(ctx, index);
    if (duk_safe_call(ctx, GatherReport, &report, 1, 1) != DUK_EXEC_SUCCESS && report.exceptionText.empty())
        report.exceptionText = base::kConversionFailedText;
    duk_pop(ctx);
    if (report.hasLocation) {
        if (const std::string* source = engine.SourceOf(report.fileName))
            report.sourceLine = SourceLine(*source, report.line);
        MarkWholeLine(report);
    }
    engine.Log(FormatErrorReport(report));
}

}  // namespace engine
