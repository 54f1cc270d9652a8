# JsonCpp from the cached source package, built here as the static library `jsoncpp`:
# the breakpoint cache files and the debugger's messages use it. Nothing of it is kept
# in the repository.
set(TV_JSONCPP_SRC ${TV_CACHE_DIR}/libjsoncpp/libjsoncpp-1.9.5)
if(NOT EXISTS ${TV_JSONCPP_SRC}/src/lib_json/json_value.cpp)
    message(FATAL_ERROR "JsonCpp sources missing in ${TV_JSONCPP_SRC}: run tools/setup.sh")
endif()

add_library(jsoncpp STATIC
    ${TV_JSONCPP_SRC}/src/lib_json/json_reader.cpp
    ${TV_JSONCPP_SRC}/src/lib_json/json_value.cpp
    ${TV_JSONCPP_SRC}/src/lib_json/json_writer.cpp
)
target_include_directories(jsoncpp SYSTEM PUBLIC ${TV_JSONCPP_SRC}/include)
target_compile_options(jsoncpp PRIVATE -w -O2)
