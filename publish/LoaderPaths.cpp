// Working-folder names and the paths inside a working folder.
#include "publish/LoaderPaths.h"

#include <cwchar>

namespace publish {
namespace {

// The pattern IsWorkingFolderName checks against: 'X' accepts 0-9 or A-F, 'x' accepts 0-9 or a-f,
// and every other character must match exactly. Its 38 characters equal the length
// WorkingFolderName produces.
constexpr std::wstring_view kNameShape = L"{XXXXXXXX-XXXX-xxxx-XXXX-XXXXXXXXXXXX}";

bool IsDigitOfCase(wchar_t c, wchar_t shape) {
    if (c >= L'0' && c <= L'9') return true;
    return shape == L'X' ? (c >= L'A' && c <= L'F') : (c >= L'a' && c <= L'f');
}

}  // namespace

std::wstring WorkingFolderName(const GuidFields& guid) {
    // Forty wide characters hold the 38-character name and its terminator.
    wchar_t text[40] = {};
    const std::array<std::uint8_t, 8>& d = guid.data4;
    // Only data3 uses %04x, which gives the lower-case third group. data4 supplies two bytes to
    // the fourth group and six to the fifth.
    std::swprintf(text, sizeof(text) / sizeof(text[0]), L"{%08X-%04X-%04x-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(guid.data1), static_cast<unsigned>(guid.data2),
                  static_cast<unsigned>(guid.data3), d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
    return text;
}

bool IsWorkingFolderName(std::wstring_view name) {
    if (name.size() != kNameShape.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const wchar_t shape = kNameShape[i];
        // For example, "{0000000A-" fits at position 8, but "a" there fails because that shape is
        // upper-case 'X'.
        const bool fits = (shape == L'X' || shape == L'x') ? IsDigitOfCase(name[i], shape) : name[i] == shape;
        if (!fits) return false;
    }
    return true;
}

std::wstring PackageFolder(const std::wstring& workingFolder) {
    return workingFolder + L"\\" + kPackageFolderName;
}

std::wstring PackagedScriptPath(const std::wstring& workingFolder, const std::wstring& scriptName) {
    return PackageFolder(workingFolder) + L"\\" + scriptName + L".js";
}

}  // namespace publish
