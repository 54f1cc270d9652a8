// CVQWindow: plain-file layouts, soft layout failures, close requests and the
// forwarding of notifications and clicks to the script binding.
#include "ui/ScriptWindow.h"

namespace {

// Registered, so that no message a script sends to its own window can pass for it.
UINT CloseRequestMessage() {
    // Set once on the first call. RegisterWindowMessageW gives the same number for the same name
    // everywhere in the session, so PostCloseRequest on any thread and HandleCustomMessage on the
    // window's thread always agree on it.
    static const UINT message = RegisterWindowMessageW(L"TessavondScriptWindowCloseRequest");
    return message;
}

// Predicate for FindControl. It returns the control only when it is the very pointer wanted, which
// ends the search; nullptr lets the search go on.
DuiLib::CControlUI* SameControl(DuiLib::CControlUI* control, LPVOID wanted) {
    return control == wanted ? control : nullptr;
}

}  // namespace

DUI_BEGIN_MESSAGE_MAP(CVQWindow, DuiLib::CNotifyPump)
DUI_ON_MSGTYPE(L"click", OnClick)
DUI_END_MESSAGE_MAP()

CVQWindow::CVQWindow(LPCTSTR xmlName, LPCTSTR folder, IScriptWindowEvents& events)
    : CXMLWnd(xmlName), m_strFolder(folder != nullptr ? folder : L""), events_(events) {}

bool CVQWindow::CreateShown() {
    return Create(nullptr, L"Tessavond", WS_VISIBLE | WS_OVERLAPPEDWINDOW, WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES) !=
           nullptr;
}

bool CVQWindow::HoldsControl(const DuiLib::CControlUI* control) {
    DuiLib::CControlUI* root = m_PaintManager.GetRoot();
    if (root == nullptr || control == nullptr) return false;
    // The const_cast is there only to fit FindControl's LPVOID argument. SameControl compares it
    // and never writes through it.
    return root->FindControl(SameControl, const_cast<DuiLib::CControlUI*>(control), DuiLib::UIFIND_ALL) != nullptr;
}

// The result is ignored. A handle that is no longer a window just makes the post fail.
void CVQWindow::PostCloseRequest(HWND hwnd) { ::PostMessageW(hwnd, CloseRequestMessage(), 0, 0); }

void CVQWindow::Notify(DuiLib::TNotifyUI& msg) {
    events_.OnScriptWindowNotify(*this, msg);
    // The base here is WindowImplBase, so the message map turns a "click" into OnClick only after
    // the events have seen the notification.
    WindowImplBase::Notify(msg);
}

void CVQWindow::OnClick(DuiLib::TNotifyUI& msg) {
    events_.OnScriptWindowClick(*this, msg);
    CXMLWnd::OnClick(msg);
}

// Left empty, so CXMLWnd::InitWindow never fills version labels in a script window.
void CVQWindow::InitWindow() {}

DuiLib::CDuiString CVQWindow::GetSkinFolder() { return m_strFolder.c_str(); }

DuiLib::UILIB_RESOURCETYPE CVQWindow::GetResourceType() const { return DuiLib::UILIB_FILE; }

DuiLib::CDuiString CVQWindow::GetZIPFileName() const { return L""; }

// Records the failure instead of calling the base, so the process goes on. For example, message
// "bad attribute" with location "main.xml" gives "bad attribute (main.xml)".
void CVQWindow::OnLayoutFailure(const DuiLib::CDuiString& message, const DuiLib::CDuiString& location) {
    layoutFailure_ = std::wstring(message);
    if (!location.IsEmpty()) layoutFailure_ += L" (" + std::wstring(location) + L")";
}

// Any other message leaves bHandled false, so the base handles it. Close(IDCANCEL) ends ShowModal
// with IDCANCEL.
LRESULT CVQWindow::HandleCustomMessage(UINT uMsg, WPARAM, LPARAM, bool& bHandled) {
    bHandled = uMsg == CloseRequestMessage();
    if (bHandled) Close(IDCANCEL);
    return 0;
}

// Nothing is deleted here; the binding releases the object after this report.
void CVQWindow::OnFinalMessage(HWND hWnd) { events_.OnScriptWindowDestroyed(*this, hWnd); }
