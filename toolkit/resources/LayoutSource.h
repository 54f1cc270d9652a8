// The bytes of a layout or image, from the place a resource location names: a plain file,
// an entry of a zip archive, or a module resource. Each load reports the reason when it
// fails; the texts are what the layout document records as its last error. Decoding
// (skipping EF BB BF, UTF-8 to UTF-16) is the layout reader's.
//
// Threads: every function is safe on any thread; nothing is cached.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/resources/ResourceLocation.h"

namespace DuiLib {

// Largest layout read, from a file or an archive entry (4 MiB); one byte more is refused.
inline constexpr std::uint64_t kMaxLayoutBytes = 4194304;
// Largest image read: images are not bounded like layouts, only kept from absurd sizes.
inline constexpr std::uint64_t kMaxImageBytes = kMaxZipEntryBytes;

// Failure texts.
inline constexpr wchar_t kErrorOpeningFile[] = L"Error opening file";
inline constexpr wchar_t kErrorFileEmpty[] = L"File is empty";
inline constexpr wchar_t kErrorFileTooLarge[] = L"File too large";
inline constexpr wchar_t kErrorReadingFile[] = L"Could not read file";
inline constexpr wchar_t kErrorOpeningZip[] = L"Error opening zip file";
inline constexpr wchar_t kErrorEntryMissing[] = L"Could not find ziped file";
inline constexpr wchar_t kErrorUnzipping[] = L"Could not unzip file";
inline constexpr wchar_t kErrorResourceMissing[] = L"Could not find resource";

struct LoadedBytes {
    std::string bytes;      // the raw bytes; empty on failure
    std::wstring error;     // empty on success, else one of the texts above
    std::wstring location;  // the file, archive or resource that was read (or tried)

    bool Ok() const { return error.empty(); }
};

// A plain file, whole. Empty and larger-than-`maxBytes` files are refused.
LoadedBytes LoadFileBytes(const std::wstring& path, std::uint64_t maxBytes = kMaxLayoutBytes);

// An entry of an open archive, found by name as ZipArchive::Find compares; refused when
// empty, larger than `maxBytes`, or not exactly its declared size with a matching CRC.
LoadedBytes LoadZipEntryBytes(const ZipArchive& archive, std::wstring_view name,
                              std::uint64_t maxBytes = kMaxLayoutBytes);

// A name from a location: the plain file folder + name when the location names no
// archive; otherwise the entry of that name in the archive folder + archiveName, read
// from the location's held-open archive when that is the same file, else from the
// archive opened for this one read and closed again.
LoadedBytes LoadLocatedBytes(const ResourceLocation& location, std::wstring_view name,
                             std::uint64_t maxBytes = kMaxLayoutBytes);

// An image: as LoadLocatedBytes, and when that fails, the name itself as a file path.
LoadedBytes LoadLocatedImageBytes(const ResourceLocation& location, std::wstring_view name);

// A resource number as layouts write it ("Include" sources in a resource document, image
// "res" values, "Image" names with "restype"): leading decimal digits, the rest ignored.
// Nothing when the text does not begin with a digit or the value is 0 or above 0xFFFF,
// which no resource number can be.
std::optional<unsigned> ParseResourceNumber(std::wstring_view text);

// For the system's own windows, whose layouts ship with the program: shows
// "加载资源文件失败" (caption "Duilib") through base::ShowMessageBox and ends the whole
// process with exit code 1, whatever thread calls it. Script windows do not call it:
// their failures go back to the script.
[[noreturn]] void ExitOnWindowLayoutFailure();

}  // namespace DuiLib
