// CNotifyPump: virtual windows and the walk along a class's message map chain.
#include "toolkit/core/UINotifyPump.h"

#include "toolkit/core/UIControl.h"

namespace DuiLib {
namespace {

bool Matches(const DUI_MSGMAP_ENTRY& entry, const TNotifyUI& msg) {
    // The message type must match exactly, and a null or empty control name in the entry accepts
    // any sender.
    if (msg.sType != entry.sMsgType) return false;
    if (entry.sCtrlName == nullptr || entry.sCtrlName[0] == 0) return true;
    return msg.pSender != nullptr && msg.pSender->GetName() == entry.sCtrlName;
}

const DUI_MSGMAP_ENTRY* FindEntry(const DUI_MSGMAP* map, const TNotifyUI& msg) {
    // The class's own map is searched first, then each base map in turn, so the first matching
    // entry wins and a derived entry overrides a base one. Each entry array ends at a null type.
    for (; map != nullptr; map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const DUI_MSGMAP_ENTRY* entry = map->lpEntries; entry->sMsgType != nullptr; ++entry) {
            if (Matches(*entry, msg)) return entry;
        }
    }
    return nullptr;
}

// The map has no base and only the terminator, so every chain stops here without a match from this
// class.
constexpr DUI_MSGMAP_ENTRY kNoEntries[] = {{nullptr, nullptr, nullptr}};
constexpr DUI_MSGMAP kPumpMap = {nullptr, kNoEntries};

}  // namespace

const DUI_MSGMAP* CNotifyPump::GetThisMessageMap() { return &kPumpMap; }

const DUI_MSGMAP* CNotifyPump::GetMessageMap() const { return GetThisMessageMap(); }

bool CNotifyPump::AddVirtualWnd(const CDuiString& name, CNotifyPump* pump) {
    if (pump == nullptr) return false;
    // Emplace keeps an existing name, so registering the same name again returns false and leaves
    // the first pump in place.
    return virtualWnds_.emplace(name, pump).second;
}

bool CNotifyPump::RemoveVirtualWnd(const CDuiString& name) { return virtualWnds_.erase(name) > 0; }

bool CNotifyPump::NotifyPump(TNotifyUI& msg) {
    if (!msg.sVirtualWnd.empty()) {
        const auto found = virtualWnds_.find(msg.sVirtualWnd);
        // A registered virtual window gets the first try, and the pump's own map is searched only
        // if that window does not handle the message.
        if (found != virtualWnds_.end() && found->second->LoopDispatch(msg)) return true;
    }
    return LoopDispatch(msg);
}

bool CNotifyPump::LoopDispatch(TNotifyUI& msg) {
    const DUI_MSGMAP_ENTRY* entry = FindEntry(GetMessageMap(), msg);
    if (entry == nullptr) return false;
    (this->*(entry->pfn))(msg);
    return true;
}

}  // namespace DuiLib
