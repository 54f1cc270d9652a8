// minizip file functions that read an archive from bytes in memory. Portable.
#pragma once

#include <cstdint>

#include "ioapi.h"

namespace DuiLib {

// What to pass as the "file name" to unzOpen2_64 with the functions below. The bytes
// are not owned and must outlive the open archive.
struct ZipMemoryView {
    const unsigned char* data = nullptr;
    std::uint64_t size = 0;
};

// Read-only: opening for writing fails, seeking past the end fails.
zlib_filefunc64_def ZipMemoryFileFunctions();

}  // namespace DuiLib
