// CWindowWnd: a native window owned by a C++ object. The object is attached to its
// window at WM_NCCREATE (GWLP_USERDATA) and detached at WM_NCDESTROY, after which
// OnFinalMessage runs; the object is never deleted by the window. Window classes are
// registered once per process (guarded, so windows on two threads may register at once).
//
// A window and its object belong to the thread that created the window. No C++
// exception leaves the window procedure: one thrown by a handler is kept for the thread
// and thrown again by Create or ShowModal once the Windows call has returned.
#pragma once
#include <windows.h>

#include "toolkit/UIString.h"

namespace DuiLib {

class CWindowWnd {
public:
    CWindowWnd() = default;
    virtual ~CWindowWnd() = default;
    CWindowWnd(const CWindowWnd&) = delete;
    CWindowWnd& operator=(const CWindowWnd&) = delete;

    HWND GetHWND() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }  // NOLINT: implicit on purpose

    bool RegisterWindowClass();
    bool RegisterSuperclass();

    // Creates the window (WM_CREATE runs inside); null on failure.
    HWND Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, const RECT rc,
                HMENU hMenu = nullptr);
    HWND Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, int x = CW_USEDEFAULT,
                int y = CW_USEDEFAULT, int cx = CW_USEDEFAULT, int cy = CW_USEDEFAULT, HMENU hMenu = nullptr);

    void ShowWindow(bool bShow = true, bool bTakeFocus = true);
    // Shows the window and runs a message loop on this thread until the window is
    // destroyed, however that happens (also by a message another thread or program sent
    // while the loop waited), or WM_QUIT arrives (posted again for the loops outside).
    // The owner is disabled meanwhile and enabled and focused again before the window
    // goes away. Returns the value given to Close (IDCANCEL when the window closed
    // otherwise); at once, with IDCANCEL, for a window that no longer exists. An
    // exception a handler threw during the loop ends it: the window is destroyed (what
    // its destruction throws is dropped) and the exception is thrown on from here. The
    // object must outlive the loop (its OnFinalMessage must not delete it).
    UINT ShowModal();
    // Posts WM_CLOSE; ShowModal then returns nRet.
    void Close(UINT nRet = IDOK);
    // Centres the window over its owner, or over the work area of its monitor.
    void CenterWindow();
    // The big and small icon from the toolkit's resource module.
    void SetIcon(UINT nRes);

    LRESULT SendMessage(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT PostMessage(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);

protected:
    virtual LPCTSTR GetWindowClassName() const = 0;
    // A system class (such as L"EDIT") this window's class is made from; null for none.
    virtual LPCTSTR GetSuperClassName() const;
    virtual UINT GetClassStyle() const;
    // Unhandled messages go to the default procedure (the super class's for superclasses).
    virtual LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    // After the last message (WM_NCDESTROY); the window handle is already detached.
    virtual void OnFinalMessage(HWND hWnd);

    static LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd = nullptr;
    WNDPROC m_OldWndProc = ::DefWindowProcW;

private:
    LRESULT Dispatch(UINT uMsg, WPARAM wParam, LPARAM lParam);
    LRESULT DispatchClose(WPARAM wParam, LPARAM lParam);
    void Detach();

    HWND m_hModalOwner = nullptr;  // set while ShowModal runs and the owner is disabled
    bool m_bInModalLoop = false;   // set while ShowModal runs for this window
    UINT m_nModalResult = IDCANCEL;
};

// The module window classes are registered in.
HINSTANCE WindowModule();

}  // namespace DuiLib
