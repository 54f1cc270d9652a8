// CPaintManagerUI: construction, the window's settings, the control tree, fonts,
// images, default attributes, notifiers, filters, option groups and timers.
#include "toolkit/core/UIManager.h"

#include <algorithm>

#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/UIManagerImpl.h"
#include "toolkit/core/UIManagerRegistry.h"
#include "toolkit/core/ValueSyntax.h"
#include "toolkit/render/RenderEngine_win.h"
#include "toolkit/resources/LayoutSource.h"
#include "toolkit/resources/LayoutSourceResource_win.h"

namespace DuiLib {
namespace {

// The setter is a template argument, so each instantiation is a plain two-argument function that
// fits a row of the attribute table. Captureless lambdas in the table fit the same slot.
template <void (CPaintManagerUI::*Set)(int, int)>
void SetSizeValue(CPaintManagerUI& manager, const wchar_t* value) {
    const SIZE size = ParseSizeValue(value);
    (manager.*Set)(size.cx, size.cy);
}

// The parsed rectangle is held in a local because the rectangle setters take a non-const
// reference.
template <void (CPaintManagerUI::*Set)(RECT&)>
void SetRectValue(CPaintManagerUI& manager, const wchar_t* value) {
    RECT rect = ParseRectValue(value);
    (manager.*Set)(rect);
}

template <void (CPaintManagerUI::*Set)(uint32_t)>
void SetColourValue(CPaintManagerUI& manager, const wchar_t* value) {
    (manager.*Set)(ParseColour(value));
}

// The "Window" root's attributes; a name not in the table changes nothing.
const TAttributeRow<CPaintManagerUI> kWindowAttributes[] = {
    {L"size", SetSizeValue<&CPaintManagerUI::SetInitSize>, L"initial size"},
    {L"sizebox", SetRectValue<&CPaintManagerUI::SetSizeBox>, L"resizing borders"},
    {L"caption", SetRectValue<&CPaintManagerUI::SetCaptionRect>, L"caption band"},
    {L"roundcorner", SetSizeValue<&CPaintManagerUI::SetRoundCorner>, L"rounded corners"},
    {L"mininfo", SetSizeValue<&CPaintManagerUI::SetMinInfo>, L"smallest size"},
    {L"maxinfo", SetSizeValue<&CPaintManagerUI::SetMaxInfo>, L"largest size"},
    {L"showdirty", [](CPaintManagerUI& m, const wchar_t* v) { m.SetShowUpdateRect(ParseBool(v)); },
     L"outline repainted regions"},
    {L"alpha", [](CPaintManagerUI& m, const wchar_t* v) { m.SetTransparent(ParseInt(v)); }, L"opacity"},
    {L"bktrans", [](CPaintManagerUI& m, const wchar_t* v) { m.SetBackgroundTransparent(ParseBool(v)); },
     L"background transparency"},
    {L"disabledfontcolor", SetColourValue<&CPaintManagerUI::SetDefaultDisabledColor>,
     L"text colour of disabled controls"},
    {L"defaultfontcolor", SetColourValue<&CPaintManagerUI::SetDefaultFontColor>, L"default text colour"},
    {L"linkfontcolor", SetColourValue<&CPaintManagerUI::SetDefaultLinkFontColor>, L"link colour"},
    {L"linkhoverfontcolor", SetColourValue<&CPaintManagerUI::SetDefaultLinkHoverFontColor>,
     L"colour of a link under the mouse"},
    {L"selectedcolor", SetColourValue<&CPaintManagerUI::SetDefaultSelectedBkColor>,
     L"background of selected formatted text"},
};

}  // namespace

// Walks the parent chain upward from `control`, so a control counts as inside its own subtree. A
// null `control` yields false. ReapObjects relies on this to drop references to the removed
// control and to anything under it.
bool IsInSubtree(const CControlUI* control, const CControlUI* ancestor) {
    for (; control; control = control->GetParent()) {
        if (control == ancestor) return true;
    }
    return false;
}

CPaintManagerUI::CPaintManagerUI() : impl_(std::make_unique<Impl>(*this)) {}

// The manager is unregistered before anything is torn down, so the thread's manager list no longer
// reaches a half-destroyed manager. Timers go next, while the window handle may still be valid for
// KillTimer.
CPaintManagerUI::~CPaintManagerUI() {
    ThreadManagers::Remove(this);
    RemoveAllTimers();
    // Controls reap themselves into this manager while they are deleted: the state they
    // touch must still be there.
    std::vector<CControlUI*> pending;
    // The queue is swapped into a local first. Controls being deleted may reap or queue into this
    // manager, and pushing onto a vector under iteration would invalidate the loop.
    pending.swap(impl_->delayedCleanup);
    for (CControlUI* control : pending) delete control;
    // The root is deleted only after the queued controls, while the manager state they touch is
    // still intact.
    delete impl_->root;
    impl_->root = nullptr;
    // A tooltip is still here only if the window outlived ForgetWindow. ForgetWindow nulls it once
    // the owner window, and so the tooltip, is gone.
    if (impl_->tooltip) ::DestroyWindow(impl_->tooltip);
}

// ---- the window ----------------------------------------------------------------

void CPaintManagerUI::Init(HWND hWnd, const ResourceLocation& location) {
    // Registration with the thread's managers is what lets the static TranslateMessage find this
    // manager.
    impl_->hwnd = hWnd;
    impl_->location = location;
    ThreadManagers::Add(this);
}

void CPaintManagerUI::Impl::ForgetWindow() {
    // Called once the window is going away: its timers are killed and the capture and tooltip
    // state are reset, so nothing later addresses a dead handle.
    self.RemoveAllTimers();
    ThreadManagers::Remove(&self);
    captured = false;
    tooltip = nullptr;  // an owned window: gone with its owner
    hwnd = nullptr;
}

HWND CPaintManagerUI::GetPaintWindow() const { return impl_->hwnd; }
HWND CPaintManagerUI::GetTooltipWindow() const { return impl_->tooltip; }
const ResourceLocation& CPaintManagerUI::GetResourceLocation() const { return impl_->location; }
POINT CPaintManagerUI::GetMousePos() const { return impl_->lastMouse; }

SIZE CPaintManagerUI::GetClientSize() const {
    RECT rc{};
    // Without a window the rectangle stays zeroed and the size is 0 by 0.
    if (impl_->hwnd) ::GetClientRect(impl_->hwnd, &rc);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

SIZE CPaintManagerUI::GetInitSize() const { return impl_->initSize; }
void CPaintManagerUI::SetInitSize(int cx, int cy) {
    impl_->initSize = SIZE{cx, cy};
    // The window is resized only before a root is attached, that is while a layout's "size"
    // attribute is applied. Later calls only record the value. SWP_NOMOVE keeps the window's
    // position.
    if (impl_->hwnd && !impl_->root) {
        ::SetWindowPos(impl_->hwnd, nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    }
}
RECT& CPaintManagerUI::GetSizeBox() { return impl_->sizeBox; }
void CPaintManagerUI::SetSizeBox(RECT& rcSizeBox) { impl_->sizeBox = rcSizeBox; }
RECT& CPaintManagerUI::GetCaptionRect() { return impl_->caption; }
void CPaintManagerUI::SetCaptionRect(RECT& rcCaption) { impl_->caption = rcCaption; }
SIZE CPaintManagerUI::GetRoundCorner() const { return impl_->roundCorner; }
void CPaintManagerUI::SetRoundCorner(int cx, int cy) { impl_->roundCorner = SIZE{cx, cy}; }
SIZE CPaintManagerUI::GetMinInfo() const { return impl_->minInfo; }
void CPaintManagerUI::SetMinInfo(int cx, int cy) { impl_->minInfo = SIZE{cx, cy}; }
SIZE CPaintManagerUI::GetMaxInfo() const { return impl_->maxInfo; }
void CPaintManagerUI::SetMaxInfo(int cx, int cy) { impl_->maxInfo = SIZE{cx, cy}; }
bool CPaintManagerUI::IsShowUpdateRect() const { return impl_->showUpdateRect; }
void CPaintManagerUI::SetShowUpdateRect(bool show) { impl_->showUpdateRect = show; }
BYTE CPaintManagerUI::GetTransparent() const { return impl_->opacity; }

void CPaintManagerUI::SetTransparent(int nOpacity) {
    // Out-of-range input is clamped: 300 becomes 255 and -5 becomes 0. Without a window only the
    // value is stored.
    impl_->opacity = static_cast<BYTE>(std::clamp(nOpacity, 0, 255));
    if (!impl_->hwnd) return;
    LONG exStyle = ::GetWindowLongW(impl_->hwnd, GWL_EXSTYLE);
    // Below 255 the window is made layered and given that alpha. At 255 the layered style is
    // removed, but only if it was set.
    if (impl_->opacity < 255) {
        ::SetWindowLongW(impl_->hwnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
        ::SetLayeredWindowAttributes(impl_->hwnd, 0, impl_->opacity, LWA_ALPHA);
    } else if ((exStyle & WS_EX_LAYERED) != 0) {
        ::SetWindowLongW(impl_->hwnd, GWL_EXSTYLE, exStyle & ~WS_EX_LAYERED);
    }
}

void CPaintManagerUI::SetBackgroundTransparent(bool bTrans) { impl_->backgroundTransparent = bTrans; }

void CPaintManagerUI::SetWindowAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    ApplyAttributeRow(kWindowAttributes, *this, pstrName, pstrValue);
}

std::vector<std::wstring> CPaintManagerUI::WindowAttributeNames() {
    return AttributeNamesOf(L"Window", kWindowAttributes).names;
}

// ---- the tree ------------------------------------------------------------------

bool CPaintManagerUI::AttachDialog(CControlUI* pControl) {
    if (!pControl) return false;
    // Focus is cleared through SetFocus, so the old focused control gets its killfocus event and
    // notification before the tree is swapped.
    SetFocus(nullptr);
    impl_->hover = nullptr;
    impl_->click = nullptr;
    // The old root is queued rather than deleted, since a handler inside it may still be on the
    // stack. Attaching the same root again does not queue it for deletion.
    if (impl_->root && impl_->root != pControl) AddDelayedCleanup(impl_->root);
    impl_->root = pControl;
    // These flags mark the new tree as needing a first layout and a repaint.
    impl_->firstLayout = true;
    impl_->needUpdate = true;
    return InitControls(pControl, nullptr);
}

bool CPaintManagerUI::InitControls(CControlUI* pControl, CControlUI* pParent) {
    if (!pControl) return false;
    // Without an explicit parent, the control keeps the parent it already has. For a non-null
    // control the result is always true.
    pControl->SetManager(this, pParent ? pParent : pControl->GetParent(), true);
    return true;
}

void CPaintManagerUI::ReapObjects(CControlUI* pControl) {
    if (!pControl) return;
    Impl& s = *impl_;
    // Focus, hover and click pointers are dropped when they point at the control or at anything
    // below it.
    if (IsInSubtree(s.focus, pControl)) s.focus = nullptr;
    if (IsInSubtree(s.hover, pControl)) s.hover = nullptr;
    if (IsInSubtree(s.click, pControl)) s.click = nullptr;
    // Erasing returns the next iterator, so the loop advances only on entries it keeps. The native
    // timer is killed only while a window exists.
    for (auto it = s.timers.begin(); it != s.timers.end();) {
        if (IsInSubtree(it->control, pControl)) {
            if (s.hwnd) ::KillTimer(s.hwnd, it->windowId);
            it = s.timers.erase(it);
        } else {
            ++it;
        }
    }
    // Members inside the subtree are removed from every option group. A group left empty stays in
    // the map.
    for (auto& [name, group] : s.optionGroups) {
        group.erase(std::remove_if(group.begin(), group.end(),
                                   [&](CControlUI* c) { return IsInSubtree(c, pControl); }),
                    group.end());
    }
}

CControlUI* CPaintManagerUI::GetRoot() const { return impl_->root; }

namespace {
// Returns each candidate unchanged. The point travels as the callback's data, and the flags
// restrict the search to visible, hit-testable controls, topmost first.
CControlUI* HitControl(CControlUI* control, LPVOID) { return control; }
}  // namespace

CControlUI* CPaintManagerUI::FindControl(POINT pt) const { return FindSubControlByPoint(impl_->root, pt); }

CControlUI* CPaintManagerUI::FindSubControlByPoint(CControlUI* pParent, POINT pt) const {
    if (!pParent) return nullptr;
    return pParent->FindControl(HitControl, &pt, UIFIND_VISIBLE | UIFIND_HITTEST | UIFIND_TOP_FIRST);
}

CControlUI* CPaintManagerUI::FindControl(LPCTSTR pstrName) const {
    return FindSubControlByName(impl_->root, pstrName);
}

// Names are looked up in the tree as it is now, so a renamed or removed control is
// never found under a stale name.
CControlUI* CPaintManagerUI::FindSubControlByName(CControlUI* pParent, LPCTSTR pstrName) const {
    // A null or empty name returns null without walking the tree, so an unnamed control is never
    // matched.
    if (!pstrName || !*pstrName) return nullptr;
    // VisitTree stops at the first control the predicate accepts, so with duplicate names the
    // first in tree order wins.
    return VisitTree(pParent, [&](CControlUI* c) { return c->GetName() == pstrName; });
}

void CPaintManagerUI::AddDelayedCleanup(CControlUI* pControl) {
    if (!pControl) return;
    // Reaping happens at once, so no focus, hover, timer or group entry keeps pointing at the
    // control while it waits to be deleted.
    ReapObjects(pControl);
    impl_->delayedCleanup.push_back(pControl);
}

// ---- fonts ---------------------------------------------------------------------

std::unique_ptr<CPaintManagerUI::Impl::FontEntry> CPaintManagerUI::Impl::MakeFont(HDC dc, LPCTSTR face, int size,
                                                                                   bool bold, bool underline,
                                                                                   bool italic) {
    // The entry owns the created font; info.hFont only borrows it. A failed creation yields null,
    // and callers then keep what they had.
    auto entry = std::make_unique<FontEntry>(CRenderEngine::CreateUIFont(face, size, bold, underline, italic));
    if (!entry->font.Get()) return nullptr;
    entry->info.hFont = static_cast<HFONT>(entry->font.Get());
    entry->info.sFontName = face ? face : L"";
    entry->info.iSize = size;
    entry->info.bBold = bold;
    entry->info.bUnderline = underline;
    entry->info.bItalic = italic;
    // The font is selected into the measuring DC only for the metrics read, so info.tm describes
    // this exact font.
    ScopedSelect select(dc, entry->font.Get());
    ::GetTextMetricsW(dc, &entry->info.tm);
    return entry;
}

HFONT CPaintManagerUI::GetFont(int index) {
    TFontInfo* info = GetFontInfoOrDefault(index);
    // Null only when even the default font cannot be created.
    return info ? info->hFont : nullptr;
}

TFontInfo* CPaintManagerUI::GetFontInfo(int index) {
    auto it = impl_->fonts.find(index);
    return it == impl_->fonts.end() ? nullptr : &it->second->info;
}

TFontInfo* CPaintManagerUI::GetFontInfoOrDefault(int index) {
    TFontInfo* info = GetFontInfo(index);
    return info ? info : GetDefaultFontInfo();
}

HFONT CPaintManagerUI::AddFont(int id, LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline,
                                bool bItalic) {
    auto entry = Impl::MakeFont(impl_->measureDc.Get(), pStrFontName, nSize, bBold, bUnderline, bItalic);
    if (!entry) return nullptr;
    HFONT font = entry->info.hFont;
    // An existing font with this id is replaced and its entry destroyed. A failed creation above
    // leaves the old font in place.
    impl_->fonts[id] = std::move(entry);
    return font;
}

TFontInfo* CPaintManagerUI::GetDefaultFontInfo() {
    // The default is built lazily from the stock GUI font. If creation fails, defaultFont stays
    // null and the next call tries again.
    if (!impl_->defaultFont) {
        LOGFONTW lf{};
        ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
        // A negative lfHeight gives the character height, so -11 and 11 both become size 11 here.
        int size = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
        impl_->defaultFont = Impl::MakeFont(impl_->measureDc.Get(), lf.lfFaceName, size, false, false, false);
    }
    return impl_->defaultFont ? &impl_->defaultFont->info : nullptr;
}

void CPaintManagerUI::SetDefaultFont(LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline,
                                     bool bItalic) {
    // On failure the previous default font stays.
    if (auto entry = Impl::MakeFont(impl_->measureDc.Get(), pStrFontName, nSize, bBold, bUnderline, bItalic)) {
        impl_->defaultFont = std::move(entry);
    }
}

// ---- images --------------------------------------------------------------------

const TImageInfo* CPaintManagerUI::GetImage(LPCTSTR bitmap) { return GetImageEx(bitmap); }

const TImageInfo* CPaintManagerUI::GetImageEx(LPCTSTR bitmap, LPCTSTR type, uint32_t mask) {
    return AddImage(bitmap, type, mask);
}

namespace {

LoadedBytes LoadImageBytes(const ResourceLocation& location, const std::wstring& name, LPCTSTR type) {
    // Without a resource type, the name is read through the window's location. With a type, the
    // name must parse as a resource number, read from the resource module up to kMaxImageBytes.
    // Otherwise the result is a missing-resource error.
    if (!type || !*type) return LoadLocatedImageBytes(location, name);
    std::optional<unsigned> id = ParseResourceNumber(name);
    if (!id) return LoadedBytes{{}, kErrorResourceMissing, name};
    HMODULE module = CPaintManagerUI::GetResourceDll();
    return LoadModuleResourceBytes(module, *id, type, kMaxImageBytes);
}

}  // namespace

// The window's image table. An image is kept under what it was loaded with (name, resource
// type, mask), and the first image loaded under a name is also the image of that bare name:
// a lookup that names neither a type nor a mask gets it, so an image that an "Image" element
// preloaded (from the module's resources, or with a mask) serves every control naming it.
const TImageInfo* CPaintManagerUI::AddImage(LPCTSTR bitmap, LPCTSTR type, uint32_t mask) {
    if (!bitmap || !*bitmap) return nullptr;
    const std::wstring name = bitmap;
    // Only a lookup with neither a type nor a mask consults the bare-name table. So after "a.png"
    // is loaded with a mask, a plain request for "a.png" returns that masked image.
    const bool plain = (!type || !*type) && mask == 0;
    if (plain) {
        auto named = impl_->imagesByName.find(name);
        if (named != impl_->imagesByName.end()) return named->second;
    }
    // The newline separators keep the three parts apart. "a.png" with no type and mask 0 becomes
    // "a.png\n\n0"; with type "PNG" and mask 255 it becomes "a.png\nPNG\n255".
    const std::wstring key = name + L'\n' + (type ? type : L"") + L'\n' + std::to_wstring(mask);
    auto it = impl_->images.find(key);
    if (it != impl_->images.end()) return it->second.get();
    LoadedBytes bytes = LoadImageBytes(impl_->location, name, type);
    // Failed loads are not cached, so each later request tries the load again.
    if (!bytes.Ok()) return nullptr;
    std::optional<uint32_t> maskColour;
    // Mask 0 means no mask, so a mask colour of exactly 0 cannot be requested.
    if (mask != 0) maskColour = mask;
    std::unique_ptr<TImageInfo> image = TImageInfo::Load(bytes.bytes, maskColour);
    if (!image) return nullptr;
    const TImageInfo* stored = (impl_->images[key] = std::move(image)).get();
    // emplace never overwrites, so the first image loaded under a name stays that name's plain
    // image.
    impl_->imagesByName.emplace(name, stored);
    return stored;
}

// ---- defaults and colours ----------------------------------------------------------

void CPaintManagerUI::AddDefaultAttributeList(LPCTSTR pStrControlName, LPCTSTR pStrControlAttrList) {
    if (!pStrControlName) return;
    // A later list for the same control name replaces the earlier one. A null list is stored as
    // empty text.
    impl_->defaultAttributes[pStrControlName] = pStrControlAttrList ? pStrControlAttrList : L"";
}

LPCTSTR CPaintManagerUI::GetDefaultAttributeList(LPCTSTR pStrControlName) const {
    if (!pStrControlName) return nullptr;
    auto it = impl_->defaultAttributes.find(pStrControlName);
    // The pointer comes from the stored string and may be invalidated when a later
    // AddDefaultAttributeList replaces that entry.
    return it == impl_->defaultAttributes.end() ? nullptr : it->second.c_str();
}

uint32_t CPaintManagerUI::GetDefaultDisabledColor() const { return impl_->disabledColor; }
void CPaintManagerUI::SetDefaultDisabledColor(uint32_t dwColor) { impl_->disabledColor = dwColor; }
uint32_t CPaintManagerUI::GetDefaultFontColor() const { return impl_->fontColor; }
void CPaintManagerUI::SetDefaultFontColor(uint32_t dwColor) { impl_->fontColor = dwColor; }
uint32_t CPaintManagerUI::GetDefaultLinkFontColor() const { return impl_->linkFontColor; }
void CPaintManagerUI::SetDefaultLinkFontColor(uint32_t dwColor) { impl_->linkFontColor = dwColor; }
uint32_t CPaintManagerUI::GetDefaultLinkHoverFontColor() const { return impl_->linkHoverFontColor; }
void CPaintManagerUI::SetDefaultLinkHoverFontColor(uint32_t dwColor) { impl_->linkHoverFontColor = dwColor; }
uint32_t CPaintManagerUI::GetDefaultSelectedBkColor() const { return impl_->selectedBkColor; }
void CPaintManagerUI::SetDefaultSelectedBkColor(uint32_t dwColor) { impl_->selectedBkColor = dwColor; }

}  // namespace DuiLib
