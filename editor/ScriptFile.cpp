// Script files for the editor over the text-file helpers.
#include "editor/ScriptFile.h"

#include "base/TextFile.h"
#include "base/Utf.h"

namespace editor {
namespace {

constexpr wchar_t kByteOrderMark = 0xFEFF;

}  // namespace

std::optional<ScriptFileText> ReadScriptFileText(const std::wstring& path) {
    std::optional<base::ScriptText> file = base::ReadScriptFile(path);
    if (!file) return std::nullopt;
    std::wstring_view body(file->text);
    // Only a file in a Unicode encoding loses a leading U+FEFF; for an ANSI file that character
    // stays in the text.
    if (file->encoding != base::TextFileEncoding::Ansi && !body.empty() && body.front() == kByteOrderMark) {
        body.remove_prefix(1);
    }
    std::optional<std::wstring> notReadWhole;
    // The reason is asked for only when the reader stopped early (unreadFrom set). Otherwise
    // notReadWhole stays empty and the script may be saved.
    if (file->unreadFrom) notReadWhole = base::UnreadScriptText(*file);
    return ScriptFileText{base::WStringToUtf8(body), file->encoding, std::move(notReadWhole)};
}

std::wstring NotReadWholeNotice(const std::wstring& reason) {
    return reason + L",脚本以只读方式打开,不能保存,也不能调试";
}

bool WriteScriptFileText(const std::wstring& path, std::string_view utf8, base::TextFileEncoding encoding) {
    return base::WriteTextFile(path, base::Utf8ToWString(utf8), encoding);
}

}  // namespace editor
