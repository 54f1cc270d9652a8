// Formats error reports; the layout is what the editor's console shows.
#include "engine/ErrorReport.h"

#include "base/Utf.h"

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

}  // namespace

std::string FormatErrorReport(const ErrorReport& report) {
    if (!report.hasLocation) return report.exceptionText + " \r\n";
    std::string text = report.fileName + ":" + std::to_string(report.line) + ": " + report.exceptionText + "\r\n";
    text += report.sourceLine.value_or(base::kConversionFailedText) + "\r\n";
    if (report.startColumn > 0) text.append(static_cast<size_t>(report.startColumn), ' ');
    if (report.endColumn > report.startColumn)
        text.append(static_cast<size_t>(report.endColumn - report.startColumn), '^');
    text += "\r\n";
    if (!report.stack.empty()) text += WithCrLf(report.stack) + "\r\n";
    return text;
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
