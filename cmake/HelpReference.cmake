# The script reference: bin/Help/index.html and its style sheet, built from the
# hand-written sources in docs/help, the product's interface list beside them and the
# prelude script by tools/make-help (Python, so that both targets build it; nothing of
# it runs the product). It ships beside the executables only. The generator also writes
# the reference's examples to help-examples/ beside bin, for the test that runs them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TV_HELP_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Help)
set(TV_HELP_EXAMPLES_DIR ${CMAKE_BINARY_DIR}/help-examples)
set(TV_HELP_GENERATOR ${PROJECT_SOURCE_DIR}/tools/make-help/make_help.py)
file(GLOB TV_HELP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/help/*.txt ${PROJECT_SOURCE_DIR}/docs/help/*.css)
add_custom_command(
    OUTPUT ${TV_HELP_DIR}/index.html ${TV_HELP_DIR}/help.css ${TV_HELP_EXAMPLES_DIR}/examples.txt
    COMMAND Python3::Interpreter ${TV_HELP_GENERATOR} --sources ${PROJECT_SOURCE_DIR}/docs/help
            --prelude ${PROJECT_SOURCE_DIR}/resources/prelude.js --html-dir ${TV_HELP_DIR}
            --examples-dir ${TV_HELP_EXAMPLES_DIR}
    DEPENDS ${TV_HELP_SOURCES} ${TV_HELP_GENERATOR} ${PROJECT_SOURCE_DIR}/resources/prelude.js
    COMMENT "Building the script reference Help/index.html"
    VERBATIM)
add_custom_target(tv_help ALL DEPENDS ${TV_HELP_DIR}/index.html)
