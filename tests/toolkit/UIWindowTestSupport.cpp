// The host window of the toolkit's window tests.
#include "tests/toolkit/UIWindowTestSupport.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

constexpr const wchar_t* kHostClassName = L"TvControlTestHost";

void RegisterHostClass(WNDPROC proc) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // CS_DBLCLKS is needed for a real second click to arrive as WM_LBUTTONDBLCLK. Without it the
    // window gets two plain button-downs.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kHostClassName;
    ::RegisterClassExW(&wc);  // fails harmlessly when already registered
}

std::wstring Joined(const RecordedNotify& note) { return note.type + L":" + note.sender; }

}  // namespace

// `this` travels as the creation parameter so WindowProc can store it at WM_NCCREATE. hwnd_ is set
// only once CreateWindowExW returns, so messages sent during creation fall through to
// DefWindowProcW.
ControlHost::ControlHost(int width, int height, Show show) : width_(width), height_(height) {
    RegisterHostClass(&ControlHost::WindowProc);
    const DWORD style = WS_POPUP | WS_CLIPCHILDREN | (show == Show::Shown ? WS_VISIBLE : 0);
    hwnd_ = ::CreateWindowExW(0, kHostClassName, L"control host", style, 0, 0, width, height, nullptr, nullptr,
                              ::GetModuleHandleW(nullptr), this);
    // The manager is bound to the window before the host registers as its notifier. Only from then
    // on are notifications recorded in notes.
    manager_.Init(hwnd_);
    manager_.AddNotifier(this);
    ::SetFocus(hwnd_);
}

ControlHost::~ControlHost() {
    // The notifier is removed before the window is destroyed, the reverse of the constructor's
    // order.
    manager_.RemoveNotifier(this);
    ::DestroyWindow(hwnd_);
}

void ControlHost::Attach(DuiLib::CControlUI* root) {
    // ASSERT_TRUE returns from this function on failure, so a root the manager refuses is neither
    // painted nor followed by a clearing of notes.
    ASSERT_TRUE(manager_.AttachDialog(root));
    Paint();
    notes.clear();
}

std::unique_ptr<DuiLib::CRenderSurface> ControlHost::Paint() {
    // The surface is filled white before painting, so anything the controls leave undrawn reads as
    // 0xFFFFFFFF. Callers that only want layout discard the returned surface.
    auto surface = DuiLib::CRenderSurface::Create(width_, height_);
    surface->Fill(0xFFFFFFFF);
    manager_.PaintTo(surface->GetDC(), RECT{0, 0, width_, height_});
    return surface;
}

void ControlHost::PaintNow() {
    ::InvalidateRect(hwnd_, nullptr, FALSE);
    ::UpdateWindow(hwnd_);
}

LRESULT ControlHost::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageW(hwnd_, message, wParam, lParam);
}

LRESULT ControlHost::SendAt(UINT message, POINT pt, WPARAM wParam) {
    // MAKELPARAM puts x in the low word and y in the high word, the layout mouse messages use.
    return Send(message, wParam, MAKELPARAM(pt.x, pt.y));
}

void ControlHost::Click(POINT pt) {
    // The move comes first so the manager sees the pointer over the target before the button goes
    // down, as with a real mouse.
    Move(pt);
    Down(pt);
    Up(pt);
}

void ControlHost::DoubleClick(POINT pt) {
    // Windows' own double-click order is down, up, WM_LBUTTONDBLCLK, up, so the second press
    // arrives as the double-click message.
    Click(pt);
    SendAt(WM_LBUTTONDBLCLK, pt, MK_LBUTTON);
    Up(pt);
}

void ControlHost::Pump() {
    MSG msg{};
    // Three rounds, because dispatching one batch can post further messages, such as a closing
    // window's follow-ups, which a single drain would leave behind.
    for (int round = 0; round < 3; ++round) {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

std::vector<std::wstring> ControlHost::Types(bool withFocus) const {
    std::vector<std::wstring> types;
    for (const RecordedNotify& note : notes) {
        // Focus changes are skipped by default so expectations need not list the
        // setfocus/killfocus pairs that clicks also cause.
        if (!withFocus && (note.type == L"setfocus" || note.type == L"killfocus")) continue;
        types.push_back(Joined(note));
    }
    return types;
}

std::vector<std::wstring> ControlHost::TypesOf(const std::vector<std::wstring>& wanted) const {
    std::vector<std::wstring> types;
    for (const RecordedNotify& note : notes) {
        // The notes form the outer loop, so results keep the sending order, not the order of
        // `wanted`. A type listed twice in `wanted` yields each match twice.
        for (const std::wstring& type : wanted) {
            if (note.type == type) types.push_back(Joined(note));
        }
    }
    return types;
}

void ControlHost::Notify(DuiLib::TNotifyUI& msg) {
    // A notification without a sender is recorded with an empty name. onNotify runs after the
    // recording, so it already sees this note in notes.
    notes.push_back({msg.sType, msg.pSender ? std::wstring(msg.pSender->GetName()) : L"", msg.wParam, msg.lParam});
    if (onNotify) onNotify(msg);
}

LRESULT CALLBACK ControlHost::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE is the first point where the creation parameter is available. Storing it in
    // GWLP_USERDATA lets every later message find its host.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* host = reinterpret_cast<ControlHost*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Comparing hwnd_ keeps messages that arrive before CreateWindowExW has returned away from a
    // manager that has not yet been initialised.
    if (host && host->hwnd_ == hwnd) {
        LRESULT result = 0;
        // An exception is caught here and turned into a test failure. The message then goes to
        // DefWindowProcW, so the exception never reaches the system code that called the window
        // procedure.
        try {
            if (host->manager_.MessageHandler(message, wParam, lParam, result)) return result;
        } catch (...) {
            ADD_FAILURE() << "an exception reached the window procedure";
        }
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace tests
