# Scintilla and Lexilla from the cached scite source package, compiled here as two static
# libraries (`scintilla_static`, `lexilla_static`) that scilexer/ links into the editor's
# "SciLexer.DLL". Their own makefiles are not used: the sources are listed here so that
# both targets build with the project's toolchains. Nothing of them is kept in the repository.
set(TV_SCITE_SRC ${TV_CACHE_DIR}/scite/scite-5.3.3)
set(TV_SCINTILLA_SRC ${TV_SCITE_SRC}/scintilla)
set(TV_LEXILLA_SRC ${TV_SCITE_SRC}/lexilla)
if(NOT EXISTS ${TV_SCINTILLA_SRC}/win32/ScintillaWin.cxx OR NOT EXISTS ${TV_LEXILLA_SRC}/src/Lexilla.cxx)
    message(FATAL_ERROR "Scintilla/Lexilla sources missing in ${TV_SCITE_SRC}: run tools/setup.sh")
endif()

# The libraries' own settings instead of the project's: no forced config header and no
# UNICODE (they pick W or A calls themselves), their warnings silenced.
function(tv_third_party_cxx target)
    set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "-O2;-w" COMPILE_DEFINITIONS "NDEBUG"
                                               CXX_STANDARD 17 CXX_EXTENSIONS OFF)
endfunction()

# The editing core and its Windows layer. ScintillaDLL.cxx (the library's own DllMain) is
# left out: scilexer/ has its own entry point.
file(GLOB TV_SCINTILLA_CORE ${TV_SCINTILLA_SRC}/src/*.cxx)
add_library(scintilla_static STATIC
    ${TV_SCINTILLA_CORE}
    ${TV_SCINTILLA_SRC}/win32/HanjaDic.cxx
    ${TV_SCINTILLA_SRC}/win32/PlatWin.cxx
    ${TV_SCINTILLA_SRC}/win32/ScintillaWin.cxx
)
tv_third_party_cxx(scintilla_static)
# GDI drawing only: Direct2D is not wanted (and not what the editor was measured with).
target_compile_definitions(scintilla_static PRIVATE DISABLE_D2D)
target_include_directories(scintilla_static PRIVATE ${TV_SCINTILLA_SRC}/src)
target_include_directories(scintilla_static SYSTEM PUBLIC ${TV_SCINTILLA_SRC}/include ${TV_SCINTILLA_SRC}/win32)
target_link_libraries(scintilla_static PUBLIC gdi32 user32 imm32 ole32 uuid oleaut32 msimg32)

# Every lexer with Lexilla's catalogue, called directly (CreateLexer) by the library's layer.
file(GLOB TV_LEXILLA_LEXERS ${TV_LEXILLA_SRC}/lexers/*.cxx)
file(GLOB TV_LEXILLA_LEXLIB ${TV_LEXILLA_SRC}/lexlib/*.cxx)
add_library(lexilla_static STATIC ${TV_LEXILLA_SRC}/src/Lexilla.cxx ${TV_LEXILLA_LEXLIB} ${TV_LEXILLA_LEXERS})
tv_third_party_cxx(lexilla_static)
target_include_directories(lexilla_static PRIVATE ${TV_LEXILLA_SRC}/lexlib)
target_include_directories(lexilla_static SYSTEM PUBLIC ${TV_LEXILLA_SRC}/include ${TV_SCINTILLA_SRC}/include)
