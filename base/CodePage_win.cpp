// ANSI code page conversions through MultiByteToWideChar and WideCharToMultiByte.
#include "base/CodePage.h"

#include <windows.h>

#include <limits>
#include <vector>

#include "base/ZText.h"

namespace base {
namespace {

// The system functions take int lengths; longer texts are refused rather than cut.
bool FitsInt(size_t length) { return length <= static_cast<size_t>(std::numeric_limits<int>::max()); }

std::wstring MultiToWide(UINT codePage, std::string_view bytes) {
    if (bytes.empty() || !FitsInt(bytes.size())) return {};
    const int size = static_cast<int>(bytes.size());
    const int needed = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    if (needed <= 0) return {};
    std::wstring out(static_cast<size_t>(needed), L'\0');
    const int written = MultiByteToWideChar(codePage, 0, bytes.data(), size, out.data(), needed);
    out.resize(static_cast<size_t>(written > 0 ? written : 0));
    return out;
}

// `usedDefault`, when given, reports characters that had no exact form; the exact
// check also turns off look-alike ("best fit") substitutes so that they count too.
std::string WideToMulti(UINT codePage, std::wstring_view text, BOOL* usedDefault) {
    if (text.empty() || !FitsInt(text.size())) return {};
    const DWORD flags = usedDefault ? WC_NO_BEST_FIT_CHARS : 0;
    const int size = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, nullptr, usedDefault);
    if (needed <= 0) return {};
    std::string out(static_cast<size_t>(needed), '\0');
    const int written =
        WideCharToMultiByte(codePage, flags, text.data(), size, out.data(), needed, nullptr, usedDefault);
    out.resize(static_cast<size_t>(written > 0 ? written : 0));
    return out;
}

// The bytes that begin a character of two bytes in the ANSI code page.
class LeadBytes {
public:
    explicit LeadBytes(const CPINFO& info) {
        for (size_t i = 0; i + 1 < MAX_LEADBYTES && info.LeadByte[i] != 0; i += 2)
            for (unsigned byte = info.LeadByte[i]; byte <= info.LeadByte[i + 1]; ++byte) isLead_[byte] = true;
    }
    bool Contains(char byte) const { return isLead_[static_cast<unsigned char>(byte)]; }

private:
    bool isLead_[256] = {};
};

// The byte length of each character of `ansi`, in order.
std::vector<size_t> CharacterLengths(std::string_view ansi, const LeadBytes& leads) {
    std::vector<size_t> lengths;
    size_t offset = 0;
    while (offset < ansi.size()) {
        const size_t length = leads.Contains(ansi[offset]) && offset + 1 < ansi.size() ? 2 : 1;
        lengths.push_back(length);
        offset += length;
    }
    return lengths;
}

}  // namespace

bool ForEachAnsiCharacter(std::string_view ansi,
                          const std::function<void(char32_t character, std::string_view bytes)>& visit) {
    CPINFO info{};
    if (!GetCPInfo(CP_ACP, &info) || info.MaxCharSize > 2 || !FitsInt(ansi.size())) return false;
    if (ansi.empty()) return true;
    const int size = static_cast<int>(ansi.size());
    const int needed = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi.data(), size, nullptr, 0);
    if (needed <= 0) return false;
    std::wstring text(static_cast<size_t>(needed), L'\0');
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi.data(), size, text.data(), needed) != needed) {
        return false;
    }
    // Each character of these code pages is one UTF-16 unit.
    const std::vector<size_t> lengths = CharacterLengths(ansi, LeadBytes(info));
    if (lengths.size() != text.size()) return false;
    size_t offset = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        visit(text[i], ansi.substr(offset, lengths[i]));
        offset += lengths[i];
    }
    return true;
}

std::wstring AnsiToWString(std::string_view ansi) {
    return MultiToWide(CP_ACP, UpToFirstZero(ansi));
}

std::string WStringToAnsi(std::wstring_view text) {
    return WideToMulti(CP_ACP, UpToFirstZero(text), nullptr);
}

std::optional<std::string> WStringToAnsiExact(std::wstring_view text) {
    text = UpToFirstZero(text);
    BOOL usedDefault = FALSE;
    std::string out = WideToMulti(CP_ACP, text, &usedDefault);
    // An empty result for a non-empty text means the system refused the conversion
    // (it rejects the used-default query when the ANSI code page is UTF-8).
    if (usedDefault || (out.empty() && !text.empty())) return std::nullopt;
    return out;
}

std::unique_ptr<wchar_t[]> AnsiToUnicode(const char* ansi) {
    return ToOwnedText<wchar_t>(AnsiToWString(ViewOrEmpty(ansi)));
}

std::unique_ptr<char[]> UnicodeToAnsi(const wchar_t* text) {
    return ToOwnedText<char>(WStringToAnsi(ViewOrEmpty(text)));
}

}  // namespace base
