// Where a window's layouts and images come from: a folder, optionally an archive in it,
// and the archive held open for the window. A window copies the location it was created
// with and reads from that copy for its whole life, so another window created later, on
// this thread or another, changes nothing for it.
//
// The process-wide setting (what CPaintManagerUI::SetResourcePath, SetResourceZip and
// their getters forward to) is kept for the API; it is guarded by a lock and only ever
// read as a whole copy.
#pragma once

#include <memory>

#include "toolkit/UIString.h"
#include "toolkit/resources/ZipArchive.h"

namespace DuiLib {

// A window's resource kind (its GetResourceType).
enum UILIB_RESOURCETYPE {
    UILIB_FILE = 1,  // plain files in the skin folder
    UILIB_ZIP = 2,   // entries of the archive GetZIPFileName in the skin folder
};

// A value: copy it freely; copies share the held-open archive.
struct ResourceLocation {
    CDuiString folder;          // prefix of every name: empty, or ending in '\' or '/'
    CDuiString archiveName;     // empty: plain files
    bool archiveHeldOpen = false;
    std::shared_ptr<ZipArchive> archive;  // the held-open archive; null when none or it could not be opened

    CDuiString FilePath(const CDuiString& name) const { return folder + name; }
    CDuiString ArchivePath() const { return folder + archiveName; }
};

// The folder as a resource path: unchanged when empty or ending in '\' or '/', else with
// '\' appended.
CDuiString AsResourcePath(const CDuiString& folder);

// The location of a builder made with its own folder and archive name: names are read
// from folder + "\" + name, the archive is folder + "\" + archiveName. `context` is the
// location of the window the builder works for; its held-open archive is reused when it
// is that same archive file.
ResourceLocation BuilderResourceLocation(const CDuiString& folder, const CDuiString& archiveName,
                                         const ResourceLocation& context);

// True when two paths name the same file: letters without case, '\' and '/' alike,
// repeated separators as one.
bool SameResourcePath(const CDuiString& a, const CDuiString& b);

// The process-wide setting. Every function is safe on any thread.
class ProcessResourceLocation {
public:
    // Stores AsResourcePath(path).
    static void SetPath(const CDuiString& path);
    static CDuiString Path();

    // Nothing happens when name and flag equal the current ones. Otherwise the archive held
    // before is released (windows that copied it keep it open), name and flag are stored,
    // and with the flag the archive at Path() + name is opened and held (null when it
    // cannot be opened).
    static void SetZip(const CDuiString& name, bool holdOpen);
    static CDuiString ZipName();
    static bool IsZipHeldOpen();
    static std::shared_ptr<ZipArchive> HeldZip();

    // A consistent copy of the whole setting.
    static ResourceLocation Snapshot();

    // A window's creation, in one step so that no other thread's creation can come
    // between: the skin folder becomes the path; kind UILIB_FILE clears the archive,
    // UILIB_ZIP holds `zipName` open, other kinds leave it. Returns the location the
    // window keeps.
    static ResourceLocation ApplyWindowSettings(const CDuiString& skinFolder, int resourceType,
                                                const CDuiString& zipName);
};

}  // namespace DuiLib
