// Ini reads and writes through the private-profile functions.
#include "base/Ini.h"

#include <windows.h>

#include <mutex>
#include <utility>

#include "base/Paths.h"

namespace base {
namespace {

constexpr unsigned kAppIniValueSize = 200;  // buffer size, terminator included

// The file a test chose; empty for the one beside the executable. Guarded: scripts read
// app.ini on their own threads.
std::mutex gAppIniPathMutex;
std::wstring gAppIniPath;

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
                    const std::wstring& iniFile) {
    return WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), iniFile.c_str()) != FALSE;
}

std::wstring ReadAppIni(const std::wstring& section, const std::wstring& key) {
    return ReadIniString(section, key, AppIniPath(), kAppIniValueSize);
}

bool WriteAppIniHotKey(const std::wstring& key, const std::wstring& value) {
    return WriteIniString(L"HotKey", key, value, AppIniPath());
}

}  // namespace base
