// minizip reading from memory: each open gets its own position over the shared bytes.
// These are called from C code: nothing here may throw.
#include "toolkit/resources/ZipMemoryIo.h"

#include <cstring>
#include <new>

namespace DuiLib {
namespace {

// The view does not own the bytes (ZipArchive::Source does); each open gets its own position, so
// streams over the same bytes do not disturb each other.
struct MemoryStream {
    ZipMemoryView view;
    std::uint64_t pos = 0;
};

MemoryStream* StreamOf(voidpf stream) { return static_cast<MemoryStream*>(stream); }

voidpf ZCALLBACK OpenMemory(voidpf, const void* source, int mode) {
    if (source == nullptr || (mode & ZLIB_FILEFUNC_MODE_WRITE) != 0) return nullptr;
    // Write modes are refused. nothrow new returns null on allocation failure, which minizip
    // treats as a failed open instead of an exception crossing C code.
    return new (std::nothrow) MemoryStream{*static_cast<const ZipMemoryView*>(source), 0};
}

uLong ZCALLBACK ReadMemory(voidpf, voidpf stream, void* buffer, uLong size) {
    MemoryStream* s = StreamOf(stream);
    // Seek never lets the position pass the size, so this subtraction cannot wrap.
    const std::uint64_t left = s->view.size - s->pos;
    // The read is clamped to what is left: with 10 bytes left and 4096 asked, 10 are copied; at
    // the end it returns 0.
    const uLong count = left < size ? static_cast<uLong>(left) : size;
    if (count > 0) std::memcpy(buffer, s->view.data + s->pos, count);
    s->pos += count;
    return count;
}

// Writing is never supported: it always reports 0 bytes written.
uLong ZCALLBACK WriteMemory(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK TellMemory(voidpf, voidpf stream) { return StreamOf(stream)->pos; }

long ZCALLBACK SeekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    MemoryStream* s = StreamOf(stream);
    std::uint64_t base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = s->pos;
    else if (origin == ZLIB_FILEFUNC_SEEK_END) base = s->view.size;
    else if (origin != ZLIB_FILEFUNC_SEEK_SET) return -1;
    // Written as size - base so that base + offset cannot overflow: with size 100, a position of
    // 90 and a SEEK_CUR offset of 20, 20 > 10 fails. Seeking exactly to the end is allowed, and
    // from SEEK_END only offset 0 passes.
    if (offset > s->view.size - base) return -1;
    s->pos = base + offset;
    return 0;
}

int ZCALLBACK CloseMemory(voidpf, voidpf stream) {
    // Only the stream is freed; the bytes it viewed belong to the archive's Source.
    delete StreamOf(stream);
    return 0;
}

// The stream never reports an error state.
int ZCALLBACK ErrorMemory(voidpf, voidpf) { return 0; }

}  // namespace

zlib_filefunc64_def ZipMemoryFileFunctions() {
    // Value-initialised, so every field not set below, such as the opaque pointer, stays null.
    zlib_filefunc64_def functions{};
    functions.zopen64_file = OpenMemory;
    functions.zread_file = ReadMemory;
    functions.zwrite_file = WriteMemory;
    functions.ztell64_file = TellMemory;
    functions.zseek64_file = SeekMemory;
    functions.zclose_file = CloseMemory;
    functions.zerror_file = ErrorMemory;
    return functions;
}

}  // namespace DuiLib
