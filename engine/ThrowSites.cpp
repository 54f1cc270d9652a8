// The throw hook and the site it keeps in the heap's stash.
#include "engine/ThrowSites.h"

#include "engine/Binding.h"

namespace engine {
namespace {

// [ value fileName line ] of the latest non-Error throw.
constexpr char kSiteKey[] = DUK_HIDDEN_SYMBOL("throwSite");

// [ ... ] -> [ ... ]: puts the file and line of the innermost script function below the
// hook into stash[kSiteKey] together with the value at index 0; false when no script
// function is on the call stack.
bool StoreSite(duk_context* ctx) {
    for (duk_int_t level = -2;; --level) {  // -1 is the hook itself
        duk_inspect_callstack_entry(ctx, level);  // [ ... entry-or-undefined ]
        if (duk_is_undefined(ctx, -1)) return false;
        duk_get_prop_string(ctx, -1, "function");  // [ ... entry fn ]
        if (duk_is_ecmascript_function(ctx, -1)) {
            duk_push_global_stash(ctx);            // [ ... entry fn stash ]
            duk_push_array(ctx);                   // [ ... entry fn stash site ]
            duk_dup(ctx, 0);
            duk_put_prop_index(ctx, -2, 0);
            duk_get_prop_string(ctx, -3, "fileName");
            duk_put_prop_index(ctx, -2, 1);
            duk_get_prop_string(ctx, -4, "lineNumber");
            duk_put_prop_index(ctx, -2, 2);
            duk_put_prop_string(ctx, -2, kSiteKey);  // [ ... entry fn stash ]
            return true;
        }
        duk_pop_2(ctx);
    }
}

// The engine calls this with the value it is about to throw; the value returned is
// thrown instead, so it is the same value.
duk_ret_t NoteThrowSite(duk_context* ctx) {
    if (!duk_is_error(ctx, 0)) StoreSite(ctx);
    duk_set_top(ctx, 1);
    return 1;
}

}  // namespace

void InstallThrowHook(duk_context* ctx) {
    duk_get_global_string(ctx, "Duktape");        // [ Duktape ]
    duk_push_c_function(ctx, NoteThrowSite, 1);  // [ Duktape hook ]
    duk_put_prop_string(ctx, -2, "errThrow");    // [ Duktape ]
    duk_pop(ctx);
}

std::optional<ThrowSite> FindThrowSite(duk_context* ctx, duk_idx_t index) {
    index = duk_normalize_index(ctx, index);
    duk_push_global_stash(ctx);
    duk_get_prop_string(ctx, -1, kSiteKey);  // [ ... stash site ]
    std::optional<ThrowSite> site;
    if (duk_is_array(ctx, -1)) {
        duk_get_prop_index(ctx, -1, 0);
        duk_get_prop_index(ctx, -2, 1);
        duk_get_prop_index(ctx, -3, 2);  // [ ... stash site value fileName line ]
        if (duk_strict_equals(ctx, -3, index) && duk_is_string(ctx, -2))
            site = ThrowSite{ToUtf8(ctx, -2), duk_get_int(ctx, -1)};
        duk_pop_3(ctx);
    }
    duk_pop_2(ctx);
    return site;
}

}  // namespace engine
