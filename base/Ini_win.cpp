// Ini reads and writes through the private-profile functions.
#include "base/Ini.h"

#include <windows.h>

#include <mutex>
#include <utility>

#include "base/CodePage.h"
#include "base/Paths.h"
#include "base/ScopedHandle_win.h"
#include "base/TextFile.h"

namespace base {
namespace {

constexpr unsigned kAppIniValueSize = 200;  // buffer size, terminator included

// The file a test chose; empty for the one beside the executable. Guarded: scripts read
// app.ini on their own threads.
std::mutex gAppIniPathMutex;
std::wstring gAppIniPath;

constexpr char kUtf16Mark[] = "\xFF\xFE";
constexpr DWORD kUtf16MarkSize = 2;

// A new file holding only the mark. An existing file is left as it is: another writer
// may have made it a moment ago.
void CreateUtf16File(const std::wstring& path) {
    const ScopedFileHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (file.IsValid()) WriteFile(file.Get(), kUtf16Mark, kUtf16MarkSize, &written, nullptr);
}

// The private-profile functions read a file without a mark in the ANSI code page, as
// ReadTextFile does; the rewrite adds the mark.
void ConvertAnsiFileToUtf16(const std::wstring& path) {
    if (const std::optional<std::wstring> text = ReadTextFile(path)) {
        WriteTextFile(path, *text, TextFileEncoding::Utf16LE);
    }
}

bool FitsAnsiCodePage(const std::wstring& text) {
    return WStringToAnsiExact(text).has_value();
}

// Makes the file ready to take the texts without losing a character. A failure here
// is left to the write, which then fails or stores what the file can hold.
void PrepareIniFile(const std::wstring& path, const std::wstring& texts, NewIniFile newFile) {
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (newFile == NewIniFile::kUtf16) CreateUtf16File(path);
        return;
    }
    if (GetFileEncoding(path) == TextFileEncoding::Ansi && !FitsAnsiCodePage(texts)) ConvertAnsiFileToUtf16(path);
}

}  // namespace

std::wstring AppIniPath() {
    {
        std::lock_guard<std::mutex> lock(gAppIniPathMutex);
        if (!gAppIniPath.empty()) return gAppIniPath;
    }
    return GetModuleDirString() + L"app.ini";
}

void SetAppIniPath(std::wstring path) {
    std::lock_guard<std::mutex> lock(gAppIniPathMutex);
    gAppIniPath = std::move(path);
}

std::wstring ReadIniString(const std::wstring& section, const std::wstring& key, const std::wstring& iniFile,
                           unsigned size) {
    if (size == 0) return {};
    std::wstring value(size, L'\0');
    const DWORD length =
        GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", value.data(), size, iniFile.c_str());
    value.resize(length);
    return value;
}

bool WriteIniString(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                    const std::wstring& iniFile, NewIniFile newFile) {
    PrepareIniFile(iniFile, section + key + value, newFile);
    return WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), iniFile.c_str()) != FALSE;
}

std::wstring ReadAppIni(const std::wstring& section, const std::wstring& key) {
    return ReadIniString(section, key, AppIniPath(), kAppIniValueSize);
}

bool WriteAppIniHotKey(const std::wstring& key, const std::wstring& value) {
    return WriteIniString(L"HotKey", key, value, AppIniPath());
}

}  // namespace base
