// Values of evaluation answers as text.
#include "engine/DebugValueText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "base/Utf.h"

namespace engine {
namespace {

// The engine's class numbers, in order from 0; objects of a class beyond the table show
// as plain objects.
constexpr const char* kClassNames[] = {
    "Object",  "Object",      "Array",      "Function",          "Arguments",  "Boolean",     "Date",
    "Error",   "JSON",        "Math",       "Number",            "RegExp",     "String",      "global",
    "Symbol",  "ObjEnv",      "DecEnv",     "Pointer",           "Thread",     "ArrayBuffer", "DataView",
    "Int8Array", "Uint8Array", "Uint8ClampedArray", "Int16Array", "Uint16Array", "Int32Array", "Uint32Array",
    "Float32Array", "Float64Array",
};

std::string ObjectText(int objectClass) {
    const bool known = objectClass >= 0 && objectClass < static_cast<int>(std::size(kClassNames));
    return std::string("#<") + kClassNames[known ? objectClass : 0] + ">";
}

// A raw pointer as the engine prints one: "null" for none, otherwise its hex digits.
std::string PointerText(const std::string& bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    bool nonZero = false;
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        nonZero = nonZero || b != 0;
        text += kHex[b >> 4];
        text += kHex[b & 0xF];
    }
    return nonZero ? text : "null";
}

}  // namespace

std::string NumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (value == 0) return "0";
    const std::string sign = value < 0 ? "-" : "";
    if (std::isinf(value)) return sign + "Infinity";
    // Shortest digits d.ddd and the power of ten of the first one.
    char buffer[64];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string scientific(buffer, written.ptr);
    const size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + (e > 1 ? scientific.substr(2, e - 2) : "");
    const int k = static_cast<int>(digits.size());
    const int n = std::atoi(scientific.c_str() + e + 1) + 1;  // the decimal point sits after n digits
    if (k <= n && n <= 21) return sign + digits + std::string(n - k, '0');
    if (0 < n && n <= 21) return sign + digits.substr(0, n) + "." + digits.substr(n);
    if (-6 < n && n <= 0) return sign + "0." + std::string(-n, '0') + digits;
    const std::string exponent = std::string(n - 1 < 0 ? "-" : "+") + std::to_string(std::abs(n - 1));
    const std::string mantissa = k == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1);
    return sign + mantissa + "e" + exponent;
}

std::string DvalueText(const Dvalue& value) {
    switch (value.type) {
        case DvalueType::Int: return std::to_string(value.integer);
        case DvalueType::Number: return NumberText(value.number);
        case DvalueType::String: return base::Cesu8ToUtf8(value.bytes);
        case DvalueType::Null: return "null";
        case DvalueType::True: return "true";
        case DvalueType::False: return "false";
        case DvalueType::Object: return ObjectText(value.objectClass);
        case DvalueType::LightFunc: return "#<Function>";
        case DvalueType::Buffer: return "#<Uint8Array>";  // plain buffers act as Uint8Array objects
        case DvalueType::Pointer:
        case DvalueType::HeapPtr: return PointerText(value.bytes);
        case DvalueType::Unused:
        case DvalueType::Undefined: break;
    }
    return "undefined";
}

}  // namespace engine
