// The window messages whose wParam or lParam is a pointer to a structure or buffer. A
// script holds numbers, not memory: a number sent there makes the receiver read or
// write at that address, which crashes it (or this process, for its own windows).
#pragma once
#include <windows.h>

namespace natives {

enum class Pointer {
    None,      // the parameter is a value
    Optional,  // a pointer that may be 0 (none)
    Required,  // a pointer that must not be 0 either
};

struct PointerParameters {
    Pointer wParam = Pointer::None;
    Pointer lParam = Pointer::None;
};

// Where `message` takes pointers; both None for messages not known to carry any (also
// for every message from WM_USER on, whose meaning depends on the window class).
PointerParameters PointerParametersOf(UINT message);

// True when `value` cannot be sent as a parameter of that kind.
inline bool RefusesNumber(Pointer kind, LPARAM value) {
    return kind == Pointer::Required || (kind == Pointer::Optional && value != 0);
}

}  // namespace natives
