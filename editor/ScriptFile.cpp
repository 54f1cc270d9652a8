// Script files for the editor over the text-file helpers.
#include "editor/ScriptFile.h"

#include "base/TextFile.h"
#include "base/Utf.h"

namespace editor {
namespace {

constexpr wchar_t kByteOrderMark = 0xFEFF;

}  // namespace

std::optional<ScriptFileText> ReadScriptFileText(const std::wstring& path) {
    std::optional<std::wstring> text = base::ReadTextFile(path);
    if (!text) return std::nullopt;
    const base::TextFileEncoding encoding = base::GetFileEncoding(path);
    std::wstring_view body(*text);
    if (encoding != base::TextFileEncoding::Ansi && !body.empty() && body.front() == kByteOrderMark) {
        body.remove_prefix(1);
    }
    return ScriptFileText{base::WStringToUtf8(body), encoding};
}

bool WriteScriptFileText(const std::wstring& path, std::string_view utf8, base::TextFileEncoding encoding) {
    (void)encoding;
    return base::WriteTextFile(path, base::Utf8ToWString(utf8));
}

}  // namespace editor
