# Skins live in the repository as plain files and are zipped at build time.
#
# tv_add_skin_archive(TARGET name OUTPUT bin/relative/path SOURCE_DIR dir)
#   Zips every file below SOURCE_DIR, with names relative to it ('/' between folders),
#   into the bin folder as OUTPUT, and adds the target TARGET (built by default) for it.
#   Files go in sorted by name with one fixed time stamp, so the same sources always give
#   the same archive; adding or removing a file re-runs CMake (CONFIGURE_DEPENDS).
function(tv_add_skin_archive)
    cmake_parse_arguments(ARG "" "TARGET;OUTPUT;SOURCE_DIR" "" ${ARGN})
    if(NOT ARG_TARGET OR NOT ARG_OUTPUT OR NOT ARG_SOURCE_DIR)
        message(FATAL_ERROR "tv_add_skin_archive needs TARGET, OUTPUT and SOURCE_DIR")
    endif()
    file(GLOB_RECURSE files LIST_DIRECTORIES false CONFIGURE_DEPENDS RELATIVE ${ARG_SOURCE_DIR} ${ARG_SOURCE_DIR}/*)
    if(NOT files)
        message(FATAL_ERROR "tv_add_skin_archive: no files in ${ARG_SOURCE_DIR}")
    endif()
    list(SORT files)
    list(TRANSFORM files PREPEND ${ARG_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
    set(archive ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${ARG_OUTPUT})
    get_filename_component(archiveDir ${archive} DIRECTORY)
    # tar adds to nothing: a stale archive is removed first so that deleted files leave it.
    add_custom_command(OUTPUT ${archive}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${archiveDir}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${archive}
        COMMAND ${CMAKE_COMMAND} -E tar cf ${archive} --format=zip "--mtime=2020-01-01 00:00:00" -- ${files}
        WORKING_DIRECTORY ${ARG_SOURCE_DIR}
        DEPENDS ${sources}
        COMMENT "Zipping ${ARG_OUTPUT}"
        VERBATIM)
    add_custom_target(${ARG_TARGET} ALL DEPENDS ${archive})
endfunction()
