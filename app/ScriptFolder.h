// What a folder of the script library holds, read from the disk for the main window's
// lists: the entries of a folder, and the scripts a folder lists with what each row
// shows of them. No window; safe on any thread.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/ScriptHotKeyIds.h"

namespace app {

// One script as its row shows it.
struct ListedScript {
    std::wstring fileName;  // without the folder
    FILETIME lastWrite{};
    ScriptHotKeyTexts hotKeys;
};

// Reads the scripts of a folder; the main window takes another one in tests.
using ScriptFolderReader = std::function<std::vector<ListedScript>(const std::wstring& folder)>;

// Reads folders for the script list. A folder is listed again and again (each click
// on it, each rebuild after an edit), and opening its ini files is most of the time a
// listing takes, so the hotkey texts read from an ini file are kept with the size and
// last change the folder's entries showed for that file, and the file is read again
// only when either differs. A script whose folder shows no ini file has no hotkeys and
// nothing is opened for it. Safe on any thread: the kept texts are behind a lock.
class ScriptFolderReading {
public:
    // The scripts of `folder` in file-system order: files ending in ".js" or ".coffee"
    // (any letter case) whose names do not begin with '_', each with its hotkey texts.
    // Empty when the folder cannot be read.
    std::vector<ListedScript> Read(const std::wstring& folder);

private:
    // What the folder's entries showed of an ini file.
    struct IniStamp {
        std::uint64_t size = 0;
        std::uint64_t lastWrite = 0;
        bool operator==(const IniStamp& other) const { return size == other.size && lastWrite == other.lastWrite; }
    };
    struct KeptTexts {
        IniStamp stamp;
        ScriptHotKeyTexts texts;
    };
    // Keyed by an ini file's full path in lower case.
    using IniStamps = std::map<std::wstring, IniStamp>;

    ScriptHotKeyTexts HotKeysOf(const std::wstring& scriptPath, const IniStamps& stamps);
    std::optional<ScriptHotKeyTexts> Kept(const std::wstring& iniKey, const IniStamp& stamp);
    void Keep(const std::wstring& iniKey, const IniStamp& stamp, const ScriptHotKeyTexts& texts);

    std::mutex mutex_;
    std::map<std::wstring, KeptTexts> kept_;  // guarded by mutex_
};

// The same without keeping anything: every ini file the folder shows is read.
std::vector<ListedScript> ReadScriptFolder(const std::wstring& folder);

// Calls `visit` for every entry of `folder` but "." and "..", in file-system order.
void ForEachFolderEntry(const std::wstring& folder, const std::function<void(const WIN32_FIND_DATAW&)>& visit);

bool IsDirectoryEntry(const WIN32_FIND_DATAW& entry);

}  // namespace app
