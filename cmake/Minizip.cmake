# zlib from the mingw sysroot (Debian's libz-mingw-w64-dev) and minizip from the cached
# zlib source package, built here as the static library `minizip`: the zip reader of the
# toolkit and, later, the package writer use it. Nothing of it is kept in the repository.
set(TV_MINIZIP_SRC ${TV_CACHE_DIR}/zlib/zlib-1.2.13.dfsg/contrib/minizip)
if(NOT EXISTS ${TV_MINIZIP_SRC}/unzip.c)
    message(FATAL_ERROR "minizip sources missing in ${TV_MINIZIP_SRC}: run tools/setup.sh")
endif()

# The static archive by its full name: the sysroot also holds the import library
# libz.dll.a, and nothing but the project's files may sit beside the executable.
find_library(TV_ZLIB_STATIC NAMES libz.a REQUIRED)
find_path(TV_ZLIB_INCLUDE zlib.h REQUIRED)

add_library(minizip STATIC
    ${TV_MINIZIP_SRC}/ioapi.c
    ${TV_MINIZIP_SRC}/iowin32.c
    ${TV_MINIZIP_SRC}/unzip.c
    ${TV_MINIZIP_SRC}/zip.c
)
target_include_directories(minizip SYSTEM PUBLIC ${TV_MINIZIP_SRC} ${TV_ZLIB_INCLUDE})
target_link_libraries(minizip PUBLIC ${TV_ZLIB_STATIC})
target_compile_options(minizip PRIVATE -w -O2)
