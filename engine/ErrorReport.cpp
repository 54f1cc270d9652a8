// Formats error reports; the layout is what the editor's console shows.
#include "engine/ErrorReport.h"

#include <utility>

#include "base/Utf.h"
#include "engine/es2015/Lowering.h"

namespace engine {
namespace {

// Stack texts come with bare line feeds; the report uses CR LF throughout.
std::string WithCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr std::string_view kFramePrefix = "    at ";
constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";       // U+2028
constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";  // U+2029

// Where the line starting at `start` ends, and where the next one starts (npos: none).
std::pair<size_t, size_t> LineEndAt(std::string_view source, size_t start) {
    for (size_t i = start; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '\n') return {i, i + 1};
        if (c == '\r') return {i, i + 1 < source.size() && source[i + 1] == '\n' ? i + 2 : i + 1};
        const std::string_view three = source.substr(i, 3);
        if (three == kLineSeparator || three == kParagraphSeparator) return {i, i + 3};
    }
    return {source.size(), std::string_view::npos};
}

// One frame line of the engine's stack text as the report shows it; nothing for the
// error's text and for frames of the engine's C code ("at [anon] (duk_js_var.c:1236)
// internal") and of the language runtime. Frames look like "    at NAME (FILE:LINE) FLAGS"
// for script functions and "    at NAME (FILE) native FLAGS" for natives; the flags
// (strict, tailcall, construct, directeval, preventsyield) say nothing to a script's author.
std::optional<std::string> ScriptFrame(std::string_view line) {
    if (line.substr(0, kFramePrefix.size()) != kFramePrefix) return std::nullopt;
    const size_t close = line.rfind(')');
    if (close == std::string_view::npos) return std::string(line);
    const std::string_view flags = line.substr(close + 1);
    if (flags.substr(0, 9) == " internal") return std::nullopt;
    const size_t open = line.rfind('(', close);
    if (open != std::string_view::npos &&
        line.substr(open + 1, std::string_view(es2015::kRuntimeOriginPrefix).size()) == es2015::kRuntimeOriginPrefix)
        return std::nullopt;
    if (flags.substr(0, 7) == " native") {
        const size_t open = line.rfind('(', close);
        return std::string(line.substr(0, open == std::string_view::npos ? close : open)) + "(native)";
    }
    return std::string(line.substr(0, close + 1));
}

}  // namespace

std::string FormatErrorReport(const ErrorReport& report) {
    if (!report.hasLocation) return report.exceptionText + " \r\n";
    std::string text = report.fileName + ":" + std::to_string(report.line) + ": " + report.exceptionText + "\r\n";
    text += report.sourceLine.value_or(base::kConversionFailedText) + "\r\n";
    if (report.startColumn > 0) text.append(static_cast<size_t>(report.startColumn), ' ');
    if (report.endColumn > report.startColumn)
        text.append(static_cast<size_t>(report.endColumn - report.startColumn), '^');
    text += "\r\n";
    if (!report.note.empty()) text += report.note + "\r\n";
    if (!report.stack.empty()) text += WithCrLf(report.stack) + "\r\n";
    return text;
}

std::optional<std::string> SourceLineAt(std::string_view source, int number) {
    if (number < 1) return std::nullopt;
    size_t start = 0;
    for (int line = 1;; ++line) {
        const auto [end, next] = LineEndAt(source, start);
        if (line == number) {
            std::string text(source.substr(start, end - start));
            if (text.compare(0, 3, kByteOrderMark) == 0) text.erase(0, 3);
            return text;
        }
        if (next == std::string_view::npos) return std::nullopt;
        start = next;
    }
}

std::string ScriptFramesOf(std::string_view stack) {
    std::string frames;
    size_t start = 0;
    while (start < stack.size()) {
        size_t end = stack.find('\n', start);
        if (end == std::string_view::npos) end = stack.size();
        std::string_view line = stack.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (const std::optional<std::string> frame = ScriptFrame(line)) {
            if (!frames.empty()) frames += '\n';
            frames += *frame;
        }
        start = end + 1;
    }
    return frames;
}

SourcePosition PositionOf(std::string_view source, size_t offset) {
    SourcePosition position;
    size_t start = source.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
    while (true) {
        const auto [end, next] = LineEndAt(source, start);
        if (next == std::string_view::npos || offset < next) break;
        start = next;
        ++position.line;
    }
    for (size_t i = start; i < offset && i < source.size(); ++i)
        if ((static_cast<unsigned char>(source[i]) & 0xC0) != 0x80) ++position.column;
    return position;
}

std::optional<std::pair<std::string, int>> FirstScriptFrame(std::string_view stack) {
    const std::string frames = ScriptFramesOf(stack);
    size_t start = 0;
    while (start < frames.size()) {
        size_t end = frames.find('\n', start);
        if (end == std::string::npos) end = frames.size();
        const std::string_view line = std::string_view(frames).substr(start, end - start);
        const size_t open = line.rfind('(');
        const size_t colon = line.rfind(':');
        if (open != std::string_view::npos && colon != std::string_view::npos && colon > open && line.back() == ')') {
            const std::string number(line.substr(colon + 1, line.size() - colon - 2));
            if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
                return std::make_pair(std::string(line.substr(open + 1, colon - open - 1)), std::stoi(number));
        }
        start = end + 1;
    }
    return std::nullopt;
}

void MarkWholeLine(ErrorReport& report) {
    report.startColumn = report.endColumn = 0;
    if (!report.sourceLine) return;
    const std::string& line = *report.sourceLine;
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return;
    const size_t last = line.find_last_not_of(" \t\r");
    // Columns count characters, not UTF-8 bytes, so carets sit under Chinese text too.
    int characters = 0;
    for (size_t i = first; i <= last; ++i)
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++characters;
    report.startColumn = static_cast<int>(first);
    report.endColumn = report.startColumn + characters;
}

}  // namespace engine
