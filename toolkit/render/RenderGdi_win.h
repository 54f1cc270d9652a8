// Move-only owners for the GDI objects and DC states the renderer uses.
#pragma once

#include <windows.h>

#include "base/ScopedHandle_win.h"

namespace DuiLib {

// Bitmaps, fonts, pens, brushes and regions, which DeleteObject releases.
struct GdiObjectTraits {
    using Handle = HGDIOBJ;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle handle) noexcept { DeleteObject(handle); }
};
using ScopedGdiObject = base::ScopedHandle<GdiObjectTraits>;

// Memory DCs from CreateCompatibleDC, which DeleteDC releases.
struct MemoryDcTraits {
    using Handle = HDC;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle handle) noexcept { DeleteDC(handle); }
};
using ScopedMemoryDc = base::ScopedHandle<MemoryDcTraits>;

// Selects an object into a DC and puts the previous one back when it ends.
class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) noexcept : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;
    ~ScopedSelect() {
        if (previous_) SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Saves the whole DC state (clip region, colours, modes) and restores it when it ends.
class ScopedDcState {
public:
    explicit ScopedDcState(HDC dc) noexcept : dc_(dc), saved_(SaveDC(dc)) {}
    ScopedDcState(const ScopedDcState&) = delete;
    ScopedDcState& operator=(const ScopedDcState&) = delete;
    ~ScopedDcState() {
        if (saved_) RestoreDC(dc_, saved_);
    }

private:
    HDC dc_;
    int saved_;
};

}  // namespace DuiLib
