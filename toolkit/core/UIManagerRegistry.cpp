// The per-thread list of paint managers, the process-wide settings the manager's
// statics forward to, and pre-translation of a modal loop's messages.
#include "toolkit/core/UIManagerRegistry.h"

#include <algorithm>

#include "toolkit/core/UIManager.h"

namespace DuiLib {
namespace {

// A plain pointer, made with the thread's first manager and freed with its last: with
// mingw-w64's emulated TLS, a thread_local with a destructor is destroyed after its
// storage was freed when the thread ends, which corrupts the heap. A thread that ends
// with no window left (every thread should) leaves nothing behind.
thread_local std::vector<CPaintManagerUI*>* tManagers = nullptr;

}  // namespace

void ThreadManagers::Add(CPaintManagerUI* manager) {
    if (Contains(manager)) return;
    if (!tManagers) tManagers = new std::vector<CPaintManagerUI*>;
    tManagers->push_back(manager);
}

void ThreadManagers::Remove(CPaintManagerUI* manager) {
    if (!tManagers) return;
    tManagers->erase(std::remove(tManagers->begin(), tManagers->end(), manager), tManagers->end());
    if (!tManagers->empty()) return;
    delete tManagers;
    tManagers = nullptr;
}

bool ThreadManagers::Contains(const CPaintManagerUI* manager) {
    return tManagers && std::find(tManagers->begin(), tManagers->end(), manager) != tManagers->end();
}

std::vector<CPaintManagerUI*> ThreadManagers::Snapshot() {
    return tManagers ? *tManagers : std::vector<CPaintManagerUI*>();
}

bool CPaintManagerUI::TranslateMessage(const LPMSG pMsg) {
    if (!pMsg) return false;
    for (CPaintManagerUI* manager : ThreadManagers::Snapshot()) {
        if (!ThreadManagers::Contains(manager)) continue;  // destroyed by an earlier handler
        HWND window = manager->GetPaintWindow();
        if (!window || (pMsg->hwnd != window && !::IsChild(window, pMsg->hwnd))) continue;
        LRESULT lRes = 0;
        if (manager->PreMessageHandler(pMsg->message, pMsg->wParam, pMsg->lParam, lRes)) return true;
    }
    return false;
}

// ---- process-wide settings ---------------------------------------------------------

namespace {

HINSTANCE& ProcessInstance() {
    // Set once at start-up, before any window thread runs, and only read afterwards.
    static HINSTANCE instance = nullptr;
    return instance;
}

}  // namespace

void CPaintManagerUI::SetInstance(HINSTANCE hInst) { ProcessInstance() = hInst; }

HINSTANCE CPaintManagerUI::GetInstance() {
    HINSTANCE instance = ProcessInstance();
    return instance ? instance : ::GetModuleHandleW(nullptr);
}

CDuiString CPaintManagerUI::GetInstancePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = ::GetModuleFileNameW(GetInstance(), path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return CDuiString();
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    size_t slash = path.find_last_of(L"\\/");
    return path.substr(0, slash == std::wstring::npos ? 0 : slash + 1);
}

HINSTANCE CPaintManagerUI::GetResourceDll() { return GetInstance(); }
void CPaintManagerUI::SetResourcePath(LPCTSTR pStrPath) { ProcessResourceLocation::SetPath(pStrPath ? pStrPath : L""); }
const CDuiString CPaintManagerUI::GetResourcePath() { return ProcessResourceLocation::Path(); }
void CPaintManagerUI::SetResourceZip(LPCTSTR pStrZip, bool bCachedResourceZip) {
    ProcessResourceLocation::SetZip(pStrZip ? pStrZip : L"", bCachedResourceZip);
}
const CDuiString CPaintManagerUI::GetResourceZip() { return ProcessResourceLocation::ZipName(); }
bool CPaintManagerUI::IsCachedResourceZip() { return ProcessResourceLocation::IsZipHeldOpen(); }

}  // namespace DuiLib
