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
    string(FIND "${${text_var}}" "${from}" last REVERSE)
    if(first EQUAL -1)
        message(FATAL_ERROR "Duktape edit does not apply: ${from}")
    endif()
    if(NOT first EQUAL last)
        message(FATAL_ERROR "Duktape edit applies more than once: ${from}")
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
void tv_duk_interrupt_now(struct duk_hthread *thr);
#ifdef __cplusplus
extern \"C\"
#endif
void tv_duk_check_stop(struct duk_hthread *thr);
#define TV_DUK_STOP_POINT(thr, count) do { if (((count) & 0x3FFU) == 0U) tv_duk_check_stop(thr); } while (0)
#ifdef __cplusplus
extern \"C\"
#endif
int tv_duk_const_is_var(void *udata);
#ifdef __cplusplus
extern \"C\"
#endif
int tv_duk_let_declares(void *udata, const unsigned char *input, size_t length, size_t offset);
#define TV_DUK_CHECK_LET_DECLARATION(comp_ctx) do { \\
	if ((comp_ctx)->curr_token.t == DUK_TOK_IDENTIFIER && (comp_ctx)->curr_token.str1 == DUK_HTHREAD_STRING_LET((comp_ctx)->thr) && \\
	    tv_duk_let_declares((comp_ctx)->thr->heap->heap_udata, (comp_ctx)->lex.input, (comp_ctx)->lex.input_length, (comp_ctx)->lex.window[0].offset)) { \\
		DUK_ERROR_SYNTAX((comp_ctx)->thr, \"let [ declares block-scoped variables\"); \\
	} \\
} while (0)
#define TV_DUK_CHECK_PATTERN_TARGET(comp_ctx) do { \\
	if ((comp_ctx)->curr_token.t == DUK_TOK_EQUALSIGN && !tv_duk_const_is_var((comp_ctx)->thr->heap->heap_udata)) { \\
		DUK_ERROR_SYNTAX((comp_ctx)->thr, \"a pattern on the left of = destructures\"); \\
	} \\
} while (0)
#define TV_DUK_CHECK_FOR_IN_TARGET(comp_ctx) do { \\
	if (!tv_duk_const_is_var((comp_ctx)->thr->heap->heap_udata)) { \\
		DUK_ERROR_SYNTAX((comp_ctx)->thr, \"the target of for-in is a pattern or not a reference\"); \\
	} \\
} while (0)")
# Deep recursion (nested groups in a regular expression, nested expressions, JSON)
# must end in a RangeError, never in a stack overflow that kills the process: every
# recursion point asks how much of the thread's stack is left. The macro is expanded
# only in duk_native_stack_check(thr); while that RangeError is being built, the engine
# may still call into the throw hook, out of a smaller part of the reserve.
tv_edit_once(config "#undef DUK_USE_NATIVE_STACK_CHECK"
"#ifdef __cplusplus
extern \"C\"
#endif
int tv_duk_native_stack_check(int building_error);
#define DUK_USE_NATIVE_STACK_CHECK() tv_duk_native_stack_check(thr->heap->augmenting_error || thr->heap->creating_error)")
# The default hash samples long strings sparsely, so many long strings that differ
# only between the samples share one chain of the string table; hash every byte.
tv_edit_once(config "#undef DUK_USE_STRHASH_DENSE" "#define DUK_USE_STRHASH_DENSE")

file(READ ${TV_DUKTAPE_SRC}/duktape.c engine)
# With the default of 256K instructions between interrupts a loop around a short
# native call ignored a stop request for over 20 s; at 1024 every stop took under 100 ms.
tv_edit_once(engine "#define DUK_HTHREAD_INTCTR_DEFAULT (256L * 1024L)" "#define DUK_HTHREAD_INTCTR_DEFAULT (1024L)")
# Sixteen breakpoints are too few for a script under the editor's debugger. The debug
# session mirrors the engine's list and must know where it is full.
set(TV_DUK_MAX_BREAKPOINTS 512)
tv_edit_once(engine "#define DUK_HEAP_MAX_BREAKPOINTS 16" "#define DUK_HEAP_MAX_BREAKPOINTS ${TV_DUK_MAX_BREAKPOINTS}")
# While the debugger handles a request (an evaluation typed by the user, also while the
# script is paused) the interpreter skips its interrupt, and with it the stop check: an
# endless loop evaluated there could never be stopped. Check the stop there too.
tv_edit_once(engine "\tif (DUK_HEAP_HAS_INTERRUPT_RUNNING(thr->heap) || thr->heap->dbg_processing) {"
"\tif (thr->heap->dbg_processing) {\n\t\ttv_duk_check_stop(thr);\n\t}\n\tif (DUK_HEAP_HAS_INTERRUPT_RUNNING(thr->heap) || thr->heap->dbg_processing) {")
# A stop that wakes a paused script (or one that came during the debugger's work) ends
# the run before the next instruction; left to the next interrupt, up to 1024 more
# instructions ran, enough for the statements after the pause to show their effects.
tv_edit_once(engine "#endif /* DUK_USE_DEBUGGER_SUPPORT */\n\n\t/*\n\t *  Update the interrupt counter"
"\tif (DUK_USE_EXEC_TIMEOUT_CHECK(thr->heap->heap_udata)) {\n\t\tDUK_HEAP_CLEAR_INTERRUPT_RUNNING(thr->heap);\n\t\ttv_duk_check_stop(thr);\n\t}\n#endif /* DUK_USE_DEBUGGER_SUPPORT */\n\n\t/*\n\t *  Update the interrupt counter")
# A function's lines end at its closing brace. The compiler also counted the line of the
# token after the brace, where the function has no code; a breakpoint on the statement
# that follows a function declaration then belonged to the function and never stopped.
tv_edit_once(engine "DUK_DDD(DUK_DDDPRINT(\"end 2nd pass\"));\n\n\t\tduk__update_lineinfo_currtoken(comp_ctx);"
"DUK_DDD(DUK_DDDPRINT(\"end 2nd pass\"));")
# Where the debugger stops, so that a script shows the lines it wrote, also when it runs
# lowered from ES2015 (engine/es2015) and through the language runtime. Two kinds of
# compiled function are told apart (the helpers below):
# - hidden: code compiled under an origin name the hook tv_duk_debug_hidden_origin names
#   (the language runtime). A step passes through it as through a native function: a step
#   into it stops in the next script function it calls, and a pause that would come in it
#   (a step returning into it) comes where script code runs next;
# - caller lines: a function opened with the directive "use duk notail", which the lowering
#   puts into the functions it adds around lines of the script (a loop body made into a
#   function, a generator's outer function). Their lines are those of the caller: a step in
#   the caller goes on inside such a function and back out of it as through its own lines,
#   and the line where it starts, the caller's, is not entered again.
tv_edit_once(engine "DUK_INTERNAL void duk_debug_set_paused(duk_heap *heap) {"
"extern \"C\" int tv_duk_debug_hidden_origin(const char *name, duk_size_t length);
DUK_LOCAL duk_hcompfunc *tv__debug_compfunc(duk_hobject *func) {
\treturn (func != NULL && DUK_HOBJECT_IS_COMPFUNC(func)) ? (duk_hcompfunc *) func : NULL;
}
DUK_LOCAL duk_bool_t tv__debug_hidden_func(duk_heap *heap, duk_hobject *func) {
\tduk_hcompfunc *fun = tv__debug_compfunc(func);
\tduk_tval *tv;
\tduk_hstring *name;
\tif (fun == NULL) {
\t\treturn 0;
\t}
\ttv = duk_hobject_find_entry_tval_ptr_stridx(heap, (duk_hobject *) fun, DUK_STRIDX_FILE_NAME);
\tif (tv == NULL || !DUK_TVAL_IS_STRING(tv)) {
\t\treturn 0;
\t}
\tname = DUK_TVAL_GET_STRING(tv);
\treturn tv_duk_debug_hidden_origin((const char *) DUK_HSTRING_GET_DATA(name), DUK_HSTRING_GET_BYTELEN(name));
}
DUK_LOCAL duk_bool_t tv__debug_hidden(duk_heap *heap, duk_activation *act) {
\treturn tv__debug_hidden_func(heap, DUK_ACT_GET_FUNC(act));
}
DUK_LOCAL duk_bool_t tv__debug_caller_lines(duk_activation *act) {
\tduk_hcompfunc *fun = tv__debug_compfunc(DUK_ACT_GET_FUNC(act));
\treturn fun != NULL && DUK_HOBJECT_HAS_NOTAIL((duk_hobject *) fun) && act->parent != NULL;
}
DUK_INTERNAL void duk_debug_set_paused(duk_heap *heap) {")
# Entering a function: a caller-lines function takes over the step of its caller and
# starts on its first line without entering it; a step into hidden code does not stop.
tv_edit_once(engine "\t/* Force pause if we were doing \"step into\" in another activation. */
\tif ((thr->heap->dbg_pause_flags & DUK_PAUSE_FLAG_FUNC_ENTRY) && thr->heap->dbg_pause_act != thr->callstack_curr) {"
"\tif (tv__debug_caller_lines(act)) {
\t\tif (act->prev_line == 0) {
\t\t\tact->prev_line = fun->start_line;
\t\t}
\t\tif (thr->heap->dbg_pause_act == act->parent) {
\t\t\tthr->heap->dbg_pause_act = act;
\t\t}
\t}
\tif ((thr->heap->dbg_pause_flags & DUK_PAUSE_FLAG_FUNC_ENTRY) && thr->heap->dbg_pause_act != thr->callstack_curr &&
\t    !tv__debug_hidden(thr->heap, act)) {")
# The same for a tail call, which reuses the caller's activation: a caller-lines
# function that tail-calls gives the step back as it does when it returns.
tv_edit_once(engine "\tif (act == thr->heap->dbg_pause_act) {\n\t\tthr->heap->dbg_pause_flags &= ~DUK_PAUSE_FLAG_LINE_CHANGE;"
"\tif (act == thr->heap->dbg_pause_act && tv__debug_caller_lines(act)) {
\t\tthr->heap->dbg_pause_act = act->parent;
\t}
\tif (act == thr->heap->dbg_pause_act) {\n\t\tthr->heap->dbg_pause_flags &= ~DUK_PAUSE_FLAG_LINE_CHANGE;")
tv_edit_once(engine "\tif (thr->heap->dbg_pause_flags & DUK_PAUSE_FLAG_FUNC_ENTRY) {"
"\tif ((thr->heap->dbg_pause_flags & DUK_PAUSE_FLAG_FUNC_ENTRY) && !tv__debug_hidden_func(thr->heap, func)) {")
# Leaving a caller-lines function gives the step back to its caller, which goes on.
tv_edit_once(engine "\theap = thr->heap;\n\tif (heap->dbg_pause_act == thr->callstack_curr) {"
"\theap = thr->heap;\n\tif (heap->dbg_pause_act == thr->callstack_curr && tv__debug_caller_lines(thr->callstack_curr)) {
\t\theap->dbg_pause_act = thr->callstack_curr->parent;
\t} else if (heap->dbg_pause_act == thr->callstack_curr) {")
# A pause about to come in hidden code waits for the next script function to run.
tv_edit_once(engine "\t/*\n\t *  Rate limit check for sending status update or peeking into"
"\tif (DUK_HEAP_HAS_DEBUGGER_PAUSED(thr->heap) && tv__debug_hidden(thr->heap, act)) {
\t\tduk_debug_clear_paused(thr->heap);
\t\tthr->heap->dbg_pause_flags = DUK_PAUSE_FLAG_FUNC_ENTRY | DUK_PAUSE_FLAG_FUNC_EXIT;
\t\tthr->heap->dbg_pause_act = act;
\t}

\t/*\n\t *  Rate limit check for sending status update or peeking into")
# A breakpoint on the line where a function literal starts stops in the function around
# it too: "list.forEach(x => f(x));" stops before the statement runs. The engine gave such
# a line only to the inner function, which runs later if at all.
tv_edit_once(engine "if (bp->line >= inner_fun->start_line && bp->line <= inner_fun->end_line) {"
"if (bp->line > inner_fun->start_line && bp->line <= inner_fun->end_line) {")
# A try block that ends normally goes on through a jump placed at the try's head, which
# carried the line of "try": a step went back to that line once more after the block, and
# a for...of loop, which runs inside a try to close its iterator, showed its head line
# twice at its end. The jump takes the line where the whole statement ends.
tv_edit_once(engine "\tduk__patch_trycatch(comp_ctx, pc_ldconst, pc_trycatch, reg_catch, rc_varname, trycatch_flags);\n"
"\tduk__patch_trycatch(comp_ctx, pc_ldconst, pc_trycatch, reg_catch, rc_varname, trycatch_flags);
#if defined(DUK_USE_PC2LINE)
\tduk__get_instr_ptr(comp_ctx, pc_trycatch + 2)->line = (duk_uint32_t) comp_ctx->prev_token.start_line;
#endif
")
# The compiler reuses a constant (a name, a string, a number) only when it finds it among
# the first 256 of its function. Global code declares its variables first, so in a long
# script those 256 are variable names, and every later use of any other name took a new
# constant until the function ran out of its 65,535 ("const limit"; an ES5 script of
# 7,000 blocks such as "{ var x1 = p.x; s += x1; }" did). The last 256 are searched too:
# the names a statement uses again are nearly always among them.
tv_edit_once(engine "\tn_check = (n > DUK__GETCONST_MAX_CONSTS_CHECK ? DUK__GETCONST_MAX_CONSTS_CHECK : n);\n\tfor (i = 0; i < n_check; i++) {\n"
"\tn_check = (n > DUK__GETCONST_MAX_CONSTS_CHECK ? DUK__GETCONST_MAX_CONSTS_CHECK : n);\n\tfor (i = 0; i < n; i++) {\n\t\tif (i == n_check && n - n_check > DUK__GETCONST_MAX_CONSTS_CHECK) {\n\t\t\ti = n - DUK__GETCONST_MAX_CONSTS_CHECK;\n\t\t}\n")
# Loops that run inside the engine without executing bytecode look at the stop request
# every 1024 rounds, as the interpreter does: the regular-expression matcher (catastrophic
# backtracking), the compiler's tokenizer (huge sources and eval texts) and the array
# built-ins that walk up to 2^32 indexes (join, indexOf, the iteration and reduce family).
tv_edit_once(engine "\t\tre_ctx->steps_count++;\n"
"\t\tre_ctx->steps_count++;\n\t\tTV_DUK_STOP_POINT(re_ctx->thr, re_ctx->steps_count);\n")
tv_edit_once(engine "\tduk_lexer_parse_js_input_element(&comp_ctx->lex, &comp_ctx->curr_token, comp_ctx->curr_func.is_strict, regexp);"
"\tTV_DUK_STOP_POINT(thr, comp_ctx->lex.token_count);\n\tduk_lexer_parse_js_input_element(&comp_ctx->lex, &comp_ctx->curr_token, comp_ctx->curr_func.is_strict, regexp);")
tv_edit_once(engine "\t\tduk_get_prop_index(thr, 1, (duk_uarridx_t) idx);\n"
"\t\tTV_DUK_STOP_POINT(thr, idx);\n\t\tduk_get_prop_index(thr, 1, (duk_uarridx_t) idx);\n")
tv_edit_once(engine "\tfor (i = from_idx; i >= 0 && i < len; i += idx_step) {\n\t\tDUK_ASSERT_TOP(thr, 4);\n"
"\tfor (i = from_idx; i >= 0 && i < len; i += idx_step) {\n\t\tTV_DUK_STOP_POINT(thr, i);\n")
tv_edit_once(engine "\tfor (i = 0; i < len; i++) {\n\t\tDUK_ASSERT_TOP(thr, 5);\n"
"\tfor (i = 0; i < len; i++) {\n\t\tTV_DUK_STOP_POINT(thr, i);\n")
tv_edit_once(engine "\t\tif (!duk_has_prop_index(thr, 2, (duk_uarridx_t) i)) {\n\t\t\tcontinue;\n"
"\t\tTV_DUK_STOP_POINT(thr, i);\n\t\tif (!duk_has_prop_index(thr, 2, (duk_uarridx_t) i)) {\n\t\t\tcontinue;\n")
# The compiler's own recursion limit is a count; the stack check makes it safe on a
# thread with a smaller stack too.
tv_edit_once(engine "\tif (comp_ctx->recursion_depth >= comp_ctx->recursion_limit) {"
"\tduk_native_stack_check(comp_ctx->thr);\n\tif (comp_ctx->recursion_depth >= comp_ctx->recursion_limit) {")
# The compiler takes "const" for "var"; in a script's own source it is a syntax error
# instead, so that the engine lowers such a script to ES5.1 with block-scoped constants
# (engine/es2015). Text that eval and the Function constructor compile keeps the old way.
tv_edit_once(engine "\tcase DUK_TOK_CONST: {\n\t\tDUK_DDD(DUK_DDDPRINT(\"constant declaration statement\"));\n"
"\tcase DUK_TOK_CONST: {\n\t\tif (!tv_duk_const_is_var(thr->heap->heap_udata)) {\n\t\t\tDUK_ERROR_SYNTAX(thr, \"const declares a block-scoped constant\");\n\t\t}\n\t\tDUK_DDD(DUK_DDDPRINT(\"constant declaration statement\"));\n")
# A statement, or the head of a for, that starts with "let [" declares block-scoped
# variables; the compiler would take it for a member assignment on a variable named let.
# In a script's own source it is a syntax error instead, and the script is lowered.
tv_edit_once(engine "\t\tDUK_DDD(DUK_DDDPRINT(\"expression statement\"));\n"
"\t\tTV_DUK_CHECK_LET_DECLARATION(comp_ctx);\n\t\tDUK_DDD(DUK_DDDPRINT(\"expression statement\"));\n")
tv_edit_once(engine "\tif (comp_ctx->curr_token.t == DUK_TOK_VAR) {\n"
"\tTV_DUK_CHECK_LET_DECLARATION(comp_ctx);\n\tif (comp_ctx->curr_token.t == DUK_TOK_VAR) {\n")
# An array or object literal followed by "=" is a destructuring target, and so is one
# before the "in" of a for head: "[a, b] = [b, a]" and "for ([k, v] in o)" compiled to
# an "invalid lvalue" error thrown when they run. In a script's own source they are
# syntax errors instead, and the script is lowered (which also refuses any other
# for-in target that is no reference, as ES2015 does).
tv_edit_once(engine "\t\tduk__nud_array_literal(comp_ctx, res);\n"
"\t\tduk__nud_array_literal(comp_ctx, res);\n\t\tTV_DUK_CHECK_PATTERN_TARGET(comp_ctx);\n")
tv_edit_once(engine "\t\tduk__nud_object_literal(comp_ctx, res);\n"
"\t\tduk__nud_object_literal(comp_ctx, res);\n\t\tTV_DUK_CHECK_PATTERN_TARGET(comp_ctx);\n")
tv_edit_once(engine "\t\t\t} else {\n\t\t\t\tduk__ivalue_toplain_ignore(comp_ctx, res); /* just in case */\n\t\t\t\tduk__emit_op_only(comp_ctx, DUK_OP_INVLHS);\n\t\t\t}\n\t\t\tgoto parse_3_or_4;"
"\t\t\t} else {\n\t\t\t\tTV_DUK_CHECK_FOR_IN_TARGET(comp_ctx);\n\t\t\t\tduk__ivalue_toplain_ignore(comp_ctx, res); /* just in case */\n\t\t\t\tduk__emit_op_only(comp_ctx, DUK_OP_INVLHS);\n\t\t\t}\n\t\t\tgoto parse_3_or_4;")
# Code compiled by eval and by the Function constructor is named as such, so that an
# error report never takes it for a file and quotes a line of that file.
tv_edit_once(engine "duk_push_hstring_stridx(thr, DUK_STRIDX_INPUT); /* XXX: copy from caller? */"
"duk_push_literal(thr, \"eval code\");")
tv_edit_once(engine "duk_push_hstring_stridx(thr, DUK_STRIDX_COMPILE); /* XXX: copy from caller? */"
"duk_push_literal(thr, \"Function code\");")
# A native that sees a stop request makes the very next instruction run the interrupt,
# so that no catch or finally block runs another statement after the stop. The stop
# points above throw as the interpreter's interrupt does, and leave the same state.
string(APPEND engine "
extern \"C\" void tv_duk_interrupt_now(struct duk_hthread *thr) { thr->interrupt_counter = 0; }
extern \"C\" void tv_duk_check_stop(struct duk_hthread *thr) {
	if (!DUK_USE_EXEC_TIMEOUT_CHECK(thr->heap->heap_udata)) return;
	thr->interrupt_init = 0;
	thr->interrupt_counter = 0;
	DUK_ERROR_RANGE(thr, \"execution timeout\");
}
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
target_compile_definitions(duktape INTERFACE TV_DUK_MAX_BREAKPOINTS=${TV_DUK_MAX_BREAKPOINTS})
target_compile_options(duktape PRIVATE -w -O2)
