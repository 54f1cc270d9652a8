// CPaintManagerUI's notifiers and message filters, option groups and per-control timers.
#include <algorithm>

#include "toolkit/core/UIManager.h"
#include "toolkit/core/UIManagerImpl.h"

namespace DuiLib {
namespace {

// Refuses null and items already in the list, so each list holds a pointer at most once, and false
// means nothing was added.
template <class T>
bool AddUnique(std::vector<T*>& list, T* item) {
    if (!item || std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
}

// Only the first match is erased, and false means the item was not in the list.
template <class T>
bool RemoveItem(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

bool CPaintManagerUI::AddNotifier(INotifyUI* pControl) { return AddUnique(impl_->notifiers, pControl); }
bool CPaintManagerUI::RemoveNotifier(INotifyUI* pControl) { return RemoveItem(impl_->notifiers, pControl); }

// The sender's virtual window name is written into the message first, so a handler further down
// can route by it.
void CPaintManagerUI::SendNotify(TNotifyUI& Msg) {
    if (Msg.pSender) Msg.sVirtualWnd = Msg.pSender->GetVirtualWnd();
    // A notifier may remove itself or others while being told: walk a copy and skip
    // the ones that are gone.
    std::vector<INotifyUI*> notifiers = impl_->notifiers;
    // For example, with notifiers A and B, if A removes B during its call, the copy still holds B,
    // but the lookup below no longer finds it, so B is skipped.
    for (INotifyUI* notifier : notifiers) {
        if (std::find(impl_->notifiers.begin(), impl_->notifiers.end(), notifier) == impl_->notifiers.end()) continue;
        notifier->Notify(Msg);
    }
}

void CPaintManagerUI::SendNotify(CControlUI* pControl, LPCTSTR pstrMessage, WPARAM wParam, LPARAM lParam) {
    TNotifyUI msg;
    // A null type becomes an empty string, and the mouse point is the last one the input handlers
    // recorded, not a fresh cursor query.
    msg.sType = pstrMessage ? pstrMessage : L"";
    msg.pSender = pControl;
    msg.dwTimestamp = ::GetTickCount();
    msg.ptMouse = impl_->lastMouse;
    msg.wParam = wParam;
    msg.lParam = lParam;
    SendNotify(msg);
}

bool CPaintManagerUI::AddPreMessageFilter(IMessageFilterUI* pFilter) { return AddUnique(impl_->preFilters, pFilter); }
bool CPaintManagerUI::RemovePreMessageFilter(IMessageFilterUI* pFilter) { return RemoveItem(impl_->preFilters, pFilter); }
bool CPaintManagerUI::AddMessageFilter(IMessageFilterUI* pFilter) { return AddUnique(impl_->filters, pFilter); }
bool CPaintManagerUI::RemoveMessageFilter(IMessageFilterUI* pFilter) { return RemoveItem(impl_->filters, pFilter); }

// ---- option groups ----------------------------------------------------------------

bool CPaintManagerUI::AddOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl) {
    // A null or empty group name is refused, so no group is ever keyed by an empty name.
    if (!pStrGroupName || !*pStrGroupName) return false;
    return AddUnique(impl_->optionGroups[pStrGroupName], pControl);
}

// The pointer leads into the map and stays valid until its group is erased, by RemoveOptionGroup
// emptying it or by RemoveAllOptionGroups.
std::vector<CControlUI*>* CPaintManagerUI::GetOptionGroup(LPCTSTR pStrGroupName) {
    if (!pStrGroupName) return nullptr;
    auto it = impl_->optionGroups.find(pStrGroupName);
    return it == impl_->optionGroups.end() ? nullptr : &it->second;
}

void CPaintManagerUI::RemoveOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl) {
    std::vector<CControlUI*>* group = GetOptionGroup(pStrGroupName);
    if (!group) return;
    RemoveItem(*group, pControl);
    // An emptied group is dropped, so GetOptionGroup returns null for it afterwards.
    if (group->empty()) impl_->optionGroups.erase(pStrGroupName);
}

void CPaintManagerUI::RemoveAllOptionGroups() { impl_->optionGroups.clear(); }

// ---- timers -------------------------------------------------------------------------

bool CPaintManagerUI::SetTimer(CControlUI* pControl, UINT nTimerID, UINT uElapse) {
    if (!pControl || !impl_->hwnd) return false;
    // Killing the control's timer with the same id first keeps one window timer per control and
    // id. For example, setting id 1 on a control twice uses window id 1 and then window id 2, and
    // a late WM_TIMER for 1 finds no entry in OnTimer.
    KillTimer(pControl, nTimerID);
    UINT_PTR windowId = impl_->nextTimerId++;
    // If the window timer fails, the old timer is already gone, no entry is added, and the counter
    // has still advanced.
    if (!::SetTimer(impl_->hwnd, windowId, uElapse, nullptr)) return false;
    impl_->timers.push_back(Impl::Timer{pControl, nTimerID, windowId});
    return true;
}

bool CPaintManagerUI::KillTimer(CControlUI* pControl, UINT nTimerID) {
    auto& timers = impl_->timers;
    auto it = std::find_if(timers.begin(), timers.end(),
                           [&](const Impl::Timer& t) { return t.control == pControl && t.id == nTimerID; });
    if (it == timers.end()) return false;
    // Without a window, only the entry is dropped.
    if (impl_->hwnd) ::KillTimer(impl_->hwnd, it->windowId);
    timers.erase(it);
    return true;
}

void CPaintManagerUI::KillTimer(CControlUI* pControl) {
    auto& timers = impl_->timers;
    for (auto it = timers.begin(); it != timers.end();) {
        if (it->control != pControl) {
            ++it;
            continue;
        }
        if (impl_->hwnd) ::KillTimer(impl_->hwnd, it->windowId);
        // Erase returns the next element, so the loop removes every timer of the control without
        // skipping any.
        it = timers.erase(it);
    }
}

void CPaintManagerUI::RemoveAllTimers() {
    for (const Impl::Timer& timer : impl_->timers) {
        if (impl_->hwnd) ::KillTimer(impl_->hwnd, timer.windowId);
    }
    // The list is cleared even when there is no window to kill timers on.
    impl_->timers.clear();
}

}  // namespace DuiLib
