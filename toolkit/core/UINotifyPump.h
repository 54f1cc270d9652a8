// CNotifyPump: delivers a notification to the handler its class's message map names.
// A map is a constant table of entries (type, control name, handler) with a link to the
// base class's map; the first entry whose type matches and whose control name is empty
// or the sender's name handles the notification; a map without one asks its base.
// Notifications whose sVirtualWnd names a registered virtual window go to that pump.
//
//   class CMyWnd : public WindowImplBase {
//       DUI_DECLARE_MESSAGE_MAP()
//       ...
//   };
//   DUI_BEGIN_MESSAGE_MAP(CMyWnd, CNotifyPump)
//       DUI_ON_MSGTYPE(L"click", OnClick)
//   DUI_END_MESSAGE_MAP()
//
// Tables are constants: nothing is built at run time. UI thread of the window only.
#pragma once
#include <map>

#include "toolkit/UIString.h"
#include "toolkit/core/UIEvents.h"

namespace DuiLib {

class CNotifyPump;
using DUI_PMSG = void (CNotifyPump::*)(TNotifyUI& msg);

struct DUI_MSGMAP_ENTRY {
    const wchar_t* sMsgType;   // null ends the table
    const wchar_t* sCtrlName;  // empty: any control
    DUI_PMSG pfn;
};

struct DUI_MSGMAP {
    const DUI_MSGMAP* (*pfnGetBaseMap)();  // null: no base
    const DUI_MSGMAP_ENTRY* lpEntries;
};

class CNotifyPump {
public:
    CNotifyPump() = default;
    virtual ~CNotifyPump() = default;
    CNotifyPump(const CNotifyPump&) = delete;
    CNotifyPump& operator=(const CNotifyPump&) = delete;

    // Routes notifications with sVirtualWnd == name to `pump` (not owned; remove it
    // before it goes away). False when the name is taken.
    bool AddVirtualWnd(const CDuiString& name, CNotifyPump* pump);
    bool RemoveVirtualWnd(const CDuiString& name);
    // The virtual window's pump first, then this class's map chain. True when a handler ran.
    bool NotifyPump(TNotifyUI& msg);

    static const DUI_MSGMAP* GetThisMessageMap();

protected:
    virtual const DUI_MSGMAP* GetMessageMap() const;

private:
    bool LoopDispatch(TNotifyUI& msg);

    std::map<CDuiString, CNotifyPump*> virtualWnds_;  // pumps not owned
};

}  // namespace DuiLib

// Handlers are member functions void (TNotifyUI&) of the class or its bases.
#define DUI_DECLARE_MESSAGE_MAP()                                   \
public:                                                             \
    static const ::DuiLib::DUI_MSGMAP* GetThisMessageMap();         \
                                                                    \
protected:                                                          \
    const ::DuiLib::DUI_MSGMAP* GetMessageMap() const override;     \
                                                                    \
private:

#define DUI_BEGIN_MESSAGE_MAP(theClass, baseClass)                                                      \
    const ::DuiLib::DUI_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }         \
    const ::DuiLib::DUI_MSGMAP* theClass::GetThisMessageMap() {                                          \
        using ThisClass = theClass;                                                                      \
        using BaseClass = baseClass;                                                                     \
        static constexpr ::DuiLib::DUI_MSGMAP_ENTRY kEntries[] = {
#define DUI_ON_MSGTYPE(msgtype, memberFxn) \
    {msgtype, L"", static_cast<::DuiLib::DUI_PMSG>(&ThisClass::memberFxn)},
#define DUI_ON_MSGTYPE_CTRNAME(msgtype, ctrname, memberFxn) \
    {msgtype, ctrname, static_cast<::DuiLib::DUI_PMSG>(&ThisClass::memberFxn)},
#define DUI_END_MESSAGE_MAP()                                                             \
    {nullptr, nullptr, nullptr}};                                                         \
    static constexpr ::DuiLib::DUI_MSGMAP kMap = {&BaseClass::GetThisMessageMap, kEntries}; \
    return &kMap;                                                                        \
    }
