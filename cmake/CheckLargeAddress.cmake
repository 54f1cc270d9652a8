# cmake -DEXECUTABLE=path -P CheckLargeAddress.cmake: fails unless the PE file's header
# has IMAGE_FILE_LARGE_ADDRESS_AWARE (0x0020) among its characteristics.

# The little-endian number of `size` bytes at `offset` of the executable.
function(read_le offset size out)
    file(READ "${EXECUTABLE}" hex OFFSET ${offset} LIMIT ${size} HEX)
    string(LENGTH "${hex}" length)
    math(EXPR expected "${size} * 2")
    if(NOT length EQUAL expected)
        message(FATAL_ERROR "${EXECUTABLE}: too short for a PE header")
    endif()
    set(value 0)
    math(EXPR last "${size} - 1")
    foreach(i RANGE ${last} 0 -1)
        math(EXPR at "${i} * 2")
        string(SUBSTRING "${hex}" ${at} 2 byte)
        math(EXPR value "${value} * 256 + 0x${byte}")
    endforeach()
    set(${out} ${value} PARENT_SCOPE)
endfunction()

file(READ "${EXECUTABLE}" mz LIMIT 2 HEX)
if(NOT mz STREQUAL "4d5a")
    message(FATAL_ERROR "${EXECUTABLE}: no MZ header")
endif()
read_le(60 4 peOffset)  # e_lfanew
file(READ "${EXECUTABLE}" signature OFFSET ${peOffset} LIMIT 4 HEX)
if(NOT signature STREQUAL "50450000")
    message(FATAL_ERROR "${EXECUTABLE}: no PE signature")
endif()
math(EXPR characteristicsOffset "${peOffset} + 22")  # after the signature and five COFF fields
read_le(${characteristicsOffset} 2 characteristics)
math(EXPR largeAddressAware "${characteristics} & 0x20")
if(largeAddressAware EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} is not large-address aware (characteristics ${characteristics})")
endif()
