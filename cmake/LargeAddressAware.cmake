# 32-bit executables are linked large-address aware, so that they may use up to 4 GB on a
# 64-bit Windows (3 GB on a 32-bit one started with /3GB) instead of 2 GB; the 64-bit
# ones are so by default. Every build checks every executable's PE header for the flag.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    add_link_options(-Wl,--large-address-aware)
endif()

# The executables defined under `dir` and its subdirectories, appended to `out`.
function(tv_executables_under dir out)
    set(found ${${out}})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            list(APPEND found ${target})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        tv_executables_under(${subdir} found)
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# A target of the default build that reads the flag from each executable once it is built.
function(tv_check_large_address)
    tv_executables_under(${PROJECT_SOURCE_DIR} executables)
    set(commands)
    foreach(target IN LISTS executables)
        list(APPEND commands COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${target}>
             -P ${PROJECT_SOURCE_DIR}/cmake/CheckLargeAddress.cmake)
    endforeach()
    add_custom_target(check_large_address ALL ${commands} VERBATIM)
    add_dependencies(check_large_address ${executables})
endfunction()
