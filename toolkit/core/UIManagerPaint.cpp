// CPaintManagerUI's painting: lazy layout, "windowinit" after the first layout,
// double-buffered WM_PAINT and off-screen PaintTo.
#include "toolkit/core/UIManager.h"
#include "toolkit/core/UIManagerImpl.h"

namespace DuiLib {

void CPaintManagerUI::NeedUpdate() { impl_->needUpdate = true; }

void CPaintManagerUI::Invalidate() {
    if (impl_->hwnd) ::InvalidateRect(impl_->hwnd, nullptr, FALSE);
}

void CPaintManagerUI::Invalidate(RECT& rcItem) {
    if (impl_->hwnd) ::InvalidateRect(impl_->hwnd, &rcItem, FALSE);
}

bool CPaintManagerUI::IsUpdateNeeded() const { return impl_->needUpdate; }

HDC CPaintManagerUI::GetPaintDC() const { return impl_->measureDc.Get(); }

bool CPaintManagerUI::PaintTo(HDC hDC, const RECT& rcClient) {
    if (!hDC || !impl_->root) return false;
    impl_->needUpdate = true;
    impl_->LayoutIfNeeded(rcClient);
    impl_->PaintTree(hDC, rcClient);
    return true;
}

// The whole tree is placed again whenever anything asked for a layout: placing is
// cheap next to painting, and partial layouts are where stale positions come from.
void CPaintManagerUI::Impl::LayoutIfNeeded(const RECT& client) {
    if (!root || !needUpdate) return;
    needUpdate = false;
    if (::IsRectEmpty(&client)) return;
    root->SetPos(client, false);
}

void CPaintManagerUI::Impl::PaintTree(HDC dc, const RECT& paint) {
    root->DoPaint(dc, paint);
    if (!showUpdateRect) return;
    ScopedGdiObject pen(::CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
    ScopedSelect selectPen(dc, pen.Get());
    ScopedSelect selectBrush(dc, ::GetStockObject(HOLLOW_BRUSH));
    ::Rectangle(dc, paint.left, paint.top, paint.right, paint.bottom);
}

bool CPaintManagerUI::Impl::OnPaint() {
    RECT update{};
    if (!::GetUpdateRect(hwnd, &update, FALSE)) return true;
    RECT client{};
    ::GetClientRect(hwnd, &client);
    if (root) {
        LayoutIfNeeded(client);
        if (firstLayout && !::IsRectEmpty(&client)) {
            firstLayout = false;
            self.SendNotify(root, L"windowinit");
            LayoutIfNeeded(client);  // the window's handler may have changed the tree
        }
        if (focusNeeded) {
            focusNeeded = false;
            if (!focus) self.SetNextTabControl(true);
        }
    }
    PAINTSTRUCT ps{};
    HDC windowDc = ::BeginPaint(hwnd, &ps);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (root && width > 0 && height > 0) {
        if (!backBuffer || backBuffer->GetWidth() != width || backBuffer->GetHeight() != height) {
            backBuffer = CRenderSurface::Create(width, height);
        }
        if (backBuffer) {
            // What the tree leaves unpainted shows the window colour, not an older frame.
            ::FillRect(backBuffer->GetDC(), &ps.rcPaint, ::GetSysColorBrush(COLOR_WINDOW));
            PaintTree(backBuffer->GetDC(), ps.rcPaint);
            ::BitBlt(windowDc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
                     ps.rcPaint.bottom - ps.rcPaint.top, backBuffer->GetDC(), ps.rcPaint.left, ps.rcPaint.top,
                     SRCCOPY);
        }
    }
    ::EndPaint(hwnd, &ps);
    // Something asked for a layout while painting: come back for it.
    if (needUpdate) ::InvalidateRect(hwnd, nullptr, FALSE);
    return true;
}

}  // namespace DuiLib
