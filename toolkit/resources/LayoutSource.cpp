// Choosing where a name is read from, and archive entries.
#include "toolkit/resources/LayoutSource.h"

#include "toolkit/resources/LayoutSourceLimits.h"

namespace DuiLib {
namespace {

// The archive a located load reads from: the held-open one when it is that file.
std::shared_ptr<ZipArchive> ArchiveFor(const ResourceLocation& location) {
    const CDuiString path = location.ArchivePath();
    // The held-open archive is reused only when its path names the same file by SameResourcePath;
    // otherwise the archive is opened for this read alone.
    if (location.archive && SameResourcePath(location.archive->Path(), path)) return location.archive;
    // May be null; the caller turns that into kErrorOpeningZip. An archive opened here closes when
    // the last shared_ptr to it goes, after the read.
    return ZipArchive::OpenFile(path);
}

}  // namespace

LoadedBytes LoadZipEntryBytes(const ZipArchive& archive, std::wstring_view name, std::uint64_t maxBytes) {
    const ZipEntry* entry = archive.Find(name);
    // Every failure reports the archive path as its location, never the entry name.
    if (entry == nullptr) return LoadFailure(kErrorEntryMissing, archive.Path());
    // The declared size is checked before any buffer is allocated; Read checks it again against
    // the same limit and kMaxZipEntryBytes.
    if (const wchar_t* refusal = SizeRefusal(entry->size, maxBytes)) return LoadFailure(refusal, archive.Path());
    ZipReadResult read = archive.Read(*entry, maxBytes);
    if (read.status == ZipReadStatus::kTooLarge) return LoadFailure(kErrorFileTooLarge, archive.Path());
    // kDamaged covers unreadable data, encryption, a short read and a CRC mismatch, all reported
    // as one text.
    if (read.status != ZipReadStatus::kOk) return LoadFailure(kErrorUnzipping, archive.Path());
    return LoadedBytes{std::move(read.bytes), std::wstring(), archive.Path()};
}

LoadedBytes LoadLocatedBytes(const ResourceLocation& location, std::wstring_view name, std::uint64_t maxBytes) {
    // An empty archive name means plain files: folder + name.
    if (location.archiveName.empty()) return LoadFileBytes(location.FilePath(CDuiString(name)), maxBytes);
    const std::shared_ptr<ZipArchive> archive = ArchiveFor(location);
    if (!archive) return LoadFailure(kErrorOpeningZip, location.ArchivePath());
    return LoadZipEntryBytes(*archive, name, maxBytes);
}

LoadedBytes LoadLocatedImageBytes(const ResourceLocation& location, std::wstring_view name) {
    LoadedBytes located = LoadLocatedBytes(location, name, kMaxImageBytes);
    if (located.Ok()) return located;
    // Any failure of the located read, including empty or too large, retries the name as a path on
    // its own (absolute, or relative to the current directory); the first failure's text is
    // dropped.
    return LoadFileBytes(std::wstring(name), kMaxImageBytes);
}

std::optional<unsigned> ParseResourceNumber(std::wstring_view text) {
    constexpr unsigned kLargest = 0xFFFF;
    unsigned value = 0;
    std::size_t digits = 0;
    // Stops at the first non-digit: "123abc" gives 123, and "007" gives 7.
    for (; digits < text.size() && text[digits] >= L'0' && text[digits] <= L'9'; ++digits) {
        value = value * 10 + static_cast<unsigned>(text[digits] - L'0');
        // Checked after every digit, so the value never exceeds 0xFFFF * 10 + 9 and cannot wrap:
        // "70000" fails once it reaches 70000.
        if (value > kLargest) return std::nullopt;
    }
    // An empty text, a text not starting with a digit, or one of zeros only such as "000" yields
    // nothing.
    if (digits == 0 || value == 0) return std::nullopt;
    return value;
}

}  // namespace DuiLib
