// The text an evaluation answer shows for a value the engine's debugger sent: the value
// converted to a string for primitives (as the script's String() would), "#<Class>" for
// objects. Portable.
#pragma once
#include <string>

#include "engine/DvalueCodec.h"

namespace engine {

std::string DvalueText(const Dvalue& value);

// A number as the script language writes it: shortest round-trip digits, exponent
// form below 1e-6 and from 1e21, "NaN", "Infinity", and "0" for both zeros.
std::string NumberText(double value);

}  // namespace engine
