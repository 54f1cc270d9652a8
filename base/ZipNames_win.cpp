// Entry-name keys and decoding for the zip readers.
#include "base/ZipNames.h"

#include <windows.h>

#include <algorithm>

#include "base/CodePage.h"
#include "base/Utf.h"

namespace base {

std::wstring FoldZipName(std::wstring_view name) {
    std::wstring key(name);
    std::replace(key.begin(), key.end(), L'\\', L'/');
    if (key.empty()) return key;
    // The invariant table, so that the key is the same whatever the user's locale
    // (a per-locale table would fold 'I' differently under a Turkish locale).
    const int length = static_cast<int>(key.size());
    LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, key.data(), length, key.data(), length, nullptr, nullptr, 0);
    return key;
}

std::wstring DecodeZipName(std::string_view raw, bool utf8Flag) {
    return utf8Flag ? base::Utf8ToWString(raw) : base::AnsiToWString(raw);
}

}  // namespace base
