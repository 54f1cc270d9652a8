// Array.prototype.sort as a stable merge sort, with the language's rules for what is
// sorted: the values present are compared (by the comparison function, or as strings),
// undefined values follow them, and holes end the array.
#include "engine/StableSort.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "duktape.h"

namespace engine {
namespace {

// Compares two of the values collected in the array at `values`: by the script's
// function (at `compare`), or as strings when there is none.
class SortOrder {
public:
    SortOrder(duk_context* ctx, duk_idx_t values, duk_idx_t compare, std::vector<std::string> texts)
        : ctx_(ctx), values_(values), compare_(compare), texts_(std::move(texts)) {}

    // True when `right` goes before `left`: only then does a merge take from the right,
    // which keeps equal values in the order they came.
    bool Before(uint32_t right, uint32_t left) {
        if (compare_ < 0) return texts_[right] < texts_[left];
        duk_dup(ctx_, compare_);
        duk_push_undefined(ctx_);
        duk_get_prop_index(ctx_, values_, right);
        duk_get_prop_index(ctx_, values_, left);
        duk_call_method(ctx_, 2);  // [ ... result ]
        const double order = duk_to_number(ctx_, -1);
        duk_pop(ctx_);
        return order < 0;  // NaN counts as equal
    }

private:
    duk_context* ctx_;
    duk_idx_t values_;
    duk_idx_t compare_;  // negative: compare as strings
    std::vector<std::string> texts_;
};

// Bottom-up merge sort of `order` (indexes into the collected values). Whatever the
// script's function answers, every index stays in range and appears once.
void MergeSort(std::vector<uint32_t>& order, SortOrder& sortOrder) {
    std::vector<uint32_t> merged(order.size());
    for (size_t width = 1; width < order.size(); width *= 2) {
        for (size_t start = 0; start < order.size(); start += 2 * width) {
            const size_t middle = std::min(start + width, order.size());
            const size_t end = std::min(start + 2 * width, order.size());
            size_t left = start, right = middle, out = start;
            while (left < middle && right < end)
                merged[out++] = sortOrder.Before(order[right], order[left]) ? order[right++] : order[left++];
            while (left < middle) merged[out++] = order[left++];
            while (right < end) merged[out++] = order[right++];
        }
        order.swap(merged);
    }
}

// [ this compare ] -> [ this ]
duk_ret_t NativeSort(duk_context* ctx) {
    const bool byFunction = !duk_is_undefined(ctx, 0);
    if (byFunction && !duk_is_callable(ctx, 0)) return duk_type_error(ctx, "the comparison of sort is not a function");
    duk_push_this(ctx);
    const duk_idx_t object = duk_get_top_index(ctx);
    duk_to_object(ctx, object);
    duk_get_prop_string(ctx, object, "length");
    const uint32_t length = duk_to_uint32(ctx, -1);
    duk_pop(ctx);
    const duk_idx_t values = duk_push_array(ctx);
    uint32_t count = 0, undefinedCount = 0;
    for (uint32_t k = 0; k < length; ++k) {
        if (!duk_has_prop_index(ctx, object, k)) continue;
        duk_get_prop_index(ctx, object, k);
        if (duk_is_undefined(ctx, -1)) {
            duk_pop(ctx);
            ++undefinedCount;
            continue;
        }
        duk_put_prop_index(ctx, values, count++);
    }
    std::vector<std::string> texts;
    if (!byFunction) {
        texts.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            duk_get_prop_index(ctx, values, i);
            duk_size_t size = 0;
            const char* text = duk_to_lstring(ctx, -1, &size);
            texts.emplace_back(text, size);
            duk_pop(ctx);
        }
    }
    std::vector<uint32_t> order(count);
    for (uint32_t i = 0; i < count; ++i) order[i] = i;
    SortOrder sortOrder(ctx, values, byFunction ? 0 : -1, std::move(texts));
    MergeSort(order, sortOrder);
    for (uint32_t i = 0; i < count; ++i) {
        duk_get_prop_index(ctx, values, order[i]);
        duk_put_prop_index(ctx, object, i);
    }
    for (uint32_t i = count; i < count + undefinedCount; ++i) {
        duk_push_undefined(ctx);
        duk_put_prop_index(ctx, object, i);
    }
    for (uint32_t i = count + undefinedCount; i < length; ++i) duk_del_prop_index(ctx, object, i);
    duk_pop(ctx);  // [ compare object values ] -> [ compare object ]
    return 1;
}

}  // namespace

void InstallStableSort(duk_context* ctx) {
    duk_get_global_string(ctx, "Array");
    duk_get_prop_string(ctx, -1, "prototype");  // [ Array prototype ]
    duk_push_string(ctx, "sort");
    duk_push_c_function(ctx, NativeSort, 1);
    duk_push_string(ctx, "name");
    duk_push_string(ctx, "sort");
    duk_def_prop(ctx, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_CONFIGURABLE);  // [ Array prototype "sort" fn ]
    duk_def_prop(ctx, -3,
                 DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE |
                     DUK_DEFPROP_CLEAR_ENUMERABLE);
    duk_pop_2(ctx);
}

}  // namespace engine
