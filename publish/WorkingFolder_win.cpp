// The working folder: the application-data folder, the GUID-named folder and the package
// written and unpacked into it.
#include "publish/WorkingFolder_win.h"

#include <objbase.h>
#include <shlobj.h>

#include "publish/ExeResources_win.h"
#include "publish/LoaderPaths.h"
#include "publish/PackageArchive.h"

namespace publish {
namespace {

// A folder that exists afterwards: made now, or there before (as a folder).
bool EnsureFolder(const std::wstring& path) {
    if (CreateDirectoryW(path.c_str(), nullptr)) return true;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::optional<GuidFields> NewGuid() {
    GUID guid{};
    if (FAILED(CoCreateGuid(&guid))) return std::nullopt;
    GuidFields fields;
    fields.data1 = guid.Data1;
    fields.data2 = guid.Data2;
    fields.data3 = guid.Data3;
    for (std::size_t i = 0; i < fields.data4.size(); ++i) fields.data4[i] = guid.Data4[i];
    return fields;
}

}  // namespace

std::optional<std::wstring> UserAppDataFolder() {
    wchar_t path[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathW(nullptr, path, CSIDL_APPDATA, FALSE) || path[0] == L'\0') return std::nullopt;
    return std::wstring(path);
}

// The folder must be new: a GUID names exactly one start of one executable.
std::optional<std::wstring> CreateWorkingFolder(const std::wstring& appDataFolder) {
    const std::wstring parent = appDataFolder + L"\\" + kWorkingFoldersName;
    if (appDataFolder.empty() || !EnsureFolder(parent)) return std::nullopt;
    const std::optional<GuidFields> guid = NewGuid();
    if (!guid) return std::nullopt;
    const std::wstring folder = parent + L"\\" + WorkingFolderName(*guid);
    if (!CreateDirectoryW(folder.c_str(), nullptr)) return std::nullopt;
    return folder;
}

bool UnpackPackage(HMODULE module, const std::wstring& workingFolder) {
    const std::wstring archive = workingFolder + L"\\" + kPackageTempName;
    if (!SaveRcDataResource(module, archive)) return false;
    const bool unpacked = UnzipToDir(archive, workingFolder);
    const bool deleted = DeleteFileW(archive.c_str()) != FALSE;
    return unpacked && deleted;
}

}  // namespace publish
