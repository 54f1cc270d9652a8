// The paint manager's state, shared by its source files (UIManager*.cpp) and nobody else.
// Everything here belongs to the window's thread.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/core/UIContainerInterface.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/render/ImageInfo_win.h"
#include "toolkit/render/RenderGdi_win.h"
#include "toolkit/render/RenderSurface_win.h"

namespace DuiLib {

struct CPaintManagerUI::Impl {
    struct FontEntry {
        explicit FontEntry(ScopedGdiObject owned) : font(std::move(owned)) {}
        TFontInfo info;
        ScopedGdiObject font;  // owns info.hFont
    };
    struct Timer {
        CControlUI* control = nullptr;
        UINT id = 0;            // the control's own number
        UINT_PTR windowId = 0;  // the number of the window timer
    };

    explicit Impl(CPaintManagerUI& owner) : self(owner) {}

    // ---- painting (UIManagerPaint.cpp) ----
    void LayoutIfNeeded(const RECT& client);
    bool OnPaint();
    void PaintTree(HDC dc, const RECT& paint);
    // ---- input (UIManagerInput.cpp) ----
    bool Dispatch(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes);
    void SendEvent(CControlUI* control, int type, WPARAM wParam = 0, LPARAM lParam = 0, wchar_t key = 0);
    bool OnMouseMove(POINT pt);
    void OnMouseLeave();
    bool OnMouseHover(POINT pt);
    bool OnButtonDown(POINT pt, int type);
    bool OnButtonUp(POINT pt);
    bool OnContextMenu(WPARAM wParam, LPARAM lParam);
    bool OnMouseWheel(WPARAM wParam, LPARAM lParam);
    bool OnSetCursor(LPARAM lParam);
    bool OnTimer(UINT_PTR windowId);
    void OnKey(int type, WPARAM wParam, LPARAM lParam);
    void ShowToolTip(CControlUI* control);
    void RunDelayedCleanup();
    // The window is gone (its last message) while the tree may live on: nothing is
    // painted, timed or routed to it any more, and a later window at the same handle
    // is not taken for it.
    void ForgetWindow();
    // ---- focus (UIManagerFocus.cpp) ----
    std::vector<CControlUI*> TabStops() const;
    CControlUI* ShortcutTarget(wchar_t ch) const;

    static std::unique_ptr<FontEntry> MakeFont(HDC dc, LPCTSTR face, int size, bool bold, bool underline,
                                                      bool italic);

    CPaintManagerUI& self;
    HWND hwnd = nullptr;
    ResourceLocation location;
    ScopedMemoryDc measureDc{::CreateCompatibleDC(nullptr)};  // GetPaintDC: a screen-compatible DC for measuring text
    std::unique_ptr<CRenderSurface> backBuffer;
    HWND tooltip = nullptr;  // owned; destroyed with the manager

    CControlUI* root = nullptr;   // owned
    CControlUI* focus = nullptr;
    CControlUI* hover = nullptr;  // the control under the mouse
    CControlUI* click = nullptr;  // the control a button went down on, until it goes up
    std::vector<CControlUI*> delayedCleanup;  // owned; deleted after the current message
    int messageDepth = 0;                     // nesting of MessageHandler calls

    bool needUpdate = false;
    bool firstLayout = true;   // "windowinit" not yet sent
    bool focusNeeded = false;
    bool mouseTracking = false;
    bool captured = false;
    POINT lastMouse{-1, -1};

    SIZE initSize{};
    RECT sizeBox{};
    RECT caption{};
    SIZE roundCorner{};
    SIZE minInfo{};
    SIZE maxInfo{};
    bool showUpdateRect = false;
    BYTE opacity = 255;
    bool backgroundTransparent = false;

    std::map<int, std::unique_ptr<FontEntry>> fonts;
    std::unique_ptr<FontEntry> defaultFont;  // created on first use
    std::map<std::wstring, std::unique_ptr<TImageInfo>> images;  // by name, resource type and mask
    std::map<std::wstring, const TImageInfo*> imagesByName;        // the first image loaded under each name
    std::map<std::wstring, std::wstring> defaultAttributes;
    uint32_t disabledColor = 0xFFA7A6AA;
    uint32_t fontColor = 0xFF000000;
    uint32_t linkFontColor = 0xFF0000FF;
    uint32_t linkHoverFontColor = 0xFFD3215F;
    uint32_t selectedBkColor = 0xFFBAE4FF;

    std::vector<INotifyUI*> notifiers;
    std::vector<IMessageFilterUI*> preFilters;
    std::vector<IMessageFilterUI*> filters;
    std::map<std::wstring, std::vector<CControlUI*>> optionGroups;
    std::vector<Timer> timers;
    UINT_PTR nextTimerId = 1;
};

// True when `control` is `ancestor` or inside its subtree.
bool IsInSubtree(const CControlUI* control, const CControlUI* ancestor);

// Calls `visit` for `control` and each control below it, parents before children, in
// child order; stops when `visit` returns true and returns that control. A list counts
// only its rows as its items, so its header (its leading part) is visited first, as it is
// laid out.
template <class Visit>
CControlUI* VisitTree(CControlUI* control, Visit&& visit) {
    if (!control) return nullptr;
    if (visit(control)) return control;
    if (auto* led = static_cast<ILeadingPartUI*>(control->GetInterface(kLeadingPartInterface))) {
        if (CControlUI* found = VisitTree(led->GetLeadingPart(), visit)) return found;
    }
    auto* container = static_cast<IContainerUI*>(control->GetInterface(L"IContainer"));
    if (!container) return nullptr;
    for (int i = 0; i < container->GetCount(); ++i) {
        if (CControlUI* found = VisitTree(container->GetItemAt(i), visit)) return found;
    }
    return nullptr;
}

// The modifier and button state of the moment as MK_ flags (MK_ALT for Alt).
WORD CurrentKeyState();
inline constexpr WORD kKeyStateAlt = 0x20;

}  // namespace DuiLib
