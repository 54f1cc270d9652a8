# Duktape from the cached Debian source package, configured for the engine:
# the prebuilt duk_config.h is edited here (its generator needs Python 2) and two
# internal constants of duktape.c are raised. Each edit must apply exactly once;
# a source that no longer matches stops the configure step instead of silently
# building an engine without stop checks.
set(TV_DUKTAPE_SRC ${TV_CACHE_DIR}/duktape/duktape-2.7.0/src)
set(TV_DUKTAPE_OUT ${CMAKE_BINARY_DIR}/duktape)
if(NOT EXISTS ${TV_DUKTAPE_SRC}/duktape.c)
    message(FATAL_ERROR "Duktape sources missing in ${TV_DUKTAPE_SRC}: run tools/setup.sh")
endif()

function(tv_edit_once text_var from to)
    string(FIND "${${text_var}}" "${from}" first)
    if(first EQUAL -1)
        message(FATAL_ERROR "Duktape edit does not apply: ${from}")
    endif()
    string(REPLACE "${from}" "${to}" edited "${${text_var}}")
    set(${text_var} "${edited}" PARENT_SCOPE)
endfunction()

file(READ ${TV_DUKTAPE_SRC}/duk_config.h config)
# C++ exceptions: errors unwind with destructors, so natives may own resources in RAII objects.
tv_edit_once(config "#undef DUK_USE_CPP_EXCEPTIONS" "#define DUK_USE_CPP_EXCEPTIONS")
# The interrupt counter drives both the stop check and the debugger.
tv_edit_once(config "#undef DUK_USE_INTERRUPT_COUNTER" "#define DUK_USE_INTERRUPT_COUNTER")
# The debugger needs the interrupt counter; the editor's debugger builds on it.
tv_edit_once(config "#undef DUK_USE_DEBUGGER_SUPPORT" "#define DUK_USE_DEBUGGER_SUPPORT")
# Stop requests: the engine's check reads the stop flag of the heap's owner.
tv_edit_once(config "#undef DUK_USE_EXEC_TIMEOUT_CHECK"
"#ifdef __cplusplus
extern \"C\"
#endif
int tv_duk_exec_timeout_check(void *udata);
#define DUK_USE_EXEC_TIMEOUT_CHECK(udata) tv_duk_exec_timeout_check(udata)
#ifdef __cplusplus
extern \"C\"
#endif
void tv_duk_interrupt_now(struct duk_hthread *thr);")

file(READ ${TV_DUKTAPE_SRC}/duktape.c engine)
# With the default of 256K instructions between interrupts a loop around a short
# native call ignored a stop request for over 20 s; at 1024 every stop took under 100 ms.
tv_edit_once(engine "#define DUK_HTHREAD_INTCTR_DEFAULT (256L * 1024L)" "#define DUK_HTHREAD_INTCTR_DEFAULT (1024L)")
# Sixteen breakpoints are too few for a script under the editor's debugger.
tv_edit_once(engine "#define DUK_HEAP_MAX_BREAKPOINTS 16" "#define DUK_HEAP_MAX_BREAKPOINTS 512")
# A native that sees a stop request makes the very next instruction run the interrupt,
# so that no catch or finally block runs another statement after the stop.
string(APPEND engine "
extern \"C\" void tv_duk_interrupt_now(struct duk_hthread *thr) { thr->interrupt_counter = 0; }
")

# Written through a scratch file so that an unchanged result keeps its time stamp
# and a re-configure rebuilds nothing.
function(tv_write_if_changed path content)
    file(WRITE ${path}.new "${content}")
    configure_file(${path}.new ${path} COPYONLY)
endfunction()
file(MAKE_DIRECTORY ${TV_DUKTAPE_OUT})
tv_write_if_changed(${TV_DUKTAPE_OUT}/duk_config.h "${config}")
tv_write_if_changed(${TV_DUKTAPE_OUT}/duktape.cpp "${engine}")
configure_file(${TV_DUKTAPE_SRC}/duktape.h ${TV_DUKTAPE_OUT}/duktape.h COPYONLY)

# Compiled as C++ because of DUK_USE_CPP_EXCEPTIONS.
add_library(duktape STATIC ${TV_DUKTAPE_OUT}/duktape.cpp)
target_include_directories(duktape SYSTEM PUBLIC ${TV_DUKTAPE_OUT})
target_compile_options(duktape PRIVATE -w -O2)
