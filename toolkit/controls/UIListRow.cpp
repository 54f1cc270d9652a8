// What every list row shares: selection, clicks, activation and the state background.
#include "toolkit/controls/UIListElement.h"
#include "toolkit/core/UIHotState.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/render/RenderEngine_win.h"

namespace DuiLib {
namespace {

const TListInfoUI& InfoOf(IListOwnerUI* owner) {
    static const TListInfoUI kOutsideAList;  // a row outside a list paints plainly
    return owner ? *owner->GetListInfo() : kOutsideAList;
}

}  // namespace

void CListRowState::SetOwner(CControlUI* pOwner) {
    owner = pOwner ? static_cast<IListOwnerUI*>(pOwner->GetInterface(L"IListOwner")) : nullptr;
}

// A disabled row cannot be selected, but always gives up its mark (else the list would
// show two selected rows once another row is chosen).
bool CListRowState::Select(CControlUI& row, bool bSelect) {
    if (bSelect && !row.IsEnabled()) return false;
    if (bSelect == selected) return true;
    selected = bSelect;
    if (bSelect && owner) owner->SelectItem(index);
    row.Invalidate();
    return true;
}

bool CListRowState::Activate(CControlUI& row) {
    if (!row.IsVisible() || !row.IsEnabled()) return false;
    if (CPaintManagerUI* manager = row.GetManager()) manager->SendNotify(&row, L"itemactivate");
    return true;
}

bool CListRowState::HandleEvent(CControlUI& row, TEventUI& event) {
    switch (event.Type) {
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_RBUTTONDOWN:
        if (!row.IsEnabled()) return true;
        if (CPaintManagerUI* manager = row.GetManager()) manager->SendNotify(&row, L"itemclick");
        // The handler may have taken the row out of its list (it is deleted after this
        // message); its old index may then name another row, so only a listed row selects.
        if (owner) owner->SelectItem(index, true);
        return true;
    case UIEVENT_DBLCLICK:
        Activate(row);
        return true;
    case UIEVENT_BUTTONUP:
        return true;
    case UIEVENT_KEYDOWN:
        if (event.chKey == VK_RETURN && row.IsKeyboardEnabled()) {
            Activate(row);
        } else if (owner) {
            owner->DoEvent(event);
        }
        return true;
    case UIEVENT_SCROLLWHEEL:
        if (!owner) return false;
        owner->DoEvent(event);
        return true;
    case UIEVENT_MOUSEENTER:
    case UIEVENT_MOUSELEAVE:
        TrackHotState(row, event, buttonState);
        return true;
    default:
        return false;
    }
}

void CListRowState::PaintBackground(CControlUI& row, HDC hDC) {
    const TListInfoUI& info = InfoOf(owner);
    uint32_t color = 0;
    const CDuiString* image = &info.sBkImage;
    if (!row.IsEnabled()) {
        color = info.dwDisabledBkColor;
        image = &info.sDisabledImage;
    } else if (selected) {
        color = info.dwSelectedBkColor;
        image = &info.sSelectedImage;
    } else if (buttonState & UISTATE_HOT) {
        color = info.dwHotBkColor;
        image = &info.sHotImage;
    } else if (!info.bAlternateBk || index % 2 == 0) {
        color = info.dwBkColor;
    }
    if (color == 0) color = row.GetBkColor();
    const RECT rc = row.GetPos();
    if (color != 0) CRenderEngine::DrawColor(hDC, rc, color);
    if (!image->empty()) row.DrawImage(hDC, image->c_str());
    if (info.dwLineColor != 0) CRenderEngine::DrawColor(hDC, RECT{rc.left, rc.bottom - 1, rc.right, rc.bottom}, info.dwLineColor);
}

uint32_t CListRowState::TextColor(const CControlUI& row) const {
    const TListInfoUI& info = InfoOf(owner);
    if (!row.IsEnabled()) return info.dwDisabledTextColor;
    if (selected) return info.dwSelectedTextColor;
    if (buttonState & UISTATE_HOT) return info.dwHotTextColor;
    return info.dwTextColor;
}

}  // namespace DuiLib
