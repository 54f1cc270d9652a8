// CEditWnd: the native edit box a CEditUI shows while it has the focus (a superclass of
// the system's "Edit" class). It takes the control's font, text, limits and styles,
// copies every change back into the control ("textchanged"), reports Enter ("return")
// and closes itself when it loses the focus. It deletes itself when the window ends.
// The hot-key edit derives its own window from it. UI thread of the owning window only.
#pragma once
#include <windows.h>

#include <optional>

#include "toolkit/RenderGdi_win.h"
#include "toolkit/UIWindow.h"

namespace DuiLib {

class CEditUI;

class CEditWnd : public CWindowWnd {
public:
    CEditWnd() = default;

    // Creates the window over the owner's text area, focused; false on failure (the
    // object is then to be deleted by the caller). After success the object deletes itself
    // when the window ends.
    bool Init(CEditUI* pOwner);
    // The owner is going away: forget it (the window still closes and deletes itself).
    void DetachOwner();

protected:
    LPCTSTR GetWindowClassName() const override;  // "EditWnd"
    LPCTSTR GetSuperClassName() const override;   // "Edit"
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND hWnd) override;

    // The messages of an edit window; the hot-key edit overrides the key handling.
    virtual LRESULT HandleEditMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    LRESULT OnTextCommand(WPARAM wParam);
    LRESULT OnControlColor(HDC hDC);
    void Notify(LPCTSTR pstrType);
    void ReleaseOwnerFocus();

    CEditUI* m_pOwner = nullptr;  // not owned; null once the owner is gone
    bool m_bInit = false;         // set when Init succeeded: the first text is no change

private:
    std::optional<ScopedGdiObject> m_hBkBrush;  // created on first use, kept until the window ends
    int m_nDepth = 0;                     // HandleMessage frames of this object on the stack
    bool m_bFinal = false;                // the window ended while a frame was still running
};

}  // namespace DuiLib
