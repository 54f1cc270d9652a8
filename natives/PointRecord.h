// The POINT record: a screen point with two signed 32-bit fields that scripts read
// as unsigned numbers (a coordinate of -10 reads as 4294967286) and write with the
// 32-bit integer conversion, so that the 32 bits survive a round trip.
#pragma once
#include <cstdint>

#include "engine/Binding.h"

namespace natives {

struct PointRecord : engine::Record {
    static const engine::RecordType kType;
    PointRecord() : Record(kType) {}

    int32_t x = 0;
    int32_t y = 0;
};

// Registers the global class POINT and the prototype of the points that natives
// make themselves (GetCursorPos): same accessors, but not instances of POINT.
void RegisterPointClass(duk_context* ctx);

// [ ... ] -> [ ... point ]: a new point object that is not an instance of POINT.
PointRecord& PushNativePoint(duk_context* ctx);

}  // namespace natives
