// CPopupWindow and CPopupLink: a native window a control opens for a while (the edit box
// of a focused edit, the date picker, the combo's drop-down) and the control's one link
// to it. One pattern for all of them:
// - the control opens its pop-up through its link; a pop-up that cannot be made is
//   deleted there, also when its window ended while it was being made;
// - the link is cleared in one place: when the window ends, or when the control goes;
// - the pop-up deletes itself in one place: once its window has ended and none of its
//   messages is still being handled (a handler may end the window it runs in);
// - a control that goes away while its pop-up is open closes it at once: the pop-up
//   first gives back what it borrowed, then forgets the control, so nothing reaches the
//   control being destroyed.
// UI thread of the control's window only.
#pragma once
#include <windows.h>

#include "toolkit/core/UIWindow.h"

namespace DuiLib {

class CControlUI;
class CPopupWindow;

class CPopupLink {
public:
    CPopupLink() = default;
    // Closes an open pop-up now (see Close). A control declares its link last, so that
    // the rest of the control is whole while the pop-up gives back what it borrowed.
    ~CPopupLink();
    CPopupLink(const CPopupLink&) = delete;
    CPopupLink& operator=(const CPopupLink&) = delete;

    // Opens `window` (made with new) for `owner`; `create` makes its native window (the
    // pop-up's own Init) and says whether that worked. The pop-up, or null when it could
    // not be made (the object is then deleted).
    template <class Window, class Create>
    Window* Open(Window* window, CControlUI& owner, Create create) {
        Attach(*window, owner);
        const bool made = create(*window);
        return Opened(*window, made) ? window : nullptr;
    }
    // Ends an open pop-up now: it gives back what it borrowed and forgets the control,
    // which hears nothing of the end; its window is destroyed.
    void Close();

    bool IsOpen() const { return window_ != nullptr; }
    CPopupWindow* Get() const { return window_; }  // null when none is open
    HWND GetHWND() const;                           // null when none is open

private:
    friend class CPopupWindow;
    void Attach(CPopupWindow& window, CControlUI& owner);
    bool Opened(CPopupWindow& window, bool made);

    CPopupWindow* window_ = nullptr;  // the open pop-up, which deletes itself
};

class CPopupWindow : public CWindowWnd {
protected:
    CPopupWindow() = default;

    // The control the pop-up belongs to; null once the control went away.
    CControlUI* PopupOwner() const { return owner_; }
    // False while the pop-up is being made (its Init runs): what the window reports
    // then is the set-up's, not the user's.
    bool IsOpened() const { return opened_; }

    // The window's messages (the base runs CWindowWnd's handling). The object outlives
    // every call of it, even one whose handler ends the window.
    virtual LRESULT HandlePopupMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    // Gives back to the control what the pop-up borrowed from it (the combo's rows):
    // once, while the control is whole, when the window is destroyed or when the
    // control goes first. Nothing by default.
    virtual void GiveBack();

private:
    friend class CPopupLink;
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) final;
    // The window ended: the link is cleared, the control repaints without its pop-up,
    // and the object is deleted unless a call of it is still running.
    void OnFinalMessage(HWND hWnd) final;
    // Parts from the control: gives back, forgets it (it hears nothing more) and
    // destroys the window.
    void Release();
    void GiveBackOnce();

    CPopupLink* link_ = nullptr;   // the control's link while both are there
    CControlUI* owner_ = nullptr;  // not owned; null once the control went away
    int depth_ = 0;                // HandleMessage calls of this object on the stack
    bool opened_ = false;          // made and handed to the link: it deletes itself
    bool givenBack_ = false;
    bool ended_ = false;           // the window has ended
};

}  // namespace DuiLib
