// The zip reader over minizip's unzip layer: files through its wide-path Win32 file
// functions, memory through ZipMemoryIo.
#include "toolkit/resources/ZipArchive.h"

#include <windows.h>

#include <algorithm>

#include "base/ZipNames.h"
#include "toolkit/resources/ZipMemoryIo.h"
#include "unzip.h"
// iowin32.h is not self-contained: it needs windows.h and ioapi.h (through unzip.h) first.
#include "iowin32.h"

namespace DuiLib {

// The archive owns this through a unique_ptr, and its heap address never moves, so minizip's
// pointers into it stay valid for as long as the handle is open.
struct ZipArchive::Source {
    zlib_filefunc64_def functions{};
    // This points at `path` or at `view` inside this same Source.
    const void* name = nullptr;  // what minizip hands to the open function
    std::wstring path;           // file source
    std::string bytes;           // memory source
    ZipMemoryView view;
};

namespace {

constexpr unsigned kReadPiece = 1u << 20;
// Zip general-purpose flag bits: bit 11 marks UTF-8 names, and bit 0 marks encryption.
constexpr unsigned long kUtf8NameFlag = 1u << 11;
constexpr unsigned long kEncryptedFlag = 1u << 0;

// Reads the open current entry into `bytes`; returns how many bytes came out.
std::uint64_t ReadCurrentEntry(unzFile file, std::string& bytes) {
    std::uint64_t total = 0;
    while (total < bytes.size()) {
        const unsigned piece = static_cast<unsigned>(std::min<std::uint64_t>(kReadPiece, bytes.size() - total));
        const int read = unzReadCurrentFile(file, bytes.data() + total, piece);
        // Zero means end of data and a negative value means error; either stops the loop, and the
        // caller compares the count with the declared size.
        if (read <= 0) break;
        total += static_cast<unsigned>(read);
    }
    return total;
}

// The current entry's index record; false when its central header cannot be read.
bool CurrentEntry(unzFile file, ZipEntry& entry) {
    unz_file_info64 info{};
    // The first call only learns the name length; the second fills a buffer of exactly that size,
    // and std::string keeps the length, so no terminator is needed.
    if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    std::string raw(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(file, &info, raw.data(), static_cast<uLong>(raw.size()), nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    unz64_file_pos pos{};
    // The directory position is saved so Read can jump straight back to the entry without walking
    // the list.
    if (unzGetFilePos64(file, &pos) != UNZ_OK) return false;
    entry.name = base::DecodeZipName(raw, (info.flag & kUtf8NameFlag) != 0);
    entry.size = info.uncompressed_size;
    entry.directoryPos = pos.pos_in_zip_directory;
    entry.entryNumber = pos.num_of_file;
    entry.encrypted = (info.flag & kEncryptedFlag) != 0;
    return true;
}

}  // namespace

ZipArchive::ZipArchive(std::unique_ptr<Source> source, std::wstring path)
    : source_(std::move(source)), path_(std::move(path)) {}

ZipArchive::~ZipArchive() {
    // The body runs before the members are destroyed, so the handle is closed while source_ still
    // exists.
    if (unz_ != nullptr) unzClose(unz_);
}

std::shared_ptr<ZipArchive> ZipArchive::OpenFile(const std::wstring& path) {
    auto source = std::make_unique<Source>();
    // These are minizip's Win32 file functions, which take a wide path.
    fill_win32_filefunc64W(&source->functions);
    source->path = path;
    // This points into source->path, which stays in place because Source lives on the heap and
    // only the pointer moves.
    source->name = source->path.c_str();
    return Open(std::move(source), path);
}

std::shared_ptr<ZipArchive> ZipArchive::OpenMemory(std::string bytes) {
    auto source = std::make_unique<Source>();
    source->functions = ZipMemoryFileFunctions();
    source->bytes = std::move(bytes);
    // The view is taken after the move, so it points at the bytes Source owns; each open made by
    // minizip copies this view.
    source->view = {reinterpret_cast<const unsigned char*>(source->bytes.data()), source->bytes.size()};
    source->name = &source->view;
    return Open(std::move(source), std::wstring());
}

std::shared_ptr<ZipArchive> ZipArchive::Open(std::unique_ptr<Source> source, std::wstring path) {
    // The constructor is private, so this uses plain new rather than make_shared.
    std::shared_ptr<ZipArchive> archive(new ZipArchive(std::move(source), std::move(path)));
    Source& opened = *archive->source_;
    archive->unz_ = unzOpen2_64(opened.name, &opened.functions);
    // On any failure the partly built archive is destroyed here, and its destructor closes the
    // handle if the open had succeeded.
    if (archive->unz_ == nullptr || !archive->BuildIndex()) return nullptr;
    return archive;
}

bool ZipArchive::BuildIndex() {
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(unz_, &global) != UNZ_OK) return false;
    // An archive with no entries opens successfully; Find then always returns null.
    if (global.number_entry == 0) return true;
    int status = unzGoToFirstFile(unz_);
    while (status == UNZ_OK) {
        ZipEntry entry;
        if (!CurrentEntry(unz_, entry)) return false;
        // emplace never replaces an existing key, so a later duplicate name keeps pointing at the
        // first entry; the index is taken before the push.
        byFoldedName_.emplace(base::FoldZipName(entry.name), entries_.size());  // the first of a name wins
        entries_.push_back(std::move(entry));
        status = unzGoToNextFile(unz_);
    }
    // Any status other than end-of-list, such as an error partway through, fails the whole open.
    return status == UNZ_END_OF_LIST_OF_FILE;
}

const ZipEntry* ZipArchive::Find(std::wstring_view name) const {
    const auto found = byFoldedName_.find(base::FoldZipName(name));
    return found == byFoldedName_.end() ? nullptr : &entries_[found->second];
}

ZipReadResult ZipArchive::Read(const ZipEntry& entry, std::uint64_t maxBytes) const {
    ZipReadResult result;
    // The limit is the smaller of the caller's and 64 MiB: with maxBytes 4 MiB, a 5 MiB entry
    // gives kTooLarge. A size of 0 passes this check.
    if (entry.size > std::min(maxBytes, kMaxZipEntryBytes)) {
        result.status = ZipReadStatus::kTooLarge;
        return result;
    }
    // Encrypted entries return the default kDamaged without being read.
    if (entry.encrypted) return result;
    // The buffer is allocated before the lock is taken; the minizip handle has a single cursor, so
    // only the seek and read happen under the lock.
    std::string bytes(static_cast<std::size_t>(entry.size), '\0');
    std::lock_guard<std::mutex> lock(mutex_);
    unz64_file_pos pos{entry.directoryPos, entry.entryNumber};
    if (unzGoToFilePos64(unz_, &pos) != UNZ_OK || unzOpenCurrentFile(unz_) != UNZ_OK) return result;
    const std::uint64_t total = ReadCurrentEntry(unz_, bytes);
    // Closing checks the CRC, but only once the whole declared size has been read.
    const int closed = unzCloseCurrentFile(unz_);
    // Both checks are needed: a short read fails the count (100 declared, 80 read gives kDamaged),
    // and bad data of the right length fails the CRC check on close.
    if (total == entry.size && closed == UNZ_OK) {
        result.status = ZipReadStatus::kOk;
        result.bytes = std::move(bytes);
    }
    return result;
}

}  // namespace DuiLib
