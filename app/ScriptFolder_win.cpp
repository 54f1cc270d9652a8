// Reading a library folder's entries and scripts.
#include "app/ScriptFolder.h"

#include <cwchar>

#include "base/PathParts.h"
#include "base/ScopedHandle_win.h"

namespace app {
namespace {

// More kept texts than a library of this many scripts needs are dropped all at once.
constexpr std::size_t kMostKeptTexts = 20000;

bool IsDotEntry(const wchar_t* name) {
    return std::wcscmp(name, L".") == 0 || std::wcscmp(name, L"..") == 0;
}

bool IsListedScript(const WIN32_FIND_DATAW& entry) {
    return !IsDirectoryEntry(entry) && entry.cFileName[0] != L'_' &&
           (base::IsExtensionInList(entry.cFileName, L".js;") || base::IsExtensionInList(entry.cFileName, L".coffee;"));
}

bool IsIniFile(const WIN32_FIND_DATAW& entry) {
    return !IsDirectoryEntry(entry) && base::IsExtensionInList(entry.cFileName, L".ini;");
}

// File names compare without letter case, as the file system finds them.
std::wstring LowerCase(std::wstring path) {
    if (!path.empty()) ::CharLowerBuffW(path.data(), static_cast<DWORD>(path.size()));
    return path;
}

std::uint64_t Combined(DWORD high, DWORD low) {
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

}  // namespace

bool IsDirectoryEntry(const WIN32_FIND_DATAW& entry) {
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void ForEachFolderEntry(const std::wstring& folder, const std::function<void(const WIN32_FIND_DATAW&)>& visit) {
    WIN32_FIND_DATAW entry{};
    const base::ScopedFindHandle find(::FindFirstFileW((folder + L"\\*.*").c_str(), &entry));
    if (!find.IsValid()) return;
    do {
        if (!IsDotEntry(entry.cFileName)) visit(entry);
    } while (::FindNextFileW(find.Get(), &entry));
}

// The ini files are found in the same pass over the folder as the scripts.
std::vector<ListedScript> ScriptFolderReading::Read(const std::wstring& folder) {
    std::vector<ListedScript> scripts;
    IniStamps stamps;
    ForEachFolderEntry(folder, [&](const WIN32_FIND_DATAW& entry) {
        if (IsListedScript(entry)) scripts.push_back({entry.cFileName, entry.ftLastWriteTime, {}});
        if (IsIniFile(entry)) {
            stamps[LowerCase(folder + L"\\" + entry.cFileName)] = {
                Combined(entry.nFileSizeHigh, entry.nFileSizeLow),
                Combined(entry.ftLastWriteTime.dwHighDateTime, entry.ftLastWriteTime.dwLowDateTime)};
        }
    });
    for (ListedScript& script : scripts) script.hotKeys = HotKeysOf(folder + L"\\" + script.fileName, stamps);
    return scripts;
}

// An ini file that changes after the folder showed it is kept with the older stamp, and
// so read again next time.
ScriptHotKeyTexts ScriptFolderReading::HotKeysOf(const std::wstring& scriptPath, const IniStamps& stamps) {
    const auto ini = stamps.find(LowerCase(base::GetIniPathString(scriptPath)));
    if (ini == stamps.end()) return {};
    if (std::optional<ScriptHotKeyTexts> kept = Kept(ini->first, ini->second)) return *kept;
    ScriptHotKeyTexts texts = ReadScriptHotKeyTexts(scriptPath);
    Keep(ini->first, ini->second, texts);
    return texts;
}

std::optional<ScriptHotKeyTexts> ScriptFolderReading::Kept(const std::wstring& iniKey, const IniStamp& stamp) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto kept = kept_.find(iniKey);
    if (kept == kept_.end() || !(kept->second.stamp == stamp)) return std::nullopt;
    return kept->second.texts;
}

void ScriptFolderReading::Keep(const std::wstring& iniKey, const IniStamp& stamp, const ScriptHotKeyTexts& texts) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (kept_.size() >= kMostKeptTexts) kept_.clear();
    kept_[iniKey] = {stamp, texts};
}

std::vector<ListedScript> ReadScriptFolder(const std::wstring& folder) {
    return ScriptFolderReading().Read(folder);
}

}  // namespace app
