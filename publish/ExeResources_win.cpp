// Resource writers over UpdateResourceW and readers over FindResourceW.
#include "publish/ExeResources_win.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "base/FileWrite.h"
#include "base/ScopedHandle_win.h"
#include "publish/ResourceLayout.h"

namespace publish {
namespace {

// A null update handle is refused. The size is cut to a DWORD, which the package writer checks
// beforehand.
bool Update(HANDLE update, LPCWSTR type, WORD name, WORD language, std::string_view data) {
    if (update == nullptr) return false;
    // UpdateResourceW takes non-const data it never writes.
    void* bytes = const_cast<char*>(data.data());
    return UpdateResourceW(update, type, MAKEINTRESOURCEW(name), language, bytes, static_cast<DWORD>(data.size())) !=
           FALSE;
}

// Keeps the handle open together with the size read at opening, so later reads use the same file.
struct OpenedFile {
    base::ScopedFileHandle handle;
    std::uint64_t size;
};

// Opened for reading, shared with nobody while the resource is written from it.
std::optional<OpenedFile> OpenForReading(const std::wstring& path) {
    // Share mode 0: no other process can write the file while it is being read.
    base::ScopedFileHandle file(
        CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    // Returning nothing also closes the handle through ScopedFileHandle.
    if (!file.IsValid() || !GetFileSizeEx(file.Get(), &size)) return std::nullopt;
    return OpenedFile{std::move(file), static_cast<std::uint64_t>(size.QuadPart)};
}

// Exactly `size` bytes from `offset`; nothing on a failed seek or a short read.
std::optional<std::string> ReadAt(HANDLE file, std::uint64_t offset, std::uint32_t size) {
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(file, position, nullptr, FILE_BEGIN)) return std::nullopt;
    // A zero size gives an empty string without calling ReadFile. A seek past the end succeeds,
    // but the short read then gives nothing.
    std::string bytes(size, '\0');
    DWORD read = 0;
    if (size != 0 && (!ReadFile(file, bytes.data(), size, &read, nullptr) || read != size)) return std::nullopt;
    return bytes;
}

// The header is read first to learn the directory's size, checked against the file size. The whole
// directory is then read from offset 0 and parsed.
std::optional<IconDirectory> ReadIconDirectory(HANDLE file, std::uint64_t fileSize) {
    const auto header = ReadAt(file, 0, kIconHeaderSize);
    if (!header) return std::nullopt;
    const auto size = IconDirectorySize(*header, fileSize);
    if (!size) return std::nullopt;
    const auto bytes = ReadAt(file, 0, static_cast<std::uint32_t>(*size));
    if (!bytes) return std::nullopt;
    return ParseIconDirectory(*bytes, fileSize);
}

// The resource's bytes as the module holds them; nothing when it is absent.
std::optional<std::string_view> FindData(HMODULE module, LPCWSTR type, WORD name) {
    // FindResourceW takes the name before the type, the reverse of this helper's parameters.
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(name), type);
    if (found == nullptr) return std::nullopt;
    HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded == nullptr ? nullptr : LockResource(loaded);
    if (data == nullptr) return std::nullopt;
    // The view points into the loaded module's image and stays valid only while the module is
    // loaded.
    return std::string_view(static_cast<const char*>(data), SizeofResource(module, found));
}

}  // namespace

// When MakeStringBlock gives nothing, the update handle is not touched.
bool UpdateStringResource(HANDLE update, std::wstring_view text, WORD block) {
    const auto data = MakeStringBlock(text);
    return data && Update(update, RT_STRING, block, kStringLanguage, *data);
}

bool UpdateRcDataResource(HANDLE update, const std::wstring& path) {
    if (update == nullptr) return false;
    const auto file = OpenForReading(path);
    // Files over 4294967295 bytes are refused, because ReadAt and UpdateResourceW take 32-bit
    // sizes.
    if (!file || file->size > MAXDWORD) return false;
    const auto bytes = ReadAt(file->handle.Get(), 0, static_cast<std::uint32_t>(file->size));
    return bytes && Update(update, RT_RCDATA, kPackageId, kStringLanguage, *bytes);
}

bool UpdateIconResource(HANDLE update, const std::wstring& iconPath) {
    if (update == nullptr) return false;
    const auto file = OpenForReading(iconPath);
    const auto directory = file ? ReadIconDirectory(file->handle.Get(), file->size) : std::nullopt;
    // The group is written before the images. On a later failure, the writes already queued stay
    // in the update handle.
    if (!directory || !Update(update, RT_GROUP_ICON, kIconGroupId, kIconLanguage, MakeIconGroup(*directory)))
        return false;
    // Images get RT_ICON ids in directory order starting at 1, so three images become 1, 2 and 3.
    WORD id = 1;
    for (const IconImage& image : directory->images) {
        const auto bytes = ReadAt(file->handle.Get(), image.offset, image.size);
        if (!bytes || !Update(update, RT_ICON, id++, kIconLanguage, *bytes)) return false;
    }
    return true;
}

// A missing block gives the same empty text as an empty block; HasStringResource tells the two
// apart.
std::wstring LoadStringResource(HMODULE module, WORD block) {
    const auto data = FindData(module, RT_STRING, block);
    return data ? ReadStringBlock(*data) : std::wstring();
}

// Checks only that the block is present, without loading it.
bool HasStringResource(HMODULE module, WORD block) {
    return FindResourceW(module, MAKEINTRESOURCEW(block), RT_STRING) != nullptr;
}

// When the package resource is absent, the result is false and the target file is not touched.
bool SaveRcDataResource(HMODULE module, const std::wstring& path) {
    const auto data = FindData(module, RT_RCDATA, kPackageId);
    return data && base::ReplaceFileContent(path, *data);
}

}  // namespace publish
