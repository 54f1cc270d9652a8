// Text codecs between UTF-8, CESU-8 and UTF-16 (wchar_t is a UTF-16 unit on Windows).
// Portable: no Windows headers. All functions are pure and safe on any thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace base {

// Stands for a script value whose conversion to text gives nothing.
inline constexpr char kConversionFailedText[] = "<string conversion failed>";

// UTF-8 <-> UTF-16 for Windows calls. The text ends at its first zero character:
// anything after an embedded U+0000 is dropped. Invalid UTF-8 (stray or missing
// continuation bytes, overlong forms, encoded surrogates, values above U+10FFFF)
// becomes one U+FFFD per maximal invalid subsequence; an unpaired UTF-16 surrogate
// becomes U+FFFD. Characters above U+FFFF map to and from surrogate pairs.
std::wstring Utf8ToWString(std::string_view utf8);
std::string WStringToUtf8(std::wstring_view text);

// True when every byte of `bytes` (zero bytes included) belongs to a well-formed UTF-8
// sequence: no stray continuation bytes, overlong forms, surrogates or values above
// U+10FFFF, and no sequence cut short at the end.
bool IsValidUtf8(std::string_view bytes);

// Calls `visit` with each character of `utf8` and the bytes it was read from, in order;
// a zero byte is a character like any other, and an invalid sequence comes as the
// U+FFFD that Utf8ToWString puts in its place.
void ForEachUtf8Character(std::string_view utf8,
                          const std::function<void(char32_t character, std::string_view bytes)>& visit);

// Zero-terminated buffer forms of the two above. A null argument counts as empty.
std::unique_ptr<wchar_t[]> Utf8ToUnicode(const char* utf8);
std::unique_ptr<char[]> UnicodeToUtf8(const wchar_t* text);

// CESU-8, the string form inside the script engine: every UTF-16 unit, a surrogate
// too, is one 1-3 byte sequence. These keep U+0000 and unpaired surrogates. Decoding
// also accepts 4-byte UTF-8 sequences (as a surrogate pair); invalid bytes become
// U+FFFD as above.
std::string WStringToCesu8(std::wstring_view text);
std::wstring Cesu8ToWString(std::string_view cesu8);

// Between UTF-8 and CESU-8 without stopping at U+0000. Characters above U+FFFF survive
// both ways; an unpaired surrogate has no UTF-8 form and becomes U+FFFD.
std::string Utf8ToCesu8(std::string_view utf8);
std::string Cesu8ToUtf8(std::string_view cesu8);

}  // namespace base
