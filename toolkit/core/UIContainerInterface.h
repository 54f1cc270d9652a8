// What the paint manager, the builder and callers know of a control with children,
// asked for through GetInterface, so the core walks any tree without knowing the
// containers and lists that answer.
#pragma once
#include "toolkit/core/UIControl.h"

namespace DuiLib {

// What the builder and callers use to fill any container (GetInterface("IContainer")).
class IContainerUI {
public:
    virtual CControlUI* GetItemAt(int iIndex) const = 0;
    virtual int GetItemIndex(CControlUI* pControl) const = 0;
    virtual bool SetItemIndex(CControlUI* pControl, int iIndex) = 0;
    virtual int GetCount() const = 0;
    virtual bool Add(CControlUI* pControl) = 0;        // takes ownership when it returns true
    virtual bool AddAt(CControlUI* pControl, int iIndex) = 0;
    virtual bool Remove(CControlUI* pControl) = 0;     // deletes the control (after the current message)
    virtual bool RemoveAt(int iIndex) = 0;
    virtual void RemoveAll() = 0;

protected:
    ~IContainerUI() = default;
};

// A container whose items follow a part of its own laid out before them and outside its
// items (a list's header). Walks of the tree visit that part first
// (GetInterface(kLeadingPartInterface)).
inline constexpr wchar_t kLeadingPartInterface[] = L"ILeadingPart";

class ILeadingPartUI {
public:
    virtual CControlUI* GetLeadingPart() const = 0;

protected:
    ~ILeadingPartUI() = default;
};

}  // namespace DuiLib
