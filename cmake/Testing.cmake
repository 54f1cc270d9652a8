# GoogleTest from Debian's source package, cross-built with the project, and the
# helper that turns a list of test sources into one test executable. Each test
# executable is one ctest entry: a Wine process start costs about a second, so
# tests are not split into a process each.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# tv_add_test(NAME source... [LIBS lib...] [TIMEOUT seconds] [DESKTOP])
# DESKTOP: the tests show windows, take focus or send input. Such executables never run
# at the same time, since a window of one would steal the activation another relies on.
function(tv_add_test name)
    cmake_parse_arguments(ARG "DESKTOP" "TIMEOUT" "LIBS" ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} tv_resources gtest gtest_main)
    if(TV_RUN_TESTS)
        add_test(NAME ${name} COMMAND ${name})
        if(NOT ARG_TIMEOUT)
            set(ARG_TIMEOUT 600)
        endif()
        set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
        if(ARG_DESKTOP)
            set_tests_properties(${name} PROPERTIES RESOURCE_LOCK desktop)
        endif()
    endif()
endfunction()
