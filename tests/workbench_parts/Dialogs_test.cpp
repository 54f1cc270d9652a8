// The hotkey settings window and the new-script name dialog, driven in their modal
// loops with every message box answered.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/FileNameFrameWnd.h"
#include "app/SettingFrameWnd.h"
#include "base/Ini.h"
#include "base/MessageBox.h"
#include "tests/support/TempFolder.h"

namespace {

// The boxes shown while it lives, answered with OK, and the windows that owned them.
class BoxLog {
public:
    // Unlike the thread-safe log the workbench tests share, this one has no lock: the dialogs here
    // show their boxes on the test's own thread. Each box is recorded as "caption|text" and
    // answered with IDOK.
    BoxLog() {
        base::SetOwnedMessageBoxHandler([this](HWND owner, const wchar_t* text, const wchar_t* caption, unsigned) {
            boxes.push_back(std::wstring(caption) + L"|" + text);
            owners.push_back(owner);
            return IDOK;
        });
    }
    // The handler captures `this`, so it is removed before the log goes away; a box shown later
    // would otherwise call into a destroyed object.
    ~BoxLog() { base::SetOwnedMessageBoxHandler(nullptr); }
    // The boxes since the last call.
    std::vector<std::wstring> Take() { return std::exchange(boxes, {}); }
    // True when every box so far was owned by `window`: it stays disabled (no second
    // click, no closing) until the box is answered.
    bool AllOwnedBy(HWND window) const {
        // Every recorded owner must be exactly `window`.
        for (HWND owner : owners)
            if (owner != window) return false;
        // An empty log counts as false, so a test that expected boxes but saw none fails here too.
        return !owners.empty();
    }

    std::vector<std::wstring> boxes;
    std::vector<HWND> owners;
};

// Runs `steps` inside the window's modal loop (from a thread timer the loop dispatches)
// and returns what ShowModal returned. The steps must close the window.
std::function<void()> g_pendingSteps;

// The timer belongs to no window, so the callback gets the id SetTimer returned. Killing it first
// makes the steps run once.
void CALLBACK RunPendingSteps(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    // The steps are moved out of the global before they run, leaving it empty for the next
    // RunModal.
    std::exchange(g_pendingSteps, nullptr)();
}

// ShowModal blocks until the window closes. The timer message reaches RunPendingSteps through the
// modal loop's own dispatch, so the steps run inside that loop; steps that never close the window
// leave ShowModal waiting.
UINT RunModal(DuiLib::CWindowWnd& window, std::function<void()> steps) {
    g_pendingSteps = std::move(steps);
    // A 10 ms delay lets the modal loop start before the steps run.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, RunPendingSteps);
    const UINT result = window.ShowModal();
    // This also covers a timer that never fired; when it already fired, the id is gone and this
    // call does nothing.
    KillTimer(nullptr, timer);
    return result;
}

// EXPECT rather than ASSERT, because an ASSERT cannot return a value from this function. A missing
// control is reported and nullptr comes back.
DuiLib::CControlUI* Find(DuiLib::WindowImplBase& window, const wchar_t* name) {
    DuiLib::CControlUI* control = window.GetPaintManager().FindControl(name);
    EXPECT_NE(control, nullptr) << "no control " << testing::PrintToString(std::wstring(name));
    return control;
}

std::wstring TextOf(DuiLib::WindowImplBase& window, const wchar_t* name) {
    DuiLib::CControlUI* control = Find(window, name);
    return control != nullptr ? std::wstring(control->GetText()) : L"<none>";
}

// What the hot-key box does when a combination is pressed: shows it, then reports it.
void Capture(DuiLib::WindowImplBase& window, const wchar_t* name, const wchar_t* hotKey) {
    // The text is set before the notification is sent, as the real hot-key box does, because the
    // window reads the captured combination from the control's text.
    DuiLib::CControlUI* control = Find(window, name);
    control->SetText(hotKey);
    window.GetPaintManager().SendNotify(control, L"hotkeycaptured");
}

void Click(DuiLib::WindowImplBase& window, const wchar_t* name) {
    window.GetPaintManager().SendNotify(Find(window, name), L"click");
}

// a.ini beside a.js starts with Start = Ctrl + F5 and Stop = Ctrl + F6. Each capture is checked
// against the other box's current text, and a refused one restores the text last accepted.
TEST(SettingFrameWnd, RefusesEqualHotKeysAndSavesWhatWasAccepted) {
    tests::TempFolder folder;
    const std::wstring script = folder / L"a.js";
    ASSERT_TRUE(base::WriteIniString(L"HotKey", L"Start", L"Ctrl + F5", folder / L"a.ini"));
    ASSERT_TRUE(base::WriteIniString(L"HotKey", L"Stop", L"Ctrl + F6", folder / L"a.ini"));
    BoxLog boxes;
    CSettingFrameWnd window(script);
    ASSERT_NE(window.Create(nullptr, CSettingFrameWnd::kCaption, CSettingFrameWnd::kStyle, 0), nullptr);
    EXPECT_EQ(window.IniPath(), folder / L"a.ini");
    RunModal(window, [&] {
        EXPECT_EQ(TextOf(window, L"hkeStartHotKey"), L"Ctrl + F5");
        EXPECT_EQ(TextOf(window, L"hkeStopHotKey"), L"Ctrl + F6");

        // Ctrl + F5 equals Start, so it is refused and Stop shows the ini value again.
        Capture(window, L"hkeStopHotKey", L"Ctrl + F5");
        EXPECT_EQ(boxes.Take(), std::vector<std::wstring>{L"警告|热键不能一样"});
        EXPECT_EQ(TextOf(window, L"hkeStopHotKey"), L"Ctrl + F6") << "the ini value is back";

        Capture(window, L"hkeStopHotKey", L"Alt + F7");
        EXPECT_TRUE(boxes.Take().empty());
        // Start now collides with the accepted Stop value Alt + F7, so it is refused and Start
        // returns to Ctrl + F5.
        Capture(window, L"hkeStartHotKey", L"Alt + F7");
        EXPECT_EQ(boxes.Take(), std::vector<std::wstring>{L"警告|热键不能一样"});
        EXPECT_EQ(TextOf(window, L"hkeStartHotKey"), L"Ctrl + F5");
        // Ctrl + F5 collides with Start again. Its box is discarded here because the point is what
        // the text goes back to: Alt + F7, the last accepted value, not the ini value.
        Capture(window, L"hkeStopHotKey", L"Ctrl + F5");
        boxes.Take();
        EXPECT_EQ(TextOf(window, L"hkeStopHotKey"), L"Alt + F7") << "the last accepted capture is back";

        // The window answers the caption double click with 0 and stays unmaximised.
        EXPECT_EQ(SendMessageW(window.GetHWND(), WM_NCLBUTTONDBLCLK, HTCAPTION, 0), 0);
        EXPECT_FALSE(IsZoomed(window.GetHWND())) << "a caption double click must not maximise";

        // Two saves give two boxes and leave the window open; every box so far, refusals included,
        // was owned by this window.
        Click(window, L"btnSettingOK");
        Click(window, L"btnSettingOK");
        EXPECT_EQ(boxes.Take(), (std::vector<std::wstring>{L"警告|保存成功", L"警告|保存成功"}));
        EXPECT_TRUE(IsWindow(window.GetHWND())) << "the window stays open after saving";
        EXPECT_TRUE(boxes.AllOwnedBy(window.GetHWND()));
        Click(window, L"closebtn");
    });
    // After the window closes, the ini holds the saved pair: Start unchanged and Stop the accepted
    // Alt + F7.
    EXPECT_EQ(base::ReadIniString(L"HotKey", L"Start", folder / L"a.ini", 200), L"Ctrl + F5");
    EXPECT_EQ(base::ReadIniString(L"HotKey", L"Stop", folder / L"a.ini", 200), L"Alt + F7");
}

// The script's folder does not exist, so its ini cannot be written.
TEST(SettingFrameWnd, SaysSoWhenTheIniCannotBeWritten) {
    tests::TempFolder folder;
    BoxLog boxes;
    CSettingFrameWnd window(folder / L"missing\\a.js");
    ASSERT_NE(window.Create(nullptr, CSettingFrameWnd::kCaption, CSettingFrameWnd::kStyle, 0), nullptr);
    RunModal(window, [&] {
        // Nothing could be read, so the Start box starts empty.
        EXPECT_EQ(TextOf(window, L"hkeStartHotKey"), L"");
        Click(window, L"btnSettingOK");
        const auto shown = boxes.Take();
        ASSERT_EQ(shown.size(), 1u);
        // The failure box names the ini path, built from the script path with .js replaced by
        // .ini.
        EXPECT_EQ(shown[0], L"警告|保存失败，无法写入脚本的ini文件:\n" + folder / L"missing\\a.ini");
        Click(window, L"closebtn");
    });
}

// A combination the workbench could never register is refused when it is captured, with
// the reason, in a box the window owns; the box shows its kept text again.
TEST(SettingFrameWnd, RefusesHotKeysThatCannotBeRegistered) {
    // No a.ini exists at first, so both boxes start empty and the save must create the file.
    tests::TempFolder folder;
    BoxLog boxes;
    CSettingFrameWnd window(folder / L"a.js");
    ASSERT_NE(window.Create(nullptr, CSettingFrameWnd::kCaption, CSettingFrameWnd::kStyle, 0), nullptr);
    const struct {
        const wchar_t* box;
        const wchar_t* captured;
        // Five parts are refused and four are kept, whatever the order of the modifiers. Modifiers
        // alone, ending in "+ ", are refused for lacking a key.
        const wchar_t* refusal;  // null: kept
    } captures[] = {
        {L"hkeStartHotKey", L"Ctrl + Shift + Alt + Win + F5", L"警告|热键最多由四部分组成(如 Ctrl + Shift + Alt + F5),这个组合键无法注册"},
        {L"hkeStartHotKey", L"Ctrl + Shift + Alt + F5", nullptr},
        {L"hkeStopHotKey", L"Ctrl + Shift + ", L"警告|热键中没有可注册的按键(如 F5、A),这个组合键无法注册"},
        {L"hkeStopHotKey", L"Win + Shift + Alt + Ctrl + F6", L"警告|热键最多由四部分组成(如 Ctrl + Shift + Alt + F5),这个组合键无法注册"},
        {L"hkeStopHotKey", L"Alt + F6", nullptr},
    };
    RunModal(window, [&] {
        for (const auto& capture : captures) {
            SCOPED_TRACE(testing::PrintToString(std::wstring(capture.captured)));
            // Each row starts from what earlier rows left: a refusal puts back this text, and an
            // accepted capture replaces it.
            const std::wstring before = TextOf(window, capture.box);
            Capture(window, capture.box, capture.captured);
            const std::vector<std::wstring> shown = boxes.Take();
            EXPECT_EQ(shown, capture.refusal ? std::vector<std::wstring>{capture.refusal} : std::vector<std::wstring>{});
            EXPECT_EQ(TextOf(window, capture.box), capture.refusal ? before : std::wstring(capture.captured));
        }
        EXPECT_TRUE(boxes.AllOwnedBy(window.GetHWND()));
        Click(window, L"btnSettingOK");
        EXPECT_EQ(boxes.Take(), std::vector<std::wstring>{L"警告|保存成功"});
        Click(window, L"closebtn");
    });
    // Only the kept captures reach the ini: the four-part Start and Alt + F6 for Stop.
    EXPECT_EQ(base::ReadIniString(L"HotKey", L"Start", folder / L"a.ini", 200), L"Ctrl + Shift + Alt + F5");
    EXPECT_EQ(base::ReadIniString(L"HotKey", L"Stop", folder / L"a.ini", 200), L"Alt + F6");
}

// NameRefusal only checks the folder and the name and returns the message text, or nullptr for an
// accepted name. The reserved-name check is case-sensitive, but the check against existing files
// ignores case, as TAKEN shows against taken.js.
TEST(FileNameFrameWnd, NameRefusals) {
    tests::TempFolder folder;
    tests::WriteBytes(folder / L"taken.js", "x");
    struct Row {
        const wchar_t* name;
        const wchar_t* refusal;  // nullptr: accepted
        const char* note;
    } rows[] = {
        {L"", L"文件名不能为空", "empty"},
        {L"a.b", L"文件名不能包含.号", "a dot"},
        {L".", L"文件名不能包含.号", "only a dot"},
        {L"newemptyscript", L"newemptyscript为保留名称不能使用", "reserved"},
        {L"NewEmptyScript", nullptr, "reserved only in its exact case"},
        {L"taken", L"已存在同名文件", "exists"},
        {L"TAKEN", L"已存在同名文件", "exists in other letter case"},
        {L"t*", L"文件名包含非法字符", "a pattern is no name"},
        {L"   ", L"文件名包含非法字符", "blanks only"},
        {L"con", L"文件名包含非法字符", "device name"},
        {L"a\\b", L"文件名包含非法字符", "a folder part"},
        {L"新脚本", nullptr, "Chinese name"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const wchar_t* refusal = CFileNameFrameWnd::NameRefusal(folder.Path(), row.name);
        EXPECT_EQ(refusal != nullptr ? std::wstring(refusal) : L"<none>", row.refusal != nullptr ? row.refusal : L"<none>");
    }
}

// The first dialog is scoped so that it is destroyed before the Cancel and close rows build their
// own.
TEST(FileNameFrameWnd, ConfirmCancelAndCloseGiveTheirResultCodes) {
    tests::TempFolder folder;
    BoxLog boxes;
    {
        CFileNameFrameWnd window(folder.Path());
        ASSERT_NE(window.Create(nullptr, CFileNameFrameWnd::kCaption, WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0), nullptr);
        // The handle is kept while the dialog is alive so the owner check can use it after
        // ShowModal returns.
        const HWND dialog = window.GetHWND();
        const UINT closedWith = RunModal(window, [&] {
            // An empty name is refused with a box; the dialog stays in its loop and the result
            // code stays kNothingChosen.
            Click(window, L"btnConfirm");
            EXPECT_EQ(boxes.Take(), std::vector<std::wstring>{L"警告|文件名不能为空"});
            EXPECT_EQ(window.GetResultCode(), CFileNameFrameWnd::kNothingChosen);
            Find(window, L"edtFileName")->SetText(L"脚本");
            Click(window, L"btnConfirm");
        });
        // A confirmed name ends the modal loop with 1. The result path is the folder plus the
        // typed name with .js appended.
        EXPECT_EQ(closedWith, 1u);
        EXPECT_TRUE(boxes.Take().empty());
        EXPECT_TRUE(boxes.AllOwnedBy(dialog)) << "the refusal belongs to the dialog";
        EXPECT_EQ(window.GetResultCode(), CFileNameFrameWnd::kConfirmed);
        EXPECT_EQ(window.GetResultPath(), folder / L"脚本.js");
    }
    struct Row {
        const wchar_t* button;
        int code;
    } rows[] = {{L"btnCancel", CFileNameFrameWnd::kCancelled}, {L"closebtn", CFileNameFrameWnd::kNothingChosen}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(row.button)));
        CFileNameFrameWnd window(folder.Path());
        ASSERT_NE(window.Create(nullptr, CFileNameFrameWnd::kCaption, WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0), nullptr);
        RunModal(window, [&] {
            Find(window, L"edtFileName")->SetText(L"x");
            Click(window, row.button);
        });
        EXPECT_EQ(window.GetResultCode(), row.code);
        EXPECT_EQ(window.GetResultPath(), L"");
    }
}

}  // namespace
