// Conversions, tables, records and protected calls on top of the Duktape API.
#include "engine/Binding.h"

#include <cstdlib>

#include "base/Utf.h"
#include "engine/ScriptEngine.h"

namespace engine {
namespace {

constexpr char kRecordKey[] = DUK_HIDDEN_SYMBOL("record");

duk_ret_t ToStringBody(duk_context* ctx, void*) {
    duk_to_string(ctx, -1);
    return 1;
}

// [ ... value ] -> [ ... ]: the CESU-8 text of a value, or nothing when its
// conversion throws.
bool TakeCesu8(duk_context* ctx, duk_idx_t index, std::string& out) {
    if (!duk_is_string(ctx, index)) {
        duk_dup(ctx, index);
        if (duk_safe_call(ctx, ToStringBody, nullptr, 1, 1) != DUK_EXEC_SUCCESS) {
            duk_pop(ctx);
            return false;
        }
        index = -1;
    } else {
        duk_dup(ctx, index);
    }
    duk_size_t length = 0;
    const char* text = duk_get_lstring(ctx, -1, &length);
    out.assign(text ? text : "", text ? length : 0);
    duk_pop(ctx);
    return true;
}

duk_ret_t FinalizeRecord(duk_context* ctx) {
    // [ object ]: the record goes with its object; the pointer is cleared so that a
    // resurrected object finds no record instead of a freed one. Finalizers are
    // inherited, so an object made from a record must not delete its prototype's.
    if (Record* record = GetRecord(ctx, 0)) {
        delete record;
        duk_push_pointer(ctx, nullptr);
        duk_put_prop_string(ctx, 0, kRecordKey);
    }
    return 0;
}

duk_ret_t IgnoreWrite(duk_context*) { return 0; }

[[noreturn]] void Throw(duk_context* ctx, duk_errcode_t code, const std::string& message) {
    // No C file and line: the error is blamed on the calling script line.
    duk_error_raw(ctx, code, nullptr, 0, "%s", message.c_str());
    std::abort();  // not reached: duk_error_raw throws
}

}  // namespace

void RegisterGlobalFunctions(duk_context* ctx, const NativeFunction* table, size_t count) {
    duk_push_global_object(ctx);
    for (size_t i = 0; i < count; ++i) {
        duk_push_c_function(ctx, table[i].function, table[i].argCount);
        // Named, so that stack traces show the native instead of an anonymous function.
        duk_push_string(ctx, "name");
        duk_push_string(ctx, table[i].name);
        duk_def_prop(ctx, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_FORCE);
        duk_put_prop_string(ctx, -2, table[i].name);
    }
    duk_pop(ctx);
}

std::string ToUtf8(duk_context* ctx, duk_idx_t index) {
    std::string cesu;
    if (!TakeCesu8(ctx, index, cesu)) return base::kConversionFailedText;
    return base::Cesu8ToUtf8(cesu);
}

std::wstring ToWide(duk_context* ctx, duk_idx_t index) {
    std::string cesu;
    if (!TakeCesu8(ctx, index, cesu)) return base::Utf8ToWString(base::kConversionFailedText);
    return base::Cesu8ToWString(cesu);
}

int32_t ToInt32(duk_context* ctx, duk_idx_t index) { return static_cast<int32_t>(duk_to_int32(ctx, index)); }

uint32_t ToUint32(duk_context* ctx, duk_idx_t index) { return static_cast<uint32_t>(duk_to_uint32(ctx, index)); }

void PushUtf8(duk_context* ctx, std::string_view utf8) {
    const std::string cesu = base::Utf8ToCesu8(utf8);
    duk_push_lstring(ctx, cesu.data(), cesu.size());
}

void PushWide(duk_context* ctx, std::wstring_view text) {
    const std::string cesu = base::WStringToCesu8(text);
    duk_push_lstring(ctx, cesu.data(), cesu.size());
}

void ThrowTypeError(duk_context* ctx, const std::string& message) { Throw(ctx, DUK_ERR_TYPE_ERROR, message); }
void ThrowRangeError(duk_context* ctx, const std::string& message) { Throw(ctx, DUK_ERR_RANGE_ERROR, message); }
void ThrowError(duk_context* ctx, const std::string& message) { Throw(ctx, DUK_ERR_ERROR, message); }

void ThrowIfStopped(duk_context* ctx) {
    if (!ScriptEngine::Of(ctx).IsStopRequested()) return;
    // The next instruction runs the interrupt, whose stop check then throws again at
    // every instruction: a catch or finally block cannot run a statement.
    tv_duk_interrupt_now(ctx);
    Throw(ctx, DUK_ERR_RANGE_ERROR, "script stopped");
}

void ThrowNotARecord(duk_context* ctx, duk_idx_t index, const RecordType& type) {
    const std::string name = type.className;
    const bool vowel = !name.empty() && std::string_view("AEIOUaeiou").find(name[0]) != std::string_view::npos;
    ThrowTypeError(ctx, "argument " + std::to_string(index + 1) + (vowel ? " is not an " : " is not a ") + name +
                            " record");
}

Record* GetRecord(duk_context* ctx, duk_idx_t index) {
    if (!duk_is_object(ctx, index)) return nullptr;
    index = duk_normalize_index(ctx, index);
    duk_get_prop_string(ctx, index, kRecordKey);
    Record* record = static_cast<Record*>(duk_get_pointer(ctx, -1));
    duk_pop(ctx);
    // The key is also found through the prototype chain: an object made from a record
    // by Object.create must not pass for that record.
    return record && record->owner_ == duk_get_heapptr(ctx, index) ? record : nullptr;
}

void AttachRecord(duk_context* ctx, duk_idx_t index, std::unique_ptr<Record> record) {
    index = duk_normalize_index(ctx, index);
    record->owner_ = duk_get_heapptr(ctx, index);
    duk_push_pointer(ctx, record.release());
    duk_put_prop_string(ctx, index, kRecordKey);
    duk_push_c_function(ctx, FinalizeRecord, 1);
    duk_set_finalizer(ctx, index);
}

void RegisterRecordClass(duk_context* ctx, const RecordClass& recordClass) {
    duk_push_c_function(ctx, recordClass.constructor, DUK_VARARGS);  // [ ctor ]
    duk_push_object(ctx);                                            // [ ctor proto ]
    for (size_t i = 0; i < recordClass.accessorCount; ++i) {
        const RecordAccessor& accessor = recordClass.accessors[i];
        duk_push_string(ctx, accessor.name);
        duk_push_c_function(ctx, accessor.getter, 0);
        duk_push_c_function(ctx, accessor.setter ? accessor.setter : IgnoreWrite, 1);
        duk_def_prop(ctx, -4, DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER | DUK_DEFPROP_SET_ENUMERABLE);
    }
    duk_dup(ctx, -2);                                   // [ ctor proto ctor ]
    duk_put_prop_string(ctx, -2, "constructor");        // [ ctor proto ]
    duk_put_prop_string(ctx, -2, "prototype");          // [ ctor ]
    duk_put_global_string(ctx, recordClass.name);
}

bool TryCall(duk_context* ctx, duk_idx_t argCount) { return duk_pcall(ctx, argCount) == DUK_EXEC_SUCCESS; }

std::string CurrentScriptOrigin(duk_context* ctx) {
    for (duk_int_t level = -1;; --level) {
        duk_inspect_callstack_entry(ctx, level);  // [ entry-or-undefined ]
        if (duk_is_undefined(ctx, -1)) {
            duk_pop(ctx);
            return std::string();
        }
        duk_get_prop_string(ctx, -1, "function");  // [ entry fn ]
        std::string origin;
        const bool scripted = duk_is_ecmascript_function(ctx, -1);
        if (scripted && duk_get_prop_string(ctx, -1, "fileName") && duk_is_string(ctx, -1)) {
            duk_size_t length = 0;
            const char* text = duk_get_lstring(ctx, -1, &length);
            origin = base::Cesu8ToUtf8(std::string_view(text, length));
        }
        duk_pop_n(ctx, scripted ? 3 : 2);
        if (scripted) return origin;
    }
}

}  // namespace engine
