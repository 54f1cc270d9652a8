// The POINT class and the prototype shared by the points natives make.
#include "natives/PointRecord.h"

#include <memory>

namespace natives {

const engine::RecordType PointRecord::kType{"POINT"};

namespace {

// Global stash key of the prototype of native-made points.
constexpr char kNativePointPrototype[] = DUK_HIDDEN_SYMBOL("nativePointPrototype");

duk_ret_t Construct(duk_context* ctx) {
    // A plain call has no new object to carry the record, so it throws instead of returning one.
    if (!duk_is_constructor_call(ctx)) engine::ThrowTypeError(ctx, "POINT needs new");
    duk_push_this(ctx);
    engine::AttachRecord(ctx, -1, std::make_unique<PointRecord>());
    return 0;
}

template <int32_t PointRecord::*Field>
duk_ret_t GetField(duk_context* ctx, PointRecord& point) {
    // The cast keeps all 32 bits, and duk_push_uint then gives them as an unsigned number.
    duk_push_uint(ctx, static_cast<uint32_t>(point.*Field));
    return 1;
}

template <int32_t PointRecord::*Field>
void StoreField(PointRecord& point, int32_t value) {
    // The setter has already converted the value with engine::ToInt32, so writing 4294967286 back
    // stores -10.
    point.*Field = value;
}

template <int32_t PointRecord::*Field>
constexpr engine::RecordAccessor Coordinate(const char* name) {
    // One getter and setter per member pointer, so x and y differ only in the field they name.
    return {name, engine::RecordMethod<PointRecord, GetField<Field>>,
            engine::RecordSetter<PointRecord, int32_t, engine::ToInt32, StoreField<Field>>};
}

const engine::RecordAccessor kAccessors[] = {
    Coordinate<&PointRecord::x>("x"),
    Coordinate<&PointRecord::y>("y"),
};

// [ ... ] -> [ ... prototype ]: a plain object with the accessors of POINT.
void PushAccessorPrototype(duk_context* ctx) {
    // These points get their prototype from here, not from the POINT class, so instanceof POINT is
    // false for them.
    duk_push_object(ctx);
    for (const engine::RecordAccessor& accessor : kAccessors) {
        duk_push_string(ctx, accessor.name);
        duk_push_c_function(ctx, accessor.getter, 0);
        duk_push_c_function(ctx, accessor.setter, 1);
        // The stack is [ prototype name getter setter ], so -4 is the prototype; duk_def_prop pops
        // name, getter and setter and leaves the prototype on top.
        duk_def_prop(ctx, -4, DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER | DUK_DEFPROP_SET_ENUMERABLE);
    }
}

}  // namespace

void RegisterPointClass(duk_context* ctx) {
    engine::RegisterRecordClass(ctx, {"POINT", &PointRecord::kType, Construct, kAccessors, std::size(kAccessors)});
    // The prototype is built once here and kept in the stash, so PushNativePoint reads it only
    // after this registration has run.
    duk_push_global_stash(ctx);                                  // [ stash ]
    PushAccessorPrototype(ctx);                                  // [ stash prototype ]
    duk_put_prop_string(ctx, -2, kNativePointPrototype);         // [ stash ]
    duk_pop(ctx);
}

PointRecord& PushNativePoint(duk_context* ctx) {
    duk_push_object(ctx);                                        // [ point ]
    duk_push_global_stash(ctx);                                  // [ point stash ]
    duk_get_prop_string(ctx, -1, kNativePointPrototype);         // [ point stash prototype ]
    duk_set_prototype(ctx, -3);                                  // [ point stash ]
    duk_pop(ctx);                                                // [ point ]
    auto record = std::make_unique<PointRecord>();
    // The reference points at the heap record, which moving the unique_ptr into AttachRecord does
    // not relocate.
    PointRecord& point = *record;
    engine::AttachRecord(ctx, -1, std::move(record));
    return point;
}

}  // namespace natives
