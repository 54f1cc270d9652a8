// Turns an uncaught error value into the report text for the log receiver.
#include "base/Utf.h"
#include "duktape.h"
#include "engine/Binding.h"
#include "engine/ErrorReport.h"
#include "engine/ScriptEngine.h"
#include "engine/ThrowSites.h"
#include "engine/es2015/Lowering.h"

namespace engine {
namespace {

// Scripts may use ES2015 (their text is lowered), but text that eval and the Function
// constructor compile while an ES5.1 script runs is not lowered: its compile errors say so.
constexpr char kRunTimeCodeNote[] =
    "note: eval and Function compile ECMAScript 5.1 here; eval lowers ES2015 text only in scripts that use ES2015";

// Compile errors come from the compiler or its tokenizer; other SyntaxErrors (JSON.parse,
// RegExp) are raised by built-ins and get no note about the language level.
bool IsCompileError(duk_context* ctx, const std::string& stack) {
    return duk_get_error_code(ctx, -1) == DUK_ERR_SYNTAX_ERROR &&
           (stack.find("(duk_js_compiler.c:") != std::string::npos || stack.find("(duk_lexer.c:") != std::string::npos);
}

struct Gathered {
    ErrorReport report;
    std::string rawStack;
    bool compileError = false;
};

// [ error ]: reads what the report needs; property getters may throw, so this runs
// in a protected call.
duk_ret_t GatherReport(duk_context* ctx, void* udata) {
    auto* gathered = static_cast<Gathered*>(udata);
    ErrorReport& report = gathered->report;
    if (!duk_is_error(ctx, -1)) {
        // Before the value's conversion, which may throw and so move the latest site.
        if (const std::optional<ThrowSite> site = FindThrowSite(ctx, -1)) {
            report.hasLocation = true;
            report.fileName = site->fileName;
            report.line = site->line;
        }
        report.exceptionText = ToUtf8(ctx, -1);
        return 0;
    }
    report.exceptionText = ToUtf8(ctx, -1);
    duk_get_prop_string(ctx, -1, "lineNumber");
    duk_get_prop_string(ctx, -2, "fileName");  // [ error line file ]
    if (duk_is_number(ctx, -2) && duk_is_string(ctx, -1)) {
        report.hasLocation = true;
        report.line = duk_get_int(ctx, -2);
        report.fileName = ToUtf8(ctx, -1);
    }
    duk_pop_2(ctx);
    duk_get_prop_string(ctx, -1, "stack");
    if (duk_is_string(ctx, -1)) gathered->rawStack = ToUtf8(ctx, -1);
    duk_pop(ctx);
    gathered->compileError = IsCompileError(ctx, gathered->rawStack);
    return 0;
}

}  // namespace

void ReportException(ScriptEngine& engine, duk_context* ctx, int index) {
    Gathered gathered;
    ErrorReport& report = gathered.report;
    duk_dup(ctx, index);
    if (duk_safe_call(ctx, GatherReport, &gathered, 1, 1) != DUK_EXEC_SUCCESS && report.exceptionText.empty())
        report.exceptionText = base::kConversionFailedText;
    duk_pop(ctx);
    // An error the language runtime raised (a value that is not iterable ...) is the fault
    // of the script line that called it.
    if (report.hasLocation && report.fileName.compare(0, std::string_view(es2015::kRuntimeOriginPrefix).size(),
                                                      es2015::kRuntimeOriginPrefix) == 0) {
        if (const auto frame = FirstScriptFrame(gathered.rawStack)) {
            report.fileName = frame->first;
            report.line = frame->second;
        }
    }
    if (report.hasLocation) {
        // Code compiled by eval or the Function constructor has no file to quote from.
        const std::string* source = engine.SourceOf(report.fileName);
        report.sourceLine = source ? SourceLineAt(*source, report.line) : std::optional<std::string>("");
        MarkWholeLine(report);
    }
    report.stack = ScriptFramesOf(gathered.rawStack);
    if (gathered.compileError && (report.fileName == "eval code" || report.fileName == "Function code"))
        report.note = kRunTimeCodeNote;
    engine.ReportError(FormatErrorReport(report));
}

void ReportSyntaxError(ScriptEngine& engine, const std::string& origin, const std::string& source,
                       const std::string& message, uint32_t offset) {
    const SourcePosition position = PositionOf(source, offset);
    ErrorReport report;
    report.exceptionText = "SyntaxError: " + message;
    report.hasLocation = true;
    report.fileName = origin;
    report.line = position.line;
    report.sourceLine = SourceLineAt(source, position.line);
    report.startColumn = position.column;
    report.endColumn = position.column + 1;
    engine.ReportError(FormatErrorReport(report));
}

}  // namespace engine
