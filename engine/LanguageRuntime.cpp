// The lazily defined names of the language runtime, the loading of its modules and the
// natives the modules use.
//
// Each module (engine/es2015/runtime/*.js) is a function called with the global object,
// `natives` and the core module's helpers. `natives` holds:
//   Thread         the engine's coroutines (Duktape.Thread), for generators
//   define(o,k,v)  defines o[k] as a built-in, unless a script has put its own value there
//   jobsWaiting()  the promise module queued its first job: the engine runs the queue when
//                  it returns to the system (ScriptEngine::RunJobs)
//   setJobRunner(f)   the function that runs the queued jobs
//   evalText(s)    the text eval compiles: s itself, or its lowering when s is ES2015
//   isConstructor(f)  whether f can be called with new
//   isNative(f)    whether f is a function of the engine or of a native (not script code,
//                  not a bound function): what Function.prototype.toString shows as native code
//   objectIdKey, stateKey, weakKey   property keys that scripts cannot see
#include "engine/LanguageRuntime.h"

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "engine/ScriptEngine.h"
#include "engine/es2015/Lexer.h"
#include "engine/es2015/Lowering.h"
#include "engine/es2015/RuntimeSources.h"

namespace engine {
namespace {

constexpr char kThreadKey[] = DUK_HIDDEN_SYMBOL("tvRuntimeThread");
constexpr char kNativesKey[] = DUK_HIDDEN_SYMBOL("tvRuntimeNatives");
constexpr char kCoreKey[] = DUK_HIDDEN_SYMBOL("tvRuntimeCore");
constexpr char kLoadedKey[] = DUK_HIDDEN_SYMBOL("tvRuntimeLoaded");
constexpr char kJobRunnerKey[] = DUK_HIDDEN_SYMBOL("tvRuntimeJobs");
constexpr char kIteratorKey[] = "@@iterator";  // stands for Symbol.iterator
constexpr char kCoreModule[] = "core";
constexpr char kClassesModule[] = "classes";  // adds to the core's helpers; loaded with it

struct LazyName {
    const char* holder;  // "" for the global object, else a path from it (__proto__ steps up)
    const char* key;
    const char* module;
};

// Every name a module defines, with the module that defines it; names of one holder
// stand together.
constexpr LazyName kLazyNames[] = {
    {"", "__es2015", "core"},
    {"", "Map", "collections"},
    {"", "Set", "collections"},
    {"", "WeakMap", "collections"},
    {"", "WeakSet", "collections"},
    {"", "Promise", "promise"},
    {"Symbol", "species", "core"},
    {"Array", "from", "functions"},
    {"Array", "of", "functions"},
    {"Array.prototype", "values", "core"},
    {"Array.prototype", "keys", "core"},
    {"Array.prototype", "entries", "core"},
    {"Array.prototype", kIteratorKey, "core"},
    {"Array.prototype", "find", "functions"},
    {"Array.prototype", "findIndex", "functions"},
    {"Array.prototype", "fill", "functions"},
    {"Array.prototype", "copyWithin", "functions"},
    {"String", "raw", "functions"},
    {"Reflect", "construct", "functions"},
    {"Object", "assign", "functions"},
    {"String.prototype", kIteratorKey, "core"},
    {"Math", "fround", "functions"},
    {"Math", "expm1", "functions"},
    {"Math", "log1p", "functions"},
    {"Math", "sinh", "functions"},
    {"Math", "cosh", "functions"},
    {"Math", "tanh", "functions"},
    {"Math", "asinh", "functions"},
    {"Math", "acosh", "functions"},
    {"Math", "atanh", "functions"},
    {"Float64Array.__proto__", "from", "typedarrays"},
    {"Float64Array.__proto__", "of", "typedarrays"},
    {"Float64Array.prototype.__proto__", "every", "typedarrays"},
    {"Float64Array.prototype.__proto__", "some", "typedarrays"},
    {"Float64Array.prototype.__proto__", "forEach", "typedarrays"},
    {"Float64Array.prototype.__proto__", "find", "typedarrays"},
    {"Float64Array.prototype.__proto__", "findIndex", "typedarrays"},
    {"Float64Array.prototype.__proto__", "indexOf", "typedarrays"},
    {"Float64Array.prototype.__proto__", "lastIndexOf", "typedarrays"},
    {"Float64Array.prototype.__proto__", "join", "typedarrays"},
    {"Float64Array.prototype.__proto__", "reduce", "typedarrays"},
    {"Float64Array.prototype.__proto__", "reduceRight", "typedarrays"},
    {"Float64Array.prototype.__proto__", "reverse", "typedarrays"},
    {"Float64Array.prototype.__proto__", "copyWithin", "typedarrays"},
    {"Float64Array.prototype.__proto__", "toLocaleString", "typedarrays"},
    {"Float64Array.prototype.__proto__", "toString", "typedarrays"},
    {"Float64Array.prototype.__proto__", "fill", "typedarrays"},
    {"Float64Array.prototype.__proto__", "sort", "typedarrays"},
    {"Float64Array.prototype.__proto__", "map", "typedarrays"},
    {"Float64Array.prototype.__proto__", "filter", "typedarrays"},
    {"Float64Array.prototype.__proto__", "slice", "typedarrays"},
    {"Float64Array.prototype.__proto__", "keys", "typedarrays"},
    {"Float64Array.prototype.__proto__", "values", "typedarrays"},
    {"Float64Array.prototype.__proto__", "entries", "typedarrays"},
    {"Float64Array.prototype.__proto__", kIteratorKey, "typedarrays"},
};

int ModuleIndex(const char* name) {
    for (size_t i = 0; i < es2015::kRuntimeSourceCount; ++i)
        if (std::strcmp(es2015::kRuntimeSources[i].name, name) == 0) return static_cast<int>(i);
    return -1;
}

// ---- compiled modules, kept per process --------------------------------------------------

std::mutex gBytecodeMutex;
std::vector<std::string> gBytecode;  // by module index; empty until compiled; guarded by gBytecodeMutex

// [ ] -> [ module function ]
void PushModuleFunction(duk_context* ctx, int index) {
    std::string bytecode;
    {
        std::lock_guard<std::mutex> lock(gBytecodeMutex);
        if (index < static_cast<int>(gBytecode.size())) bytecode = gBytecode[index];
    }
    if (!bytecode.empty()) {
        void* buffer = duk_push_fixed_buffer(ctx, bytecode.size());
        std::memcpy(buffer, bytecode.data(), bytecode.size());
        duk_load_function(ctx);
        return;
    }
    const es2015::RuntimeSource& source = es2015::kRuntimeSources[index];
    duk_push_string(ctx, source.text);
    duk_push_string(ctx, (std::string(es2015::kRuntimeOriginPrefix) + source.name + ".js").c_str());
    duk_compile(ctx, DUK_COMPILE_EVAL);
    duk_call(ctx, 0);  // [ module ]: the value of the file's one expression
    duk_dup(ctx, -1);
    duk_dump_function(ctx);  // [ module bytecode ]
    duk_size_t size = 0;
    const char* data = static_cast<const char*>(duk_get_buffer(ctx, -1, &size));
    {
        std::lock_guard<std::mutex> lock(gBytecodeMutex);
        gBytecode.resize(es2015::kRuntimeSourceCount);
        gBytecode[index].assign(data, size);
    }
    duk_pop(ctx);
}

// ---- the lazy accessors -----------------------------------------------------------------------

duk_ret_t LazyGet(duk_context* ctx);

// Whether the own property `key` of the object at `object` is still a lazy accessor.
bool IsLazyOwn(duk_context* ctx, duk_idx_t object, duk_idx_t key) {
    object = duk_normalize_index(ctx, object);
    duk_dup(ctx, key);
    duk_get_prop_desc(ctx, object, 0);  // [ ... descriptor-or-undefined ]
    bool lazy = false;
    if (duk_is_object(ctx, -1)) {
        duk_get_prop_string(ctx, -1, "get");
        lazy = duk_get_c_function(ctx, -1) == LazyGet;
        duk_pop(ctx);
    }
    duk_pop(ctx);
    return lazy;
}

// Whether the property `key` that the object at `receiver` finds (as its own or on its
// prototypes) is still a lazy accessor.
bool FindsLazy(duk_context* ctx, duk_idx_t receiver, duk_idx_t key) {
    duk_dup(ctx, receiver);
    duk_to_object(ctx, -1);  // [ ... object ]
    for (int depth = 0; depth < 10000 && duk_is_object(ctx, -1); ++depth) {
        duk_dup(ctx, key);
        duk_get_prop_desc(ctx, -2, 0);  // [ ... object descriptor-or-undefined ]
        const bool found = duk_is_object(ctx, -1);
        duk_pop(ctx);
        if (found) {
            const bool lazy = IsLazyOwn(ctx, -1, key);
            duk_pop(ctx);
            return lazy;
        }
        duk_get_prototype(ctx, -1);
        duk_remove(ctx, -2);
    }
    duk_pop(ctx);
    return false;
}

void PushNatives(duk_context* ctx);

// Runs a module once per engine (the core first).
void LoadModule(duk_context* ctx, int index) {
    duk_push_global_stash(ctx);
    if (!duk_get_prop_string(ctx, -1, kLoadedKey)) {  // [ stash loaded ]
        duk_pop(ctx);
        duk_push_bare_object(ctx);  // inherits nothing a script may have put on a prototype
        duk_dup(ctx, -1);
        duk_put_prop_string(ctx, -3, kLoadedKey);
    }
    const bool loaded = duk_get_prop_index(ctx, -1, static_cast<duk_uarridx_t>(index));
    duk_pop(ctx);
    if (loaded) {
        duk_pop_2(ctx);
        return;
    }
    duk_push_true(ctx);
    duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(index));
    const int core = ModuleIndex(kCoreModule);
    if (index != core) LoadModule(ctx, core);
    PushModuleFunction(ctx, index);  // [ stash loaded module ]
    duk_push_global_object(ctx);
    PushNatives(ctx);
    duk_get_prop_string(ctx, -5, kCoreKey);  // [ stash loaded module global natives core ]
    duk_call(ctx, 3);                        // [ stash loaded exports ]
    if (index == core) {
        duk_put_prop_string(ctx, -3, kCoreKey);
    } else {
        duk_pop(ctx);
    }
    duk_pop_2(ctx);
    if (index == core) LoadModule(ctx, ModuleIndex(kClassesModule));
}

// Getter of a lazy name (the engine passes the key; the getter's magic is the index of
// the module defining the name): loads the module, then reads the property again, which
// the module has defined.
duk_ret_t LazyGet(duk_context* ctx) {
    LoadModule(ctx, duk_get_current_magic(ctx));
    duk_push_this(ctx);  // [ key receiver ]
    if (FindsLazy(ctx, 1, 0)) return 0;
    duk_dup(ctx, 0);
    duk_get_prop(ctx, 1);
    return 1;
}

// Setter of a lazy name (the engine passes value and key): a script's own value replaces
// the built-in before it was ever loaded, as an assignment would replace a built-in.
duk_ret_t LazySet(duk_context* ctx) {
    duk_push_this(ctx);  // [ value key receiver ]
    if (!duk_is_object(ctx, 2)) return 0;
    const bool holder = IsLazyOwn(ctx, 2, 1);
    duk_dup(ctx, 1);
    duk_dup(ctx, 0);
    duk_def_prop(ctx, 2,
                 DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE |
                     (holder ? DUK_DEFPROP_CLEAR_ENUMERABLE : DUK_DEFPROP_SET_ENUMERABLE));
    return 0;
}

// [ ] -> [ holder ]
void PushHolder(duk_context* ctx, const char* path) {
    duk_push_global_object(ctx);
    std::string rest = path;
    while (!rest.empty()) {
        const size_t dot = rest.find('.');
        duk_get_prop_string(ctx, -1, rest.substr(0, dot).c_str());
        duk_remove(ctx, -2);
        rest = dot == std::string::npos ? std::string() : rest.substr(dot + 1);
    }
}

// [ ] -> [ key ]
void PushKey(duk_context* ctx, const char* key) {
    if (std::strcmp(key, kIteratorKey) != 0) {
        duk_push_string(ctx, key);
        return;
    }
    duk_get_global_string(ctx, "Symbol");
    duk_get_prop_string(ctx, -1, "iterator");
    duk_remove(ctx, -2);
}

// ---- natives ----------------------------------------------------------------------------------

duk_ret_t NativeDefine(duk_context* ctx) {  // [ holder key value ]
    if (!duk_is_object(ctx, 0) || !IsLazyOwn(ctx, 0, 1)) return 0;
    duk_dup(ctx, 1);
    duk_dup(ctx, 2);
    duk_def_prop(ctx, 0,
                 DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE |
                     DUK_DEFPROP_CLEAR_ENUMERABLE);
    return 0;
}

duk_ret_t NativeIsConstructor(duk_context* ctx) {
    duk_push_boolean(ctx, duk_is_constructable(ctx, 0));
    return 1;
}

duk_ret_t NativeIsNative(duk_context* ctx) {
    duk_push_boolean(ctx, duk_is_c_function(ctx, 0));
    return 1;
}

duk_ret_t NativeJobsWaiting(duk_context* ctx) {
    ScriptEngine::Of(ctx).NoteJobsWaiting();
    return 0;
}

duk_ret_t NativeSetJobRunner(duk_context* ctx) {
    duk_push_global_stash(ctx);
    duk_dup(ctx, 0);
    duk_put_prop_string(ctx, -2, kJobRunnerKey);
    return 0;
}

// The text an eval in lowered code compiles: ES5.1 text as it is, ES2015 text lowered.
// Text that fails both ways is returned as it is, for eval to report.
duk_ret_t NativeEvalText(duk_context* ctx) {
    duk_set_top(ctx, 1);
    if (!duk_is_string(ctx, 0)) return 1;
    duk_dup(ctx, 0);
    duk_push_string(ctx, "eval code");
    const bool compiles = duk_pcompile(ctx, DUK_COMPILE_EVAL) == DUK_EXEC_SUCCESS;
    duk_pop(ctx);
    if (compiles) return 1;
    duk_size_t size = 0;
    const char* text = duk_get_lstring(ctx, 0, &size);
    std::string lowered;
    try {
        lowered = es2015::LowerToEs5(std::string_view(text, size));
    } catch (const es2015::SyntaxError&) {
        return 1;
    }
    duk_push_lstring(ctx, lowered.data(), lowered.size());
    return 1;
}

void PushNatives(duk_context* ctx) {
    duk_push_global_stash(ctx);
    if (duk_get_prop_string(ctx, -1, kNativesKey)) {  // [ stash natives ]
        duk_remove(ctx, -2);
        return;
    }
    duk_pop(ctx);
    duk_push_object(ctx);  // [ stash natives ]
    duk_get_prop_string(ctx, -2, kThreadKey);
    duk_put_prop_string(ctx, -2, "Thread");
    const struct {
        const char* name;
        duk_c_function function;
        duk_idx_t arguments;
    } functions[] = {
        {"define", NativeDefine, 3},
        {"jobsWaiting", NativeJobsWaiting, 0},
        {"setJobRunner", NativeSetJobRunner, 1},
        {"evalText", NativeEvalText, 1},
        {"isConstructor", NativeIsConstructor, 1},
        {"isNative", NativeIsNative, 1},
    };
    for (const auto& function : functions) {
        duk_push_c_function(ctx, function.function, function.arguments);
        duk_put_prop_string(ctx, -2, function.name);
    }
    duk_push_string(ctx, DUK_HIDDEN_SYMBOL("tvObjectId"));
    duk_put_prop_string(ctx, -2, "objectIdKey");
    duk_push_string(ctx, DUK_HIDDEN_SYMBOL("tvState"));
    duk_put_prop_string(ctx, -2, "stateKey");
    duk_push_string(ctx, DUK_HIDDEN_SYMBOL("tvWeak"));
    duk_put_prop_string(ctx, -2, "weakKey");
    duk_dup(ctx, -1);
    duk_put_prop_string(ctx, -3, kNativesKey);
    duk_remove(ctx, -2);
}

}  // namespace

void InstallLanguageRuntime(duk_context* ctx) {
    duk_push_global_stash(ctx);
    duk_get_global_string(ctx, "Duktape");
    duk_get_prop_string(ctx, -1, "Thread");  // [ stash Duktape Thread ]
    duk_put_prop_string(ctx, -3, kThreadKey);
    duk_pop_2(ctx);
    // One getter per module and one setter for all names: [ get... set ]
    const duk_idx_t getters = duk_get_top(ctx);
    for (size_t module = 0; module < es2015::kRuntimeSourceCount; ++module) {
        duk_push_c_function(ctx, LazyGet, 1);
        duk_set_magic(ctx, -1, static_cast<duk_int_t>(module));
    }
    const duk_idx_t setter = duk_push_c_function(ctx, LazySet, 2);
    const char* holder = nullptr;  // the holder on the stack, above the accessors
    for (const LazyName& name : kLazyNames) {
        if (!holder || std::strcmp(holder, name.holder) != 0) {
            duk_set_top(ctx, setter + 1);
            PushHolder(ctx, name.holder);  // [ get... set holder ]
            holder = name.holder;
        }
        PushKey(ctx, name.key);
        duk_dup(ctx, getters + ModuleIndex(name.module));
        duk_dup(ctx, setter);  // [ get... set holder key get set ]
        duk_def_prop(ctx, setter + 1,
                     DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER | DUK_DEFPROP_SET_CONFIGURABLE |
                         DUK_DEFPROP_CLEAR_ENUMERABLE);
    }
    duk_set_top(ctx, getters);
}

bool TryRunPromiseJobs(duk_context* ctx) {
    duk_push_global_stash(ctx);
    duk_get_prop_string(ctx, -1, kJobRunnerKey);
    duk_remove(ctx, -2);
    if (!duk_is_function(ctx, -1)) return true;
    return duk_pcall(ctx, 0) == DUK_EXEC_SUCCESS;
}

void ForgetCompiledRuntime() {
    std::lock_guard<std::mutex> lock(gBytecodeMutex);
    gBytecode.clear();
}

}  // namespace engine
