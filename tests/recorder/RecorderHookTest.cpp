// "Recorder.dll" under synthetic input: a click, a wheel turn and a key pressed with Alt
// reach the window as the registered messages, and nothing does after unhooking.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "recorder-hook/RecorderHookApi.h"
#include "recorder/HookLibrary_win.h"
#include "tests/recorder/SyntheticInput.h"

namespace {

using tests::KeyInput;
using tests::MouseInput;

// The key pressed while Alt is held.
constexpr int kKeyX = 0x58;

// One message as the target window's procedure received it; the lists keep arrival order.
struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A visible top-level window that notes every hook message and the key-up messages it
// gets itself. It swallows the system-key messages, so Alt never opens a menu loop.
class HookTargetWindow {
public:
    // The ids come from RegisterWindowMessageW on the hook API's names, which returns the same id
    // for the same name across the session, so they match the messages the library posts.
    HookTargetWindow()
        : mouseMessage_(RegisterWindowMessageW(recorder_hook::kMouseMessageName)),
          keyboardMessage_(RegisterWindowMessageW(recorder_hook::kKeyboardMessageName)) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &HookTargetWindow::Proc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"RecorderHookTestTarget";
        RegisterClassW(&windowClass);
        // `this` goes in as the creation parameter so that Proc can find the object from
        // WM_NCCREATE on.
        window_ = CreateWindowExW(0, windowClass.lpszClassName, L"hook target", WS_POPUP | WS_VISIBLE, 100, 100, 200,
                                  200, nullptr, nullptr, windowClass.hInstance, this);
        // Foreground and focus make the injected keys arrive at this window, which the check after
        // unhooking relies on.
        SetForegroundWindow(window_);
        SetFocus(window_);
    }
    ~HookTargetWindow() { DestroyWindow(window_); }

    HWND Handle() const { return window_; }
    UINT MouseMessage() const { return mouseMessage_; }
    UINT KeyboardMessage() const { return keyboardMessage_; }
    std::vector<Received> hookMessages;
    std::vector<WPARAM> ownKeyUps;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // Messages sent before WM_NCCREATE find no pointer stored yet, so self is null and they go
        // straight to DefWindowProcW.
        if (message == WM_NCCREATE) {
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        }
        auto* self = reinterpret_cast<HookTargetWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self && (message == self->mouseMessage_ || message == self->keyboardMessage_)) {
            self->hookMessages.push_back({message, wParam, lParam});
            return 0;
        }
        // A WM_KEYUP is the proof that injected input reached the window itself.
        if (self && message == WM_KEYUP) self->ownKeyUps.push_back(wParam);
        if (message == WM_SYSKEYDOWN || message == WM_SYSKEYUP || message == WM_SYSCHAR) return 0;
        return DefWindowProcW(window, message, wParam, lParam);
    }

    UINT mouseMessage_;
    UINT keyboardMessage_;
    HWND window_ = nullptr;
};

// Keeps the messages with one id, in the order they arrived.
std::vector<Received> Only(const std::vector<Received>& all, UINT message) {
    std::vector<Received> selected;
    for (const Received& received : all) {
        if (received.message == message) selected.push_back(received);
    }
    return selected;
}

class RecorderHook : public ::testing::Test {
protected:
    // An empty Problem() means the default library loaded with its exports. The last test shows
    // that otherwise it names the missing file or export.
    void SetUp() override { ASSERT_TRUE(library_.Problem().empty()) << "Recorder.dll beside the test program"; }

    // Declared before target_, so the window is destroyed first and the library after it.
    recorder::HookLibrary library_;
    HookTargetWindow target_;
};

TEST_F(RecorderHook, ReportsClickWheelAndAltKeyThenNothingAfterUnhook) {
    ASSERT_TRUE(library_.SetHook(target_.Handle()));
    // A fixed cursor position, so the click and wheel reports can be compared with MAKELPARAM(150,
    // 160).
    ASSERT_TRUE(SetCursorPos(150, 160));
    const UINT mouse = target_.MouseMessage();
    const UINT keyboard = target_.KeyboardMessage();
    // Waits for at least four reports of each kind. For the mouse these are the click's down and
    // up plus the wheel's position and delta; for the keyboard, Alt and X each go down and up.
    // Exact counts are checked only after unhooking, so any extra report fails.
    EXPECT_TRUE(tests::InjectUntil(
        {MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP),
         MouseInput(MOUSEEVENTF_WHEEL, static_cast<DWORD>(-WHEEL_DELTA)), KeyInput(VK_MENU, false),
         KeyInput(kKeyX, false), KeyInput(kKeyX, true), KeyInput(VK_MENU, true)},
        [&] {
            return Only(target_.hookMessages, mouse).size() >= 4 && Only(target_.hookMessages, keyboard).size() >= 4;
        }));
    library_.UnHook();

    const LPARAM point = MAKELPARAM(150, 160);
    const std::vector<Received> mouseMessages = Only(target_.hookMessages, mouse);
    ASSERT_EQ(mouseMessages.size(), 4u);
    EXPECT_EQ(mouseMessages[0].wParam, recorder_hook::kLeftDown);
    EXPECT_EQ(mouseMessages[0].lParam, point);
    EXPECT_EQ(mouseMessages[1].wParam, recorder_hook::kLeftUp);
    EXPECT_EQ(mouseMessages[1].lParam, point);
    EXPECT_EQ(mouseMessages[2].wParam, recorder_hook::kWheel);
    EXPECT_EQ(mouseMessages[2].lParam, point);
    EXPECT_EQ(mouseMessages[3].wParam, recorder_hook::kWheel);
    // The delta sits in the high word and is cast to short to keep its sign.
    EXPECT_EQ(static_cast<short>(HIWORD(mouseMessages[3].lParam)), -WHEEL_DELTA);

    // Alt may be reported by its generic or its left-hand code; X comes as plain key
    // down and up although Windows gives it as a system key while Alt is held.
    const std::vector<Received> keys = Only(target_.hookMessages, keyboard);
    ASSERT_EQ(keys.size(), 4u);
    const WPARAM expectedActions[] = {recorder_hook::kKeyDown, recorder_hook::kKeyDown, recorder_hook::kKeyUp,
                                      recorder_hook::kKeyUp};
    // The expected order is Alt down, X down, X up, Alt up.
    for (size_t k = 0; k < keys.size(); ++k) EXPECT_EQ(keys[k].wParam, expectedActions[k]) << k;
    EXPECT_TRUE(keys[0].lParam == VK_MENU || keys[0].lParam == VK_LMENU) << keys[0].lParam;
    EXPECT_EQ(keys[1].lParam, kKeyX);
    EXPECT_EQ(keys[2].lParam, kKeyX);
    // Alt's release is reported with the same code as its press, whichever of the two codes that
    // was.
    EXPECT_EQ(keys[3].lParam, keys[0].lParam);

    // After unhooking, a key reaches the window itself but no report comes any more.
    target_.hookMessages.clear();
    target_.ownKeyUps.clear();
    // Waiting for the window's own key-up first shows the input was delivered. An empty hook list
    // then means no report came, rather than input still on its way.
    ASSERT_TRUE(tests::InjectUntil({KeyInput(kKeyX, false), KeyInput(kKeyX, true)}, [&] {
        return !target_.ownKeyUps.empty();
    })) << "the key never reached the window";
    EXPECT_TRUE(target_.hookMessages.empty());
}

TEST(RecorderHookLibrary, RefusesAWindowThatDoesNotExistAndNamesWhatIsMissing) {
    const recorder::HookLibrary library;
    ASSERT_TRUE(library.Problem().empty());
    // SetHook refuses a null window handle even when the library loaded.
    EXPECT_FALSE(library.SetHook(nullptr));
    const recorder::HookLibrary missing(L"NoSuchRecorder.dll");
    EXPECT_NE(missing.Problem().find(L"NoSuchRecorder.dll"), std::wstring::npos);
    EXPECT_FALSE(missing.SetHook(nullptr));
    // kernel32.dll loads but has no SetHook export, so the problem names the export rather than
    // the file.
    const recorder::HookLibrary noExports(L"kernel32.dll");
    EXPECT_NE(noExports.Problem().find(L"SetHook"), std::wstring::npos);
}

}  // namespace
