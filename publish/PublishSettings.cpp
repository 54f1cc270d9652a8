// Section "Publish" of a script's ini file.
#include "publish/PublishSettings.h"

#include "base/Ini.h"
#include "base/StringUtil.h"

namespace publish {
namespace {

constexpr wchar_t kSection[] = L"Publish";
constexpr wchar_t kIconKey[] = L"ICONPath";
constexpr wchar_t kZipKey[] = L"IsZip";
constexpr wchar_t kExtendKey[] = L"IsPackageExtend";
constexpr wchar_t kDirectKey[] = L"IsDirectExecute";
constexpr wchar_t kProfileKey[] = L"Profile";
// Replaces each "\r" of the profile in the ini value, because the value is stored on one line;
// ProfileFromIniValue turns it back.
constexpr wchar_t kLineEndMarker[] = L"--qm--qm--";

// Buffer sizes in characters, terminator included.
constexpr unsigned kIconPathSize = 260;
// Room for "false" (five units) plus the terminator, the longest flag text the read compares
// against.
constexpr unsigned kFlagSize = 6;
constexpr unsigned kFirstProfileSize = 400;

constexpr wchar_t kTrue[] = L"true";
constexpr wchar_t kFalse[] = L"false";

std::wstring ReadValue(const std::wstring& iniPath, const wchar_t* key, unsigned size) {
    return base::ReadIniString(kSection, key, iniPath, size);
}

// A value that fills the buffer may have been cut: read again with twice the room.
std::wstring ReadWholeValue(const std::wstring& iniPath, const wchar_t* key) {
    // The size doubles from 400 to 800, 1600 and so on until one read leaves room to spare.
    for (unsigned size = kFirstProfileSize;; size *= 2) {
        std::wstring value = ReadValue(iniPath, key, size);
        // A value that is shorter than the buffer by more than the terminator was not cut. With
        // size 400, a 398-unit value returns at once, while a 399-unit value fills the buffer and
        // is read again at 800.
        if (value.size() + 1 < size) return value;
    }
}

const wchar_t* FlagText(bool flag) { return flag ? kTrue : kFalse; }

}  // namespace

PublishOptions ReadPublishSettings(const std::wstring& iniPath) {
    PublishOptions options;
    options.iconPath = ReadValue(iniPath, kIconKey, kIconPathSize);
    // An absent key reads as empty, which is not "false", so packing stays on, as in the struct's
    // default.
    options.packExecutable = ReadValue(iniPath, kZipKey, kFlagSize) != kFalse;
    options.packExtensions = ReadValue(iniPath, kExtendKey, kFlagSize) == kTrue;
    options.directExecute = ReadValue(iniPath, kDirectKey, kFlagSize) == kTrue;
    options.profile = ProfileFromIniValue(ReadWholeValue(iniPath, kProfileKey));
    return options;
}

bool SavePublishSettings(const std::wstring& iniPath, const PublishOptions& options) {
    const struct {
        const wchar_t* key;
        std::wstring value;
    } values[] = {
        {kIconKey, options.iconPath},
        {kZipKey, FlagText(options.packExecutable)},
        {kExtendKey, FlagText(options.packExtensions)},
        {kDirectKey, FlagText(options.directExecute)},
        {kProfileKey, ProfileToIniValue(options.profile)},
    };
    bool written = true;
    // The write comes before `&& written` so that a failed key does not short-circuit the writes
    // of the keys after it. The result is false if any of the writes failed.
    for (const auto& value : values) written = base::WriteIniString(kSection, value.key, value.value, iniPath) && written;
    return written;
}

std::wstring ToProfileLineEnds(std::wstring text) {
    // "\r\n" must go first. If "\n" were replaced first, each "\r\n" would become "\r\r", one
    // extra line. For example, "a\r\nb\nc" becomes "a\rb\rc".
    base::ReplaceAll(text, L"\r\n", L"\r");
    base::ReplaceAll(text, L"\n", L"\r");
    return text;
}

std::wstring ProfileToIniValue(const std::wstring& profile) {
    std::wstring value = ToProfileLineEnds(profile);
    base::ReplaceAll(value, L"\r", kLineEndMarker);
    return value;
}

std::wstring ProfileFromIniValue(std::wstring value) {
    // The text comes back with "\r" line ends only, never "\r\n".
    base::ReplaceAll(value, kLineEndMarker, L"\r");
    return value;
}

}  // namespace publish
