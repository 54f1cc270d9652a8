// The layer between natives and the engine: argument conversions, results, native
// tables, record classes with type tags, protected calls, the running script's origin.
// Natives include this and duktape.h; nothing above natives/ does.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "duktape.h"

namespace engine {

class ScriptEngine;

// ---- native tables ---------------------------------------------------------------
struct NativeFunction {
    const char* name;
    duk_c_function function;
    duk_idx_t argCount;  // DUK_VARARGS: the native reads duk_get_top itself
};

// Puts each function of the table on the global object under its name.
void RegisterGlobalFunctions(duk_context* ctx, const NativeFunction* table, size_t count);
template <size_t N>
void RegisterGlobalFunctions(duk_context* ctx, const NativeFunction (&table)[N]) {
    RegisterGlobalFunctions(ctx, table, N);
}

// ---- arguments: To… coerce like JavaScript, never fail ----------------------------
// ToString as UTF-8; "<string conversion failed>" when the value's conversion throws.
std::string ToUtf8(duk_context* ctx, duk_idx_t index);
std::wstring ToWide(duk_context* ctx, duk_idx_t index);
// ToInt32 and ToUint32 (undefined, null and NaN give 0; values wrap modulo 2^32).
int32_t ToInt32(duk_context* ctx, duk_idx_t index);
uint32_t ToUint32(duk_context* ctx, duk_idx_t index);

// ---- results -----------------------------------------------------------------------
void PushUtf8(duk_context* ctx, std::string_view utf8);
void PushWide(duk_context* ctx, std::wstring_view text);

// ---- errors: script errors blamed on the calling script line, never on C++ code ----
[[noreturn]] void ThrowTypeError(duk_context* ctx, const std::string& message);
[[noreturn]] void ThrowRangeError(duk_context* ctx, const std::string& message);
[[noreturn]] void ThrowError(duk_context* ctx, const std::string& message);
// For natives that block or call back: ends the native at once when the engine was
// asked to stop.
void ThrowIfStopped(duk_context* ctx);

// ---- records ---------------------------------------------------------------------
// The kind of a record class; its address is the type tag natives check.
struct RecordType {
    const char* className;
};

// The native structure behind a script record object. Owned by the object and
// deleted when the script drops it (the object's finalizer).
class Record {
public:
    explicit Record(const RecordType& type) : type_(&type) {}
    virtual ~Record() = default;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    const RecordType& Type() const { return *type_; }

private:
    friend void AttachRecord(duk_context*, duk_idx_t, std::unique_ptr<Record>);
    friend Record* GetRecord(duk_context*, duk_idx_t);
    const RecordType* type_;
    void* owner_ = nullptr;  // the script object holding the record (not owned)
};

// The record behind the object at index; null for anything else (a plain object,
// a number, a class's prototype object).
Record* GetRecord(duk_context* ctx, duk_idx_t index);

template <class T>
T* GetRecordAs(duk_context* ctx, duk_idx_t index) {
    Record* record = GetRecord(ctx, index);
    return record && &record->Type() == &T::kType ? static_cast<T*>(record) : nullptr;
}

// "argument N is not a(n) CLASS record".
[[noreturn]] void ThrowNotARecord(duk_context* ctx, duk_idx_t index, const RecordType& type);

// The record of kind T at index, or a TypeError naming the expected class. Take it
// after converting the call's other arguments: a conversion runs script code.
template <class T>
T& RequireRecord(duk_context* ctx, duk_idx_t index) {
    if (T* record = GetRecordAs<T>(ctx, index)) return *record;
    ThrowNotARecord(ctx, index, T::kType);
}

// Attaches a new record to the object at index (the constructor's `this`).
void AttachRecord(duk_context* ctx, duk_idx_t index, std::unique_ptr<Record> record);

struct RecordAccessor {
    const char* name;
    duk_c_function getter;
    duk_c_function setter;  // null: writes are ignored without an error
};

struct RecordClass {
    const char* name;          // the global constructor's name
    const RecordType* type;    // classes of one native structure share a type
    duk_c_function constructor;  // called with `new` only (checked here)
    const RecordAccessor* accessors;
    size_t accessorCount;
};

// Registers a record class as a global constructor whose prototype carries the accessors.
void RegisterRecordClass(duk_context* ctx, const RecordClass& recordClass);

// Getter bodies receive the record of `this`; reads on objects without such a record
// give undefined.
template <class T, duk_ret_t (*Body)(duk_context*, T&)>
duk_ret_t RecordMethod(duk_context* ctx) {
    duk_push_this(ctx);
    T* record = GetRecordAs<T>(ctx, -1);
    duk_pop(ctx);
    return record ? Body(ctx, *record) : 0;
}

// Setters receive the value already converted: the conversion (valueOf, toString) runs
// script code, so it happens before the record of `this` is looked up. Writes to objects
// without such a record are ignored.
template <class T, class V, V (*Convert)(duk_context*, duk_idx_t), void (*Store)(T&, V)>
duk_ret_t RecordSetter(duk_context* ctx) {
    V value = Convert(ctx, 0);
    duk_push_this(ctx);
    T* record = GetRecordAs<T>(ctx, -1);
    duk_pop(ctx);
    if (record) Store(*record, std::move(value));
    return 0;
}

// ---- protected calls ---------------------------------------------------------------
// Calls the function below `argCount` arguments on the stack in protected mode and
// leaves one value (result or error) in their place. For calls into scripts from
// Windows callbacks: the error is kept, never thrown through Windows frames.
bool TryCall(duk_context* ctx, duk_idx_t argCount);

// ---- the running script --------------------------------------------------------------
// The origin name of the innermost running script function (the file it was compiled
// under), UTF-8; empty when no script function is on the call stack.
std::string CurrentScriptOrigin(duk_context* ctx);

}  // namespace engine
