// The three record classes of CreateProcess and the accessor kinds they share.
#include "natives/ProcessRecords.h"

#include <memory>

namespace natives {

// These strings also name the global constructors, because ClassOf registers each class under
// T::kType.className.
const engine::RecordType ProcessInformationRecord::kType{"PROCESS_INFORMATION"};
const engine::RecordType StartupInfoRecord::kType{"STARTUPINFO"};
const engine::RecordType SecurityAttributesRecord::kType{"SECURITY_ATTRIBUTES"};

namespace {

// MemberTraits splits a member pointer type F T::* into record T and field F, so each accessor
// needs only the member pointer. For &PI::hProcess, RecordOf is ProcessInformationRecord.
template <class Member>
struct MemberTraits;
template <class T, class F>
struct MemberTraits<F T::*> {
    using Record = T;
    using Field = F;
};
template <auto Field>
using RecordOf = typename MemberTraits<decltype(Field)>::Record;
template <auto Field>
using FieldOf = typename MemberTraits<decltype(Field)>::Field;

// number: reads zero-extended; a write keeps the low bits of the value's 32-bit
// conversion (65537 and true both store 1 in a 16-bit field).
template <auto Field>
duk_ret_t GetNumber(duk_context* ctx, RecordOf<Field>& record) {
    // A field narrower than 32 bits is widened without sign before the push, so it never reads
    // negative.
    duk_push_uint(ctx, record.*Field);
    return 1;
}

template <auto Field>
void StoreNumber(RecordOf<Field>& record, uint32_t value) {
    record.*Field = static_cast<FieldOf<Field>>(value);
}

// text: a write replaces the record's own copy; a field never written reads empty.
template <auto Field>
duk_ret_t GetText(duk_context* ctx, RecordOf<Field>& record) {
    // A field that was never written and one written with "" both read as empty here. TextOrNull
    // still tells them apart, passing null for the first when CreateProcess builds STARTUPINFOW.
    const std::optional<std::wstring>& text = record.*Field;
    engine::PushWide(ctx, text ? std::wstring_view(*text) : std::wstring_view());
    return 1;
}

template <auto Field>
void StoreText(RecordOf<Field>& record, std::wstring value) {
    // The converted text is moved into the record. The record owns it, so CreateProcess can point
    // the Windows structure at it.
    record.*Field = std::move(value);
}

// boolean: reads true for any value but 0; a write stores 1 or 0 by JavaScript truth.
template <auto Field>
duk_ret_t GetBoolean(duk_context* ctx, RecordOf<Field>& record) {
    duk_push_boolean(ctx, record.*Field != 0);
    return 1;
}

// This wraps duk_to_boolean in the converter shape RecordSetter takes, so a write follows
// JavaScript truth: 0 and "" are false, "0" is true.
bool ToTruth(duk_context* ctx, duk_idx_t index) { return duk_to_boolean(ctx, index) != 0; }

template <auto Field>
void StoreBoolean(RecordOf<Field>& record, bool value) {
    record.*Field = value ? 1 : 0;
}

template <auto Field>
constexpr engine::RecordAccessor Number(const char* name) {
    using R = RecordOf<Field>;
    // The setter converts to uint32_t first; StoreNumber then narrows the result to the field's
    // own type.
    return {name, engine::RecordMethod<R, GetNumber<Field>>,
            engine::RecordSetter<R, uint32_t, engine::ToUint32, StoreNumber<Field>>};
}

template <auto Field>
constexpr engine::RecordAccessor Text(const char* name) {
    using R = RecordOf<Field>;
    return {name, engine::RecordMethod<R, GetText<Field>>,
            engine::RecordSetter<R, std::wstring, engine::ToWide, StoreText<Field>>};
}

template <auto Field>
constexpr engine::RecordAccessor Boolean(const char* name) {
    using R = RecordOf<Field>;
    return {name, engine::RecordMethod<R, GetBoolean<Field>>,
            engine::RecordSetter<R, bool, ToTruth, StoreBoolean<Field>>};
}

template <class T>
duk_ret_t Construct(duk_context* ctx) {
    // The message names the class, for example "STARTUPINFO needs new".
    if (!duk_is_constructor_call(ctx)) engine::ThrowTypeError(ctx, std::string(T::kType.className) + " needs new");
    duk_push_this(ctx);  // [ ... this ]
    engine::AttachRecord(ctx, -1, std::make_unique<T>());
    return 0;
}

using PI = ProcessInformationRecord;
using SI = StartupInfoRecord;
using SA = SecurityAttributesRecord;

const engine::RecordAccessor kProcessInformationAccessors[] = {
    Number<&PI::hProcess>("hProcess"),
    Number<&PI::hThread>("hThread"),
    Number<&PI::dwProcessId>("dwProcessId"),
    Number<&PI::dwThreadId>("dwThreadId"),
};

const engine::RecordAccessor kStartupInfoAccessors[] = {
    Number<&SI::cb>("cb"),
    Text<&SI::desktop>("lpDesktop"),
    Text<&SI::title>("lpTitle"),
    Number<&SI::dwX>("dwX"),
    Number<&SI::dwY>("dwY"),
    Number<&SI::dwXSize>("dwXSize"),
    Number<&SI::dwYSize>("dwYSize"),
    Number<&SI::dwXCountChars>("dwXCountChars"),
    Number<&SI::dwFillAttribute>("dwFillAttribute"),
    Number<&SI::dwFlags>("dwFlags"),
    Number<&SI::wShowWindow>("wShowWindow"),
    Number<&SI::cbReserved2>("cbReserved2"),
    Number<&SI::lpReserved2>("lpReserved2"),
    Number<&SI::hStdInput>("hStdInput"),
    Number<&SI::hStdOutput>("hStdOutput"),
    Number<&SI::hStdError>("hStdError"),
};

// ToSecurityAttributes reads only bInheritHandle. nLength and lpSecurityDescriptor are kept as
// numbers and never reach Windows.
const engine::RecordAccessor kSecurityAttributesAccessors[] = {
    Number<&SA::nLength>("nLength"),
    Number<&SA::lpSecurityDescriptor>("lpSecurityDescriptor"),
    Boolean<&SA::bInheritHandle>("bInheritHandle"),
};

template <class T, size_t N>
engine::RecordClass ClassOf(const engine::RecordAccessor (&accessors)[N]) {
    // N is deduced from the array reference, so the accessor count always matches the table.
    return {T::kType.className, &T::kType, Construct<T>, accessors, N};
}

}  // namespace

void RegisterProcessRecordClasses(duk_context* ctx) {
    engine::RegisterRecordClass(ctx, ClassOf<ProcessInformationRecord>(kProcessInformationAccessors));
    engine::RegisterRecordClass(ctx, ClassOf<StartupInfoRecord>(kStartupInfoAccessors));
    engine::RegisterRecordClass(ctx, ClassOf<SecurityAttributesRecord>(kSecurityAttributesAccessors));
}

}  // namespace natives
