// CEditWnd: the native edit box a CEditUI shows while it has the focus (a superclass of
// the system's "Edit" class), a pop-up of the control (CPopupWindow). It takes the
// control's font, text, limits and styles, copies every change back into the control
// ("textchanged"), reports Enter ("return") and closes itself when it loses the focus.
// The hot-key edit derives its own window from it. UI thread of the owning window only.
#pragma once
#include <windows.h>

#include <optional>

#include "toolkit/controls/UIPopupWindow.h"
#include "toolkit/render/RenderGdi_win.h"

namespace DuiLib {

class CEditUI;

class CEditWnd : public CPopupWindow {
public:
    CEditWnd() = default;

    // Creates the window over the owner's text area, focused; false on failure. Called
    // by the owner's CPopupLink::Open.
    bool Init(CEditUI* pOwner);

protected:
    LPCTSTR GetWindowClassName() const override;  // "EditWnd"
    LPCTSTR GetSuperClassName() const override;   // "Edit"
    // The messages of an edit window; the hot-key edit overrides the key handling.
    LRESULT HandlePopupMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    CEditUI* Owner() const;  // null once the owner is gone
    LRESULT OnTextCommand(WPARAM wParam);
    LRESULT OnControlColor(HDC hDC);
    void Notify(LPCTSTR pstrType);
    void ReleaseOwnerFocus();

private:
    std::optional<ScopedGdiObject> m_hBkBrush;  // created on first use, kept until the window ends
};

}  // namespace DuiLib
