// The publish procedure: package folder, archive, executable copy with its resources,
// packing and the saved options.
#include "publish/ScriptPublisher.h"

#include <windows.h>

#include <optional>
#include <utility>

#include "base/DirTree.h"
#include "base/PathParts.h"
#include "base/Paths.h"
#include "base/TextFile.h"
#include "publish/ExePacker_win.h"
#include "publish/ExeResources_win.h"
#include "publish/PackageArchive.h"
#include "publish/PackageNames.h"
#include "publish/PublishLock_win.h"

namespace publish {
namespace {

constexpr wchar_t kSystemExecutable[] = L"Velquarin.exe";
constexpr wchar_t kLoaderSkin[] = L"ScriptLoaderSkin.dll";
constexpr wchar_t kExtensions[] = L"Extensions";
constexpr wchar_t kPacker[] = L"upx.exe";
constexpr wchar_t kPublishFolder[] = L"Publish";

// Where one publish of script N writes. The package, its archive and the new executable
// are made beside the earlier output, which is replaced only once the new executable is
// complete.
struct OutputPaths {
    std::wstring folder;      // programFolder + "Publish\" + N
    std::wstring package;     // folder + "\Package": what the archive holds
    std::wstring archive;     // folder + "\Package.qm"
    std::wstring staged;      // the new executable until it replaces the earlier one
    std::wstring executable;  // folder + "\" + N + ".exe"
};

OutputPaths OutputPathsFor(const std::wstring& programFolder, const std::wstring& name) {
    OutputPaths paths;
    paths.folder = programFolder + kPublishFolder + L"\\" + name;
    paths.package = paths.folder + L"\\Package";
    paths.archive = paths.folder + L"\\Package.qm";
    paths.executable = paths.folder + L"\\" + name + L".exe";
    paths.staged = paths.executable + L".new";
    return paths;
}

bool CreateFolder(const std::wstring& path) {
    return CreateDirectoryW(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

bool CopyReplacing(const std::wstring& from, const std::wstring& to) {
    return CopyFileW(from.c_str(), to.c_str(), FALSE) != FALSE;
}

// Copies of read-only sources are read-only too; they go all the same.
void RemoveTree(const std::wstring& folder) {
    base::DeleteDir(folder, base::DeleteFileClearingReadOnly);
}

// The package folder and its archive, also those an interrupted publish left.
void RemoveWorkFiles(const OutputPaths& paths) {
    RemoveTree(paths.package);
    base::DeleteFileClearingReadOnly(paths.archive);
}

bool PrepareOutputFolder(const std::wstring& programFolder, const OutputPaths& paths) {
    if (!CreateFolder(programFolder + kPublishFolder) || !CreateFolder(paths.folder)) return false;
    RemoveWorkFiles(paths);
    return CreateFolder(paths.package);
}

// The layouts folder is copied even when it is missing, so that the package always
// has one (empty) for the script's windows.
bool AssemblePackage(const PublishRequest& request, const std::wstring& name, const std::wstring& package) {
    const std::wstring into = package + L"\\";
    if (!CopyReplacing(request.scriptPath, into + name + L".js")) return false;
    if (!base::CopyDir(base::GetFileDir(request.scriptPath) + L"_" + name, into + L"_" + name)) return false;
    const std::wstring ini = base::GetIniPathString(request.scriptPath);
    if (base::FileExists(ini) && !CopyReplacing(ini, into + name + L".ini")) return false;
    if (request.options.packExtensions && !base::CopyDir(request.programFolder + kExtensions, into + kExtensions))
        return false;
    return CopyReplacing(request.programFolder + kLoaderSkin, into + kLoaderSkin);
}

// A resource update that is discarded unless it was committed.
class ResourceUpdate {
public:
    explicit ResourceUpdate(const std::wstring& executable) : handle_(BeginUpdateResourceW(executable.c_str(), FALSE)) {}
    ~ResourceUpdate() {
        if (handle_ != nullptr) EndUpdateResourceW(handle_, TRUE);
    }
    ResourceUpdate(const ResourceUpdate&) = delete;
    ResourceUpdate& operator=(const ResourceUpdate&) = delete;

    HANDLE Get() const { return handle_; }
    bool Commit() { return EndUpdateResourceW(std::exchange(handle_, nullptr), FALSE) != FALSE; }

private:
    HANDLE handle_;  // null once committed or when the update could not begin
};

bool WriteResources(const std::wstring& executable, const PublishOptions& options, const std::wstring& name,
                    const std::wstring& archive) {
    ResourceUpdate update(executable);
    return update.Get() != nullptr &&
           (options.iconPath.empty() || UpdateIconResource(update.Get(), options.iconPath)) &&
           UpdateStringResource(update.Get(), options.profile, kProfileBlock) &&
           UpdateRcDataResource(update.Get(), archive) &&
           UpdateStringResource(update.Get(), name, kScriptNameBlock) &&
           UpdateStringResource(update.Get(), options.directExecute ? L"true" : L"false", kDirectModeBlock) &&
           update.Commit();
}

// The new executable, complete, under its staged name.
bool BuildExecutable(const PublishRequest& request, const std::wstring& name, const OutputPaths& paths) {
    return PrepareOutputFolder(request.programFolder, paths) && AssemblePackage(request, name, paths.package) &&
           ZipDir(paths.package, paths.archive) &&
           CopyReplacing(request.programFolder + kSystemExecutable, paths.staged) &&
           WriteResources(paths.staged, request.options, name, paths.archive);
}

// The new executable takes the earlier one's place (which fails while that one runs),
// and whatever else the output folder held goes: it holds the executable alone.
bool ReplaceOutput(const OutputPaths& paths, const std::wstring& name) {
    if (!MoveFileExW(paths.staged.c_str(), paths.executable.c_str(), MOVEFILE_REPLACE_EXISTING)) return false;
    const std::wstring executableName = name + L".exe";
    for (const base::DirEntry& entry : base::ListDirEntries(paths.folder).value_or(std::vector<base::DirEntry>{})) {
        const std::wstring path = paths.folder + L"\\" + entry.name;
        if ((entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            RemoveTree(path);
        } else if (entry.name != executableName) {
            base::DeleteFileClearingReadOnly(path);
        }
    }
    return true;
}

// The earlier output stays as it was; an output folder made for this publish goes again.
void RemoveFailedOutput(const OutputPaths& paths) {
    base::DeleteFileClearingReadOnly(paths.staged);
    RemoveDirectoryW(paths.folder.c_str());
}

}  // namespace

PublishResult PublishScript(const PublishRequest& request) {
    const PublishOptions& options = request.options;
    if (!options.iconPath.empty() && !base::FileExists(options.iconPath)) return {PublishOutcome::kIconMissing};
    if (const std::optional<unsigned long long> bytes = base::ScriptFileTooLarge(request.scriptPath)) {
        PublishResult refused{PublishOutcome::kScriptTooLarge};
        refused.scriptBytes = *bytes;
        return refused;
    }
    // The name becomes a folder below "Publish" whose content is replaced: "" or ".."
    // would name "Publish" itself or the program folder.
    const std::wstring name = base::GetFileBaseName(request.scriptPath);
    if (!IsSafeEntryName(name)) return {PublishOutcome::kFailed};
    const OutputPaths paths = OutputPathsFor(request.programFolder, name);
    const std::optional<PublishLock> lock = PublishLock::Take(paths.folder);
    if (!lock) return {PublishOutcome::kBusy};
    const bool built = BuildExecutable(request, name, paths);
    RemoveWorkFiles(paths);
    if (!built || !ReplaceOutput(paths, name)) {
        RemoveFailedOutput(paths);
        return {PublishOutcome::kFailed};
    }
    if (options.packExecutable) PackExecutable(request.programFolder + kPacker, paths.executable);
    SavePublishSettings(base::GetIniPathString(request.scriptPath), options);
    return {PublishOutcome::kPublished, paths.folder, paths.executable};
}

}  // namespace publish
