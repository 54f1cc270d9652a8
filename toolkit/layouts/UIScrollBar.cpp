// CScrollBarUI: range and position, the parts' rectangles, mouse handling (arrow
// buttons, rail pages, thumb drag) and painting of the part images.
#include "toolkit/layouts/UIScrollBar.h"

#include <algorithm>
#include <string_view>

#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"
#include "toolkit/layouts/UIContainer.h"
#include "toolkit/render/RenderEngine_win.h"

namespace DuiLib {
namespace {

// The shortest thumb equals the default thickness, so with default sizes it is never shorter than
// a square.
constexpr int kDefaultThickness = 16;
constexpr int kMinThumb = kDefaultThickness;

// Length along the bar's axis: width for a horizontal bar, height for a vertical one.
int Length(const RECT& rc, bool horizontal) { return horizontal ? rc.right - rc.left : rc.bottom - rc.top; }

// The part images are named by part and state: "button1normalimage" ... "bkdisabledimage".
const wchar_t* const kParts[CScrollBarUI::kPartCount] = {L"button1", L"button2", L"thumb", L"rail", L"bk"};
// Each part name joined to each state name gives one image attribute, such as "thumbhotimage".
// That makes 5 × 4 = 20 names.
const wchar_t* const kStates[CScrollBarUI::kStateCount] = {L"normalimage", L"hotimage", L"pushedimage",
                                                           L"disabledimage"};

// Each row holds an attribute name, the setter it calls with the parsed value, and a description.
// ApplyAttributeRow picks the row by name.
const TAttributeRow<CScrollBarUI> kScrollBarAttributes[] = {
    {L"hor", [](CScrollBarUI& c, const wchar_t* v) { c.SetHorizontal(ParseBool(v)); }, L"horizontal"},
    {L"linesize", [](CScrollBarUI& c, const wchar_t* v) { c.SetLineSize(ParseInt(v)); }, L"step of the arrows"},
    {L"range", [](CScrollBarUI& c, const wchar_t* v) { c.SetScrollRange(ParseInt(v)); }, L"scroll range"},
    {L"value", [](CScrollBarUI& c, const wchar_t* v) { c.SetScrollPos(ParseInt(v)); }, L"scroll position"},
    {L"showbutton1", [](CScrollBarUI& c, const wchar_t* v) { c.SetShowButton1(ParseBool(v)); },
     L"show the first arrow"},
    {L"showbutton2", [](CScrollBarUI& c, const wchar_t* v) { c.SetShowButton2(ParseBool(v)); },
     L"show the second arrow"},
};

}  // namespace

CScrollBarUI::CScrollBarUI() = default;

LPCTSTR CScrollBarUI::GetClass() const { return L"ScrollBarUI"; }
LPVOID CScrollBarUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"ScrollBar") == 0) return this;
    return CControlUI::GetInterface(pstrName);
}

CContainerUI* CScrollBarUI::GetOwner() const { return m_pOwner; }
void CScrollBarUI::SetOwner(CContainerUI* pOwner) { m_pOwner = pOwner; }
bool CScrollBarUI::IsHorizontal() const { return m_bHorizontal; }

void CScrollBarUI::SetHorizontal(bool bHorz) {
    // Only a real change of direction asks the parent to lay the bar out again.
    if (m_bHorizontal == bHorz) return;
    m_bHorizontal = bHorz;
    NeedParentUpdate();
}

// The thickness a layout gave (width of a vertical bar, height of a horizontal one), or
// the default one; what "hor" says never moves a given size, whatever the attribute order.
int CScrollBarUI::GetFixedWidth() const {
    const int width = CControlUI::GetFixedWidth();
    // The default applies only to the cross dimension of the bar's own direction. A vertical bar
    // with no fixed height still reports 0 height.
    return width == 0 && !m_bHorizontal ? kDefaultThickness : width;
}

int CScrollBarUI::GetFixedHeight() const {
    const int height = CControlUI::GetFixedHeight();
    return height == 0 && m_bHorizontal ? kDefaultThickness : height;
}

// The available size is ignored; the estimate is just the fixed size, with the default thickness
// filled in.
SIZE CScrollBarUI::EstimateSize(SIZE) { return SIZE{GetFixedWidth(), GetFixedHeight()}; }

int CScrollBarUI::GetScrollRange() const { return m_nRange; }
void CScrollBarUI::SetScrollRange(int nRange) {
    // A negative range becomes 0, and the position is pulled down into the new range before the
    // parts are placed again.
    m_nRange = std::max(nRange, 0);
    if (m_nScrollPos > m_nRange) m_nScrollPos = m_nRange;
    LayoutParts();
}

int CScrollBarUI::GetScrollPos() const { return m_nScrollPos; }
void CScrollBarUI::SetScrollPos(int nPos) {
    // No notification or repaint happens when clamping leaves the position unchanged.
    nPos = std::clamp(nPos, 0, m_nRange);
    if (nPos == m_nScrollPos) return;
    m_nScrollPos = nPos;
    LayoutParts();
    Invalidate();
    // A free scroll bar reports its moves; a container's bar is followed by its owner.
    if (!m_pOwner && m_pManager) m_pManager->SendNotify(this, L"scroll");
}

int CScrollBarUI::GetLineSize() const { return m_nLineSize; }
// The line size is at least 1, so arrows and the wheel always move.
void CScrollBarUI::SetLineSize(int nSize) { m_nLineSize = std::max(nSize, 1); }
bool CScrollBarUI::IsShowButton1() const { return m_bShowButton1; }
void CScrollBarUI::SetShowButton1(bool bShow) {
    // Showing or hiding an arrow moves the rail and thumb at once; no repaint is asked for here.
    m_bShowButton1 = bShow;
    LayoutParts();
}
bool CScrollBarUI::IsShowButton2() const { return m_bShowButton2; }
void CScrollBarUI::SetShowButton2(bool bShow) {
    m_bShowButton2 = bShow;
    LayoutParts();
}
RECT CScrollBarUI::GetThumbRect() const { return m_rcThumb; }

void CScrollBarUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    LayoutParts();
}

// Buttons are squares at the ends; the thumb's length is the visible share of the
// rail (at least kMinThumb) and its offset the position's share of the range.
void CScrollBarUI::LayoutParts() {
    const RECT& rc = m_rcItem;
    // The thickness is the cross dimension, so each shown arrow is a thickness-by-thickness
    // square.
    const int thickness = m_bHorizontal ? rc.bottom - rc.top : rc.right - rc.left;
    const int b1 = m_bShowButton1 ? thickness : 0;
    const int b2 = m_bShowButton2 ? thickness : 0;
    auto span = [&](int from, int to) {
        return m_bHorizontal ? RECT{rc.left + from, rc.top, rc.left + to, rc.bottom}
                             : RECT{rc.left, rc.top + from, rc.right, rc.top + to};
    };
    const int length = Length(rc, m_bHorizontal);
    m_rcButton1 = span(0, b1);
    // A hidden second arrow becomes a zero-length rectangle at the far end, which no point can
    // hit.
    m_rcButton2 = span(length - b2, length);
    const int rail = length - b1 - b2;
    // With no range, or no rail left between the arrows, the thumb is empty. HitTest then reports
    // no rail hits.
    if (m_nRange <= 0 || rail <= 0) {
        m_rcThumb = RECT{};
        return;
    }
    // The thumb is rail × length / (length + range), kept between min(kMinThumb, rail) and rail.
    // The offset gives the position its share of the free rail. For example, length 200 and arrows
    // of 16 give rail 168. Range 300 gives a thumb of 168 × 200 / 500 = 67. Position 150 gives
    // offset (168 − 67) × 150 / 300 = 50, so the thumb spans 66 to 133.
    const int thumb = std::clamp(rail * length / (length + m_nRange), std::min(kMinThumb, rail), rail);
    const int offset = (rail - thumb) * m_nScrollPos / m_nRange;
    m_rcThumb = span(b1 + offset, b1 + offset + thumb);
}

CScrollBarUI::Hit CScrollBarUI::HitTest(POINT pt) const {
    // Arrows are tested before the thumb, and the thumb before the rail.
    if (::PtInRect(&m_rcButton1, pt)) return kHitButton1;
    if (::PtInRect(&m_rcButton2, pt)) return kHitButton2;
    if (::PtInRect(&m_rcThumb, pt)) return kHitThumb;
    if (!::PtInRect(&m_rcItem, pt) || ::IsRectEmpty(&m_rcThumb)) return kHitNone;
    // A rail hit is classed by which side of the thumb's leading edge the point lies.
    const bool before = m_bHorizontal ? pt.x < m_rcThumb.left : pt.y < m_rcThumb.top;
    return before ? kHitRailBefore : kHitRailAfter;
}

void CScrollBarUI::ScrollBy(int delta) {
    // An owned bar moves the owner container's position along its own axis instead of its own
    // position.
    if (m_pOwner) {
        SIZE pos = m_pOwner->GetScrollPos();
        if (m_bHorizontal) {
            pos.cx += delta;
        } else {
            pos.cy += delta;
        }
        m_pOwner->SetScrollPos(pos);
    } else {
        SetScrollPos(m_nScrollPos + delta);
    }
}

void CScrollBarUI::DragThumb(POINT pt) {
    // The drag is measured from the press point and converted to range units over the free rail:
    // the rail minus the thumb.
    const int moved = m_bHorizontal ? pt.x - m_ptDragStart.x : pt.y - m_ptDragStart.y;
    const int rail = Length(m_rcItem, m_bHorizontal) - Length(m_rcButton1, m_bHorizontal) -
                     Length(m_rcButton2, m_bHorizontal) - Length(m_rcThumb, m_bHorizontal);
    if (rail <= 0) return;
    // The target is the position at press time plus the converted movement; ScrollBy gets its
    // difference from the current position. For example, free rail 101, range 300 and 10 pixels
    // moved give 10 × 300 / 101 = 29.
    ScrollBy(m_nDragStartPos + moved * m_nRange / rail - m_nScrollPos);
}

void CScrollBarUI::DoEvent(TEventUI& event) {
    // A disabled bar hands every event to its owner, and a free one drops them.
    if (!IsEnabled()) {
        if (m_pOwner) m_pOwner->DoEvent(event);
        return;
    }
    // One page is the bar's full length, but never less than one line.
    const int page = std::max(Length(m_rcItem, m_bHorizontal), m_nLineSize);
    switch (event.Type) {
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
        // Each press records the part hit, the point and the position, then scrolls once. A press
        // on the thumb only starts a drag, which MOUSEMOVE follows.
        m_pressed = HitTest(event.ptMouse);
        m_ptDragStart = event.ptMouse;
        m_nDragStartPos = m_nScrollPos;
        if (m_pressed == kHitButton1) ScrollBy(-m_nLineSize);
        if (m_pressed == kHitButton2) ScrollBy(m_nLineSize);
        if (m_pressed == kHitRailBefore) ScrollBy(-page);
        if (m_pressed == kHitRailAfter) ScrollBy(page);
        Invalidate();
        return;
    case UIEVENT_MOUSEMOVE:
        if (m_pressed == kHitThumb) DragThumb(event.ptMouse);
        // A repaint happens only when the part under the mouse changes.
        if (m_hot != HitTest(event.ptMouse)) {
            m_hot = HitTest(event.ptMouse);
            Invalidate();
        }
        return;
    case UIEVENT_BUTTONUP:
        // Releasing ends any thumb drag and clears the pushed look.
        m_pressed = kHitNone;
        Invalidate();
        return;
    case UIEVENT_MOUSELEAVE:
        m_hot = kHitNone;
        Invalidate();
        return;
    case UIEVENT_SCROLLWHEEL:
        // Over a container's vertical bar the wheel scrolls as it does over the content.
        if (m_pOwner && !m_bHorizontal) {
            m_pOwner->DoEvent(event);
        } else {
            // SB_LINEUP in the low word scrolls back one line; any other value scrolls forward one
            // line.
            ScrollBy(LOWORD(event.wParam) == SB_LINEUP ? -m_nLineSize : m_nLineSize);
        }
        return;
    default:
        if (m_pOwner) {
            m_pOwner->DoEvent(event);
        } else {
            CControlUI::DoEvent(event);
        }
    }
}

// ---- attributes -------------------------------------------------------------------

const CDuiString& CScrollBarUI::GetPartImage(Part part, State state) const { return m_images[part][state]; }

bool CScrollBarUI::SetPartImage(const CDuiString& name, LPCTSTR pstrValue) {
    for (int part = 0; part < kPartCount; ++part) {
        for (int state = 0; state < kStateCount; ++state) {
            // The name is compared with every part and state combination; the first match stores
            // the image.
            if (name == std::wstring(kParts[part]) + kStates[state]) {
                // A null value clears the image.
                m_images[part][state] = pstrValue ? pstrValue : L"";
                Invalidate();
                return true;
            }
        }
    }
    return false;
}

void CScrollBarUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    // Part image names are checked first, then the table, and only names matching neither go to
    // the base control.
    if (SetPartImage(pstrName ? pstrName : L"", pstrValue)) return;
    if (!ApplyAttributeRow(kScrollBarAttributes, *this, pstrName, pstrValue))
        CControlUI::SetAttribute(pstrName, pstrValue);
}

void CScrollBarUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    // The 20 image names are listed first, then the table's attribute names.
    TAttributeNames own{L"CScrollBarUI", {}};
    for (const wchar_t* part : kParts)
        for (const wchar_t* state : kStates) own.names.push_back(std::wstring(part) + state);
    for (const TAttributeRow<CScrollBarUI>& row : kScrollBarAttributes) own.names.push_back(row.name);
    classes.push_back(std::move(own));
    CControlUI::GetAttributeNames(classes);
}

// ---- painting -----------------------------------------------------------------------

void CScrollBarUI::DoPaint(HDC hDC, const RECT& rcPaint) {
    // m_rcPaint keeps the overlap of the bar and the paint area; with no overlap nothing is drawn.
    if (!::IntersectRect(&m_rcPaint, &rcPaint, &m_rcItem)) return;
    CControlUI::DoPaint(hDC, rcPaint);
    // The background is drawn with no "dest", unlike every other part.
    PaintPart(hDC, kBack, m_rcItem, kHitNone);
    if (m_bShowButton1) PaintPart(hDC, kButton1, m_rcButton1, kHitButton1);
    if (m_bShowButton2) PaintPart(hDC, kButton2, m_rcButton2, kHitButton2);
    if (!::IsRectEmpty(&m_rcThumb)) {
        PaintPart(hDC, kThumb, m_rcThumb, kHitThumb);
        // The rail image is drawn over the thumb's rectangle after the thumb image, and shares the
        // thumb's pushed or hot state.
        PaintPart(hDC, kRail, m_rcThumb, kHitThumb);
    }
}

// A part's image for its state, drawn at the part's place inside the bar; without
// images the thumb is drawn as a plain grey block so the bar is usable in any layout.
void CScrollBarUI::PaintPart(HDC hDC, Part part, const RECT& rc, Hit hit) {
    // Disabled beats pushed, which beats hot. The background passes kHitNone, so it is only ever
    // normal or disabled.
    State state = !IsEnabled() ? kDisabled : (m_pressed == hit && hit != kHitNone) ? kPushed
                                           : (m_hot == hit && hit != kHitNone)     ? kHot
                                                                                   : kNormal;
    // An empty state image falls back to the normal one.
    const CDuiString& image = m_images[part][state].empty() ? m_images[part][kNormal] : m_images[part][state];
    if (image.empty()) {
        if (part == kThumb) CRenderEngine::DrawColor(hDC, rc, 0xFFC2C3C9);
        return;
    }
    wchar_t dest[96];
    // The "dest" is relative to the bar's top-left corner. For example, the thumb above in a
    // 16-wide vertical bar gives "dest='0,66,16,133'".
    swprintf(dest, 96, L"dest='%d,%d,%d,%d'", static_cast<int>(rc.left - m_rcItem.left),
             static_cast<int>(rc.top - m_rcItem.top), static_cast<int>(rc.right - m_rcItem.left),
             static_cast<int>(rc.bottom - m_rcItem.top));
    DrawImage(hDC, image.c_str(), part == kBack ? nullptr : dest);
}

}  // namespace DuiLib
