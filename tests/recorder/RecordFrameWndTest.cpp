// The recorder window: its states driven by WM_HOTKEY and the hook messages, every way it
// ends, the settings panel and its hotkeys, and a recording made with real input.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Ini.h"
#include "base/MessageBox.h"
#include "recorder-hook/RecorderHookApi.h"
#include "recorder/RecordFrameWnd.h"
#include "recorder/RecordFrameWndShared.h"
#include "tests/recorder/SyntheticInput.h"
#include "tests/support/TempFolder.h"
#include "toolkit/controls/UIButton.h"

namespace {

using State = CRecordFrameWnd::State;
using tests::InjectUntil;
using tests::KeyInput;
using tests::MouseInput;
using tests::PumpUntil;

constexpr wchar_t kRecordText[] = L"Ctrl + F9";
constexpr wchar_t kPauseText[] = L"Ctrl + F10";

// A plain top-level window: the recorder's owner, or something to click on.
class PlainWindow {
public:
    explicit PlainWindow(bool visible) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"RecorderTestPlainWindow";
        RegisterClassW(&windowClass);
        handle_ = CreateWindowExW(0, windowClass.lpszClassName, L"plain", WS_POPUP | (visible ? WS_VISIBLE : 0), 500,
                                  400, 120, 80, nullptr, nullptr, windowClass.hInstance, nullptr);
    }
    ~PlainWindow() { DestroyWindow(handle_); }
    HWND Handle() const { return handle_; }

private:
    HWND handle_ = nullptr;
};

// Whether a chord is free: a registration of it on a window of the test works.
bool IsChordFree(UINT modifiers, UINT key) {
    const PlainWindow probe(false);
    const bool registered = RegisterHotKey(probe.Handle(), 0x7000, modifiers, key) != FALSE;
    if (registered) UnregisterHotKey(probe.Handle(), 0x7000);
    return registered;
}

// Answers every message box with OK and keeps its text, for as long as it lives.
struct BoxLog {
    BoxLog() {
        base::SetMessageBoxHandler([this](const wchar_t* text, const wchar_t* caption, unsigned) {
            texts.push_back(std::wstring(caption) + L": " + text);
            return IDOK;
        });
    }
    ~BoxLog() { base::SetMessageBoxHandler(nullptr); }
    std::vector<std::wstring> texts;
};

// A recorder over an ini of the test's own, with a hidden owner, open on its main panel.
class RecorderWindow : public ::testing::Test {
protected:
    void SetUp() override { Open(recorder::SharedHookLibrary()); }
    void TearDown() override {
        if (IsWindow(window_->GetHWND())) DestroyWindow(window_->GetHWND());
    }

    void Open(const recorder::HookLibrary& hooks) {
        base::WriteIniString(L"HotKey", L"Record", kRecordText, ini_);
        base::WriteIniString(L"HotKey", L"Pause", kPauseText, ini_);
        OpenOverIni(hooks);
    }

    // A recorder over the ini as it stands.
    void OpenOverIni(const recorder::HookLibrary& hooks) {
        window_ = std::make_unique<CRecordFrameWnd>(owner_.Handle(), hooks, ini_);
        ASSERT_NE(window_->Create(nullptr, CRecordFrameWnd::kCaption, WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                  WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES),
                  nullptr);
        window_->CenterWindow();
    }

    // Posts a message to the recorder and dispatches it.
    void Post(UINT message, WPARAM wParam, LPARAM lParam = 0) {
        ASSERT_TRUE(PostMessageW(window_->GetHWND(), message, wParam, lParam));
        PumpUntil([] { return true; });
    }
    void PostKey(unsigned action, int vk) { Post(record_frame::HookKeyboardMessage(), action, vk); }
    void Click(const wchar_t* name) {
        DuiLib::CPaintManagerUI& manager = window_->GetPaintManager();
        manager.SendNotify(manager.FindControl(name), L"click");
        PumpUntil([] { return true; });
    }
    void Captured(const wchar_t* editName, const wchar_t* text) {
        DuiLib::CPaintManagerUI& manager = window_->GetPaintManager();
        DuiLib::CControlUI* edit = manager.FindControl(editName);
        edit->SetText(text);
        manager.SendNotify(edit, L"hotkeycaptured");
    }
    DuiLib::CControlUI* Control(const wchar_t* name) { return window_->GetPaintManager().FindControl(name); }
    std::wstring Text(const wchar_t* name) { return std::wstring(Control(name)->GetText()); }
    bool Closed() {
        return PumpUntil([&] { return !IsWindow(window_->GetHWND()); });
    }

    tests::TempFolder folder_;
    const std::wstring ini_ = folder_ / L"app.ini";
    BoxLog boxes_;
    PlainWindow owner_{false};
    std::unique_ptr<CRecordFrameWnd> window_;
};

enum class Trigger { RecordHotKey, PauseHotKey, KeyDown, KeyUp };

struct StateRow {
    const char* note;
    Trigger trigger;
    State state;
    const wchar_t* buttonText;
    const wchar_t* prompt;
    const wchar_t* normalImage;
};

TEST_F(RecorderWindow, StatesFollowTheHotKeysAndTheStopHandsOverTheText) {
    const wchar_t* const recordImage = record_frame::kRecordLook.normalImage;
    const wchar_t* const pauseImage = record_frame::kPauseLook.normalImage;
    const StateRow rows[] = {
        {"pause hotkey while idle does nothing", Trigger::PauseHotKey, State::Idle, L"录制",
         L"按住【Ctrl + F9】开始录制", recordImage},
        {"record hotkey starts", Trigger::RecordHotKey, State::Recording, L"暂停", L"按住【Ctrl + F9】开始录制",
         pauseImage},
        {"a key goes down", Trigger::KeyDown, State::Recording, L"暂停", L"已录制1个动作", pauseImage},
        {"and up", Trigger::KeyUp, State::Recording, L"暂停", L"已录制2个动作", pauseImage},
        {"pause hotkey pauses", Trigger::PauseHotKey, State::Paused, L"继续", L"已录制2个动作", recordImage},
        {"nothing is recorded while paused", Trigger::KeyDown, State::Paused, L"继续", L"已录制2个动作", recordImage},
        {"pause hotkey continues", Trigger::PauseHotKey, State::Recording, L"暂停", L"已录制2个动作", pauseImage},
    };
    EXPECT_EQ(Text(L"lblPrompt"), L"按住【Ctrl + F9】开始录制");
    for (const StateRow& row : rows) {
        SCOPED_TRACE(row.note);
        switch (row.trigger) {
            case Trigger::RecordHotKey:
                Post(WM_HOTKEY, record_frame::RecordHotKeyAtom());
                break;
            case Trigger::PauseHotKey:
                Post(WM_HOTKEY, record_frame::PauseHotKeyAtom());
                break;
            case Trigger::KeyDown:
                PostKey(recorder_hook::kKeyDown, 'A');
                break;
            case Trigger::KeyUp:
                PostKey(recorder_hook::kKeyUp, 'A');
                break;
        }
        EXPECT_EQ(window_->GetState(), row.state);
        EXPECT_EQ(Text(L"btnRecord"), row.buttonText);
        EXPECT_EQ(Text(L"lblPrompt"), row.prompt);
        EXPECT_EQ(std::wstring(static_cast<DuiLib::CButtonUI*>(Control(L"btnRecord"))->GetNormalImage()),
                  row.normalImage);
    }
    Post(WM_HOTKEY, record_frame::RecordHotKeyAtom());
    ASSERT_TRUE(Closed());
    EXPECT_EQ(window_->ResultText(), std::optional<std::string>("KeyPress('a');  // 敲击a键 "));
    EXPECT_TRUE(IsWindowVisible(owner_.Handle()));
    EXPECT_TRUE(IsChordFree(MOD_CONTROL, VK_F9));
    EXPECT_TRUE(IsChordFree(MOD_CONTROL, VK_F10));
    EXPECT_TRUE(boxes_.texts.empty());
}

TEST_F(RecorderWindow, StopWithOnlyTheHotKeyPressesGivesAnEmptyText) {
    ASSERT_FALSE(IsChordFree(MOD_CONTROL, VK_F9)) << "registered from the start";
    Click(L"btnRecord");
    ASSERT_EQ(window_->GetState(), State::Recording);
    PostKey(recorder_hook::kKeyUp, VK_F9);
    PostKey(recorder_hook::kKeyUp, VK_LCONTROL);
    PostKey(recorder_hook::kKeyDown, VK_LCONTROL);
    PostKey(recorder_hook::kKeyDown, VK_F9);
    EXPECT_EQ(Text(L"lblPrompt"), L"已录制4个动作");
    Click(L"btnStop");
    ASSERT_TRUE(Closed());
    EXPECT_EQ(window_->ResultText(), std::optional<std::string>(""));
}

struct CloseRow {
    const char* note;
    int recordClicks;       // before closing: 0 idle, 1 recording, 2 paused
    const wchar_t* button;  // clicked to close; null for the system menu's close (Alt+F4)
};

// Every way out other than a stop of a recording gives no text, gives the hotkeys back
// and shows the owner again.
TEST(RecorderWindowClosing, EndsWithoutTextHowever) {
    const CloseRow rows[] = {
        {"closebtn while recording", 1, L"closebtn"},
        {"closebtn while idle", 0, L"closebtn"},
        {"system close while paused", 2, nullptr},
        {"btnStop while idle", 0, L"btnStop"},
    };
    for (const CloseRow& row : rows) {
        SCOPED_TRACE(row.note);
        tests::TempFolder folder;
        const std::wstring ini = folder / L"app.ini";
        base::WriteIniString(L"HotKey", L"Record", kRecordText, ini);
        const PlainWindow owner(false);
        CRecordFrameWnd window(owner.Handle(), recorder::SharedHookLibrary(), ini);
        ASSERT_NE(window.Create(nullptr, CRecordFrameWnd::kCaption, WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0), nullptr);
        DuiLib::CPaintManagerUI& manager = window.GetPaintManager();
        for (int k = 0; k < row.recordClicks; ++k) manager.SendNotify(manager.FindControl(L"btnRecord"), L"click");
        if (row.button != nullptr) {
            manager.SendNotify(manager.FindControl(row.button), L"click");
        } else {
            PostMessageW(window.GetHWND(), WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(window.GetHWND()); }));
        EXPECT_FALSE(window.ResultText().has_value());
        EXPECT_TRUE(IsWindowVisible(owner.Handle()));
        EXPECT_TRUE(IsChordFree(MOD_CONTROL, VK_F9));
    }
}

// What the main window sees: it is hidden while the recorder runs, visible after, and
// gets the text of a stopped recording (empty here: nothing was recorded).
HWND gRunOwner = nullptr;
bool gRunOwnerHidden = false;

// Runs inside the recorder's modal loop: notes whether the owner is hidden, then starts
// and at once stops a recording.
void CALLBACK StartAndStopTheRecorder(HWND, UINT, UINT_PTR, DWORD) {
    const HWND recorder = FindWindowW(L"VelquarinWnd", CRecordFrameWnd::kCaption);
    if (recorder == nullptr) return;
    gRunOwnerHidden = !IsWindowVisible(gRunOwner);
    PostMessageW(recorder, WM_HOTKEY, record_frame::RecordHotKeyAtom(), 0);
    PostMessageW(recorder, WM_HOTKEY, record_frame::RecordHotKeyAtom(), 0);
}

TEST(RecorderWindowRun, HidesTheOwnerAndHandsOverTheText) {
    const PlainWindow owner(true);
    gRunOwner = owner.Handle();
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, StartAndStopTheRecorder);
    const std::optional<std::string> text = RunRecorder(owner.Handle());
    KillTimer(nullptr, timer);
    EXPECT_TRUE(gRunOwnerHidden);
    EXPECT_TRUE(IsWindowVisible(owner.Handle()));
    EXPECT_EQ(text, std::optional<std::string>(""));
}

TEST_F(RecorderWindow, SettingsPanelChangesAndKeepsTheHotKeys) {
    Click(L"btnSetting");
    EXPECT_FALSE(Control(L"vlMainPanel")->IsVisible());
    EXPECT_TRUE(Control(L"vlSettingPanel")->IsVisible());
    EXPECT_EQ(Text(L"hkeRecordHotKey"), kRecordText);
    EXPECT_EQ(Text(L"hkePauseHotKey"), kPauseText);

    Captured(L"hkePauseHotKey", kRecordText);
    EXPECT_EQ(boxes_.texts, std::vector<std::wstring>{L"警告: 热键不能一样"});
    EXPECT_EQ(Text(L"hkePauseHotKey"), kPauseText) << "the box shows its hotkey again";

    // A capture that registers is kept but stays unregistered until the settings are
    // confirmed; the old chord is given back at once.
    Captured(L"hkeRecordHotKey", L"Ctrl + F11");
    EXPECT_TRUE(IsChordFree(MOD_CONTROL, VK_F11));
    EXPECT_TRUE(IsChordFree(MOD_CONTROL, VK_F9));
    EXPECT_EQ(Text(L"lblPrompt"), L"按住【Ctrl + F9】开始录制");

    Click(L"btnSettingOK");
    EXPECT_TRUE(Control(L"vlMainPanel")->IsVisible());
    EXPECT_FALSE(Control(L"vlSettingPanel")->IsVisible());
    EXPECT_EQ(Text(L"lblPrompt"), L"按住【Ctrl + F11】开始录制");
    EXPECT_FALSE(IsChordFree(MOD_CONTROL, VK_F11));
    EXPECT_FALSE(IsChordFree(MOD_CONTROL, VK_F10));
    EXPECT_EQ(base::ReadIniString(L"HotKey", L"Record", ini_, 200), L"Ctrl + F11");
    EXPECT_EQ(base::ReadIniString(L"HotKey", L"Pause", ini_, 200), kPauseText);
    EXPECT_EQ(boxes_.texts.size(), 1u);

    DestroyWindow(window_->GetHWND());
    EXPECT_TRUE(IsChordFree(MOD_CONTROL, VK_F11));
    OpenOverIni(recorder::SharedHookLibrary());
    EXPECT_EQ(Text(L"lblPrompt"), L"按住【Ctrl + F11】开始录制") << "the next recorder starts with the saved hotkeys";
    EXPECT_FALSE(IsChordFree(MOD_CONTROL, VK_F11));
}

// A capture that cannot become the hotkey is refused on the spot, the old one shown and
// kept in force: a text that can never be registered with the reason, a chord another
// window holds without a word (the old hotkey stays, as it is shown).
TEST_F(RecorderWindow, ACaptureThatCannotBeRegisteredIsRefused) {
    const PlainWindow holder(false);
    ASSERT_TRUE(RegisterHotKey(holder.Handle(), 0x7001, MOD_CONTROL, VK_F7));
    struct Row {
        const wchar_t* text;
        const wchar_t* box;  // null: none
    };
    const Row rows[] = {
        {L"Ctrl + Shift + Alt + Win + F5", L"警告: 热键最多由四部分组成(如 Ctrl + Shift + Alt + F5),这个组合键无法注册"},
        {L"Ctrl + Shift + ", L"警告: 热键中没有可注册的按键(如 F5、A),这个组合键无法注册"},
        {L"Ctrl + F7", nullptr},
    };
    Click(L"btnSetting");
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.text);
        boxes_.texts.clear();
        Captured(L"hkeRecordHotKey", row.text);
        EXPECT_EQ(boxes_.texts, row.box ? std::vector<std::wstring>{row.box} : std::vector<std::wstring>{});
        EXPECT_EQ(Text(L"hkeRecordHotKey"), kRecordText);
        EXPECT_FALSE(IsChordFree(MOD_CONTROL, VK_F9)) << "the old hotkey is in force again";
    }
    Click(L"btnSettingOK");
    EXPECT_EQ(base::ReadIniString(L"HotKey", L"Record", ini_, 200), kRecordText);
    UnregisterHotKey(holder.Handle(), 0x7001);
}

struct HookClickRow {
    const char* note;
    POINT point;
    size_t recorded;  // events the press and the release add
};

// The top-level window at an action's point decides: the recorder's frame and its native
// children (an edit box while it is being edited) are the recorder.
TEST_F(RecorderWindow, ClicksOnTheRecorderAndItsNativeChildrenAreNotRecorded) {
    const PlainWindow other(true);  // above the recorder where they overlap
    const HWND child = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 250, 120, 80, 24, window_->GetHWND(),
                                       nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(child, nullptr);
    RECT own{}, childRect{};
    GetWindowRect(window_->GetHWND(), &own);
    GetWindowRect(child, &childRect);
    const HookClickRow rows[] = {
        {"on the recorder's frame", {own.left + 180, own.top + 64}, 0},
        {"on a native child of the recorder", {childRect.left + 40, childRect.top + 12}, 0},
        {"on another window", {540, 430}, 2},
    };
    Click(L"btnRecord");
    ASSERT_EQ(window_->GetState(), State::Recording);
    for (const HookClickRow& row : rows) {
        SCOPED_TRACE(row.note);
        ASSERT_EQ(GetAncestor(WindowFromPoint(row.point), GA_ROOT),
                  row.recorded ? other.Handle() : window_->GetHWND());
        const size_t before = window_->EventCount();
        Post(record_frame::HookMouseMessage(), recorder_hook::kLeftDown, MAKELPARAM(row.point.x, row.point.y));
        Post(record_frame::HookMouseMessage(), recorder_hook::kLeftUp, MAKELPARAM(row.point.x, row.point.y));
        EXPECT_EQ(window_->EventCount() - before, row.recorded);
    }
}

TEST_F(RecorderWindow, CaptionDoubleClickDoesNotMaximise) {
    EXPECT_EQ(SendMessageW(window_->GetHWND(), WM_NCLBUTTONDBLCLK, HTCAPTION, 0), 0);
    EXPECT_FALSE(IsZoomed(window_->GetHWND()));
}

TEST_F(RecorderWindow, MissingHookLibraryIsReportedAndRecordingDoesNotStart) {
    DestroyWindow(window_->GetHWND());
    const recorder::HookLibrary missing(L"NoSuchRecorder.dll");
    Open(missing);
    Post(WM_HOTKEY, record_frame::RecordHotKeyAtom());
    EXPECT_EQ(window_->GetState(), State::Idle);
    ASSERT_EQ(boxes_.texts.size(), 1u);
    EXPECT_NE(boxes_.texts[0].find(L"NoSuchRecorder.dll"), std::wstring::npos);
    DestroyWindow(window_->GetHWND());
}

// The record chord starts and stops; a click on another window is recorded and one on
// the recorder is not; the chord's own presses leave nothing behind.
TEST_F(RecorderWindow, RealChordRecordsAClickElsewhereOnly) {
    const PlainWindow other(true);
    RECT own{};
    GetWindowRect(window_->GetHWND(), &own);
    const POINT onRecorder{own.left + 180, own.top + 64};  // the prompt label
    // The click on the recorder activates it, which brings it above `other` as Windows
    // does: the point elsewhere lies where the two do not overlap.
    const POINT elsewhere{540, 410};
    ASSERT_FALSE(PtInRect(&own, elsewhere));
    const auto clickAt = [](POINT point) { return [point] { SetCursorPos(point.x, point.y); }; };

    ASSERT_TRUE(InjectUntil({KeyInput(VK_CONTROL, false), KeyInput(VK_F9, false)},
                            [&] { return window_->GetState() == State::Recording; }));
    ASSERT_TRUE(
        InjectUntil({KeyInput(VK_F9, true), KeyInput(VK_CONTROL, true)}, [&] { return window_->EventCount() == 2; }));
    ASSERT_TRUE(InjectUntil(
        {MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)}, [] { return true; }, clickAt(onRecorder)));
    ASSERT_TRUE(InjectUntil(
        {MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)}, [&] { return window_->EventCount() >= 4; },
        clickAt(elsewhere)));
    EXPECT_EQ(window_->EventCount(), 4u) << "the click on the recorder is not recorded";
    ASSERT_TRUE(InjectUntil({KeyInput(VK_CONTROL, false), KeyInput(VK_F9, false)},
                            [&] { return !IsWindow(window_->GetHWND()); }));
    EXPECT_TRUE(InjectUntil({KeyInput(VK_F9, true), KeyInput(VK_CONTROL, true)}, [] { return true; }));
    EXPECT_EQ(window_->ResultText(), std::optional<std::string>("MoveTo(540,410); // 移动到坐标(540,410) \n"
                                                                "LeftClick(); // 左键单击 "));
}

}  // namespace
