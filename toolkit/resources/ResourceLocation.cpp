// Resource locations: the path rules and the guarded process-wide setting.
#include "toolkit/resources/ResourceLocation.h"

#include <mutex>

#include "base/ZipNames.h"

namespace DuiLib {
namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Only runs of '/' are merged ("a///b" becomes "a/b"); a '\' is kept, so mixed separators match
// only as far as the folding done before this makes them alike.
std::wstring CollapseSeparators(const std::wstring& key) {
    std::wstring collapsed;
    for (wchar_t c : key) {
        if (c == L'/' && !collapsed.empty() && collapsed.back() == L'/') continue;
        collapsed.push_back(c);
    }
    return collapsed;
}

std::mutex g_mutex;
// Every read and write goes through g_mutex; outside this file it is seen only as a whole copy.
ResourceLocation g_location;  // guarded by g_mutex

// The caller must hold g_mutex; only the folder changes, and a held archive is not reopened.
void SetPathLocked(const CDuiString& path) { g_location.folder = AsResourcePath(path); }

void SetZipLocked(const CDuiString& name, bool holdOpen) {
    // The name is compared exactly, not by SameResourcePath; an unchanged name and flag keep the
    // same held archive without reopening it.
    if (name == g_location.archiveName && holdOpen == g_location.archiveHeldOpen) return;
    // Only the process-wide reference is dropped; copies held by windows keep the archive open.
    g_location.archive.reset();
    g_location.archiveName = name;
    g_location.archiveHeldOpen = holdOpen;
    // The archive is opened under the current folder, so a path set earlier in the same lock
    // decides which file is opened; a failed open stores null.
    if (holdOpen) g_location.archive = ZipArchive::OpenFile(g_location.ArchivePath());
}

}  // namespace

CDuiString AsResourcePath(const CDuiString& folder) {
    // "skin" becomes "skin\", "skin/" stays as it is, and an empty folder stays empty, so names
    // are then used as given.
    if (folder.empty() || IsSeparator(folder.back())) return folder;
    return folder + L"\\";
}

ResourceLocation BuilderResourceLocation(const CDuiString& folder, const CDuiString& archiveName,
                                         const ResourceLocation& context) {
    ResourceLocation location;
    // Unlike AsResourcePath, this always appends '\', even to an empty folder, which then gives
    // the prefix "\".
    location.folder = folder + L"\\";
    location.archiveName = archiveName;
    // When the archives differ, the location holds no archive, and each load opens the archive
    // file for that one read.
    if (!archiveName.empty() && context.archive && SameResourcePath(context.archive->Path(), location.ArchivePath())) {
        location.archiveHeldOpen = true;
        location.archive = context.archive;
    }
    return location;
}

bool SameResourcePath(const CDuiString& a, const CDuiString& b) {
    return CollapseSeparators(base::FoldZipName(a)) == CollapseSeparators(base::FoldZipName(b));
}

void ProcessResourceLocation::SetPath(const CDuiString& path) {
    std::lock_guard<std::mutex> lock(g_mutex);
    SetPathLocked(path);
}

// Each getter takes its own copy under the lock, so two getter calls may see different settings;
// Snapshot gives one consistent view.
CDuiString ProcessResourceLocation::Path() { return Snapshot().folder; }

void ProcessResourceLocation::SetZip(const CDuiString& name, bool holdOpen) {
    std::lock_guard<std::mutex> lock(g_mutex);
    SetZipLocked(name, holdOpen);
}

CDuiString ProcessResourceLocation::ZipName() { return Snapshot().archiveName; }

bool ProcessResourceLocation::IsZipHeldOpen() { return Snapshot().archiveHeldOpen; }

std::shared_ptr<ZipArchive> ProcessResourceLocation::HeldZip() { return Snapshot().archive; }

ResourceLocation ProcessResourceLocation::Snapshot() {
    std::lock_guard<std::mutex> lock(g_mutex);
    // The copy is made while the lock is held; it shares the held archive's reference count.
    return g_location;
}

ResourceLocation ProcessResourceLocation::ApplyWindowSettings(const CDuiString& skinFolder, int resourceType,
                                                              const CDuiString& zipName) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // The path is set first so that SetZipLocked opens the archive from the new skin folder.
    SetPathLocked(skinFolder);
    if (resourceType == UILIB_FILE) SetZipLocked(CDuiString(), false);
    if (resourceType == UILIB_ZIP) SetZipLocked(zipName, true);
    // The window keeps this copy; later changes to the setting do not reach it.
    return g_location;
}

}  // namespace DuiLib
