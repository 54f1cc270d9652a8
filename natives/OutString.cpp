// OutString and OutObject: two classes over one native structure.
#include "natives/OutString.h"

namespace natives {

// Both script classes share this one record type, so the constructor name decides only which class
// an object belongs to, not what it holds.
const engine::RecordType OutStringData::kType{"OutString"};

namespace {

duk_ret_t Construct(duk_context* ctx) {
    // Without new there is no fresh object to attach the record to, so a plain call throws a
    // TypeError.
    if (!duk_is_constructor_call(ctx)) engine::ThrowTypeError(ctx, "OutString and OutObject need new");
    auto record = std::make_unique<OutStringData>();
    // Only a call with exactly one argument sets value: with no arguments, or with two or more, it
    // stays -1.
    if (duk_get_top(ctx) == 1) record->value = engine::ToInt32(ctx, 0);
    duk_push_this(ctx);
    engine::AttachRecord(ctx, -1, std::move(record));
    return 0;
}

duk_ret_t GetValue(duk_context* ctx, OutStringData& record) {
    engine::PushUtf8(ctx, std::string_view(record.text.c_str()));  // up to the first zero byte
    return 1;
}

const engine::RecordAccessor kAccessors[] = {
    {"Value", engine::RecordMethod<OutStringData, GetValue>, nullptr},
};

}  // namespace

void RegisterOutStringClasses(duk_context* ctx) {
    // Both names get the same record type, constructor and accessors, so an OutObject holds an
    // OutStringData exactly as an OutString does.
    for (const char* name : {"OutString", "OutObject"})
        engine::RegisterRecordClass(ctx, {name, &OutStringData::kType, Construct, kAccessors, std::size(kAccessors)});
}

}  // namespace natives
