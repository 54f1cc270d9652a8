// One recording from the workbench end to end: a click and typed keys of the real mouse
// and keyboard in the fixture program recorded through the hook library, the script
// opened in the editor as a new script, and run-script.exe replaying it against a fresh
// fixture program, which sees the same click and keys.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <future>
#include <regex>
#include <string>
#include <vector>

#include "Scintilla.h"
#include "editor/EditFrameWnd.h"
#include "recorder/RecordFrameWnd.h"
#include "recorder/RecordFrameWndShared.h"
#include "tests/fixtures/fixture_app/FixtureNames.h"
#include "tests/fixtures/fixture_app/FixtureProcess_win.h"
#include "tests/recorder/SyntheticInput.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchAppIni.h"
#include "tests/support/TempFolder.h"
#include "tests/workbench/MainWindowSession.h"
#include "tests/workbench/WorkbenchTestSupport.h"

namespace {

constexpr wchar_t kFixtureTitle[] = L"录制夹具";

std::wstring Root(const tests::TempFolder& folder) {
    std::wstring root = folder.Path();
    root.pop_back();
    return root;
}

// The toolkit window object behind the window with `caption`, or null. Called
// on the thread that owns that window.
template <typename Window>
Window* WindowObject(const wchar_t* caption) {
    const HWND hwnd = ::FindWindowW(L"VelquarinWnd", caption);
    if (hwnd == nullptr) return nullptr;
    return dynamic_cast<Window*>(reinterpret_cast<DuiLib::CWindowWnd*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
}

POINT WindowCentre(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Brings the top-level window of `target` to the front, as a click on its caption would,
// when it is not there yet, and waits until it is and `target` is the window at `point`
// (a window just shown may not be yet). Under Wine a click that has to activate another
// program's window is now and then swallowed by the activation.
bool InFrontAt(HWND target, POINT point) {
    const HWND topLevel = ::GetAncestor(target, GA_ROOT);
    if (::GetForegroundWindow() != topLevel) ::SetForegroundWindow(topLevel);
    return tests::WaitUntil([&] { return ::GetForegroundWindow() == topLevel && ::WindowFromPoint(point) == target; });
}

// A left click with the real mouse at `point` on `target`, in front; the hooks see it.
bool ClickOn(HWND target, POINT point) {
    if (!InFrontAt(target, point)) return false;
    std::vector<INPUT> inputs = {tests::MouseInput(MOUSEEVENTF_LEFTDOWN), tests::MouseInput(MOUSEEVENTF_LEFTUP)};
    return ::SetCursorPos(point.x, point.y) && ::SendInput(2, inputs.data(), sizeof(INPUT)) == 2;
}

// The record hotkey as Windows reports it: it starts an idle recorder and stops a recording.
void PressRecordHotKey() {
    ::PostMessageW(::FindWindowW(L"VelquarinWnd", CRecordFrameWnd::kCaption), WM_HOTKEY,
                   record_frame::RecordHotKeyAtom(), 0);
}

bool TypeKeys(const std::vector<WORD>& keys) {
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        inputs.push_back(tests::KeyInput(key, false));
        inputs.push_back(tests::KeyInput(key, true));
    }
    return ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}

bool HasFocus(const fixture::FixtureProcess& program, int id) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    const DWORD thread = ::GetWindowThreadProcessId(program.MainWindow(), nullptr);
    return ::GetGUIThreadInfo(thread, &info) && info.hwndFocus == ::GetDlgItem(program.MainWindow(), id);
}

// The script lines for a click at `button`, a click at `edit` and the keys a and b; the
// delays between them are what the recording took and are left as "*".
std::string ExpectedScript(POINT button, POINT edit) {
    const auto click = [](POINT at) {
        const std::string x = std::to_string(at.x);
        const std::string y = std::to_string(at.y);
        return "MoveTo(" + x + "," + y + "); // 移动到坐标(" + x + "," + y + ") \nLeftClick(); // 左键单击 \n";
    };
    const std::string delay = "Delay(*);  // 延迟*毫秒\n";
    return click(button) + delay + click(edit) + delay + "KeyPress('a');  // 敲击a键 \n" + delay +
           "KeyPress('b');  // 敲击b键 ";
}

std::string WithoutDelays(const std::string& script) {
    static const std::regex delay(R"(Delay\(-?\d+\);  // 延迟-?\d+毫秒)");
    return std::regex_replace(script, delay, "Delay(*);  // 延迟*毫秒");
}

// Whether the open recorder is in `state` with `events` recorded; false while none is open.
bool RecorderIs(tests::MainWindowSession& session, CRecordFrameWnd::State state, size_t events) {
    bool matches = false;
    session.OnUi([&] {
        auto* recorder = WindowObject<CRecordFrameWnd>(CRecordFrameWnd::kCaption);
        matches = recorder != nullptr && recorder->GetState() == state && recorder->EventCount() == events;
    });
    return matches;
}

// What the recorder and the fixture have seen, for a failed wait's message.
std::string Seen(tests::MainWindowSession& session, const fixture::FixtureProcess& program) {
    std::string recorderSeen = "no recorder";
    session.OnUi([&] {
        if (auto* recorder = WindowObject<CRecordFrameWnd>(CRecordFrameWnd::kCaption))
            recorderSeen = "state " + std::to_string(static_cast<int>(recorder->GetState())) + ", " +
                           std::to_string(recorder->EventCount()) + " events";
    });
    return "recorder: " + recorderSeen +
           "; fixture button: " + base::WStringToUtf8(program.ChildText(fixture::kClickButtonId)) +
           ", edit: " + base::WStringToUtf8(program.ChildText(fixture::kTypingEditId)) +
           ", edit focused: " + (HasFocus(program, fixture::kTypingEditId) ? "yes" : "no");
}

// What the fixture reports: the clicks its button received and the text typed into its edit.
bool FixtureShows(const fixture::FixtureProcess& program, int clicks, const std::wstring& typed) {
    return program.ChildText(fixture::kClickButtonId) == fixture::ClickCountText(clicks) &&
           program.ChildText(fixture::kTypingEditId) == typed;
}

// The main window's record button clicked on its UI thread, which stays in the recorder's
// and then the editor's modal loop until both have closed. Whatever is still open when
// the run is finished (a failed step) is closed, so the test never waits for a loop
// nothing ends.
class RecorderRun {
public:
    explicit RecorderRun(tests::MainWindowSession& session)
        : run_(std::async(std::launch::async, [&session] {
              session.OnUi([&session] { session.SendNotify(session.Find(L"btnRecord"), L"click"); });
          })) {}
    ~RecorderRun() { Finish(); }
    RecorderRun(const RecorderRun&) = delete;
    RecorderRun& operator=(const RecorderRun&) = delete;

    void Finish() {
        if (!run_.valid()) return;
        for (int round = 0; round < 300 && run_.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready;
             ++round) {
            for (const wchar_t* caption : {CRecordFrameWnd::kCaption, CEditFrameWnd::kCaption})
                if (const HWND window = ::FindWindowW(L"VelquarinWnd", caption)) ::PostMessageW(window, WM_CLOSE, 0, 0);
        }
        run_.get();
    }

private:
    std::future<void> run_;
};

struct EditorContent {
    std::wstring path;
    std::string text;
};

// The open editor's script path and text (UTF-8), read on the UI thread; empty while no
// editor is open or its text has not been loaded yet.
EditorContent ReadEditor(tests::MainWindowSession& session) {
    EditorContent content;
    session.OnUi([&] {
        auto* editor = WindowObject<CEditFrameWnd>(CEditFrameWnd::kCaption);
        if (editor == nullptr) return;
        content.path = editor->GetScriptPath();
        std::string text(static_cast<size_t>(editor->GetEditing().Send(SCI_GETLENGTH)) + 1, '\0');
        editor->GetEditing().SendPtr(SCI_GETTEXT, text.size(), text.data());
        text.pop_back();
        content.text = text;
    });
    return content;
}

// Records on the workbench: the text the editor opened with and the points clicked.
struct Recording {
    std::string editorText;
    std::wstring editorPath;
    POINT button{};
    POINT edit{};
};

// Each wait proves the step before it arrived: the recorder counts the events and the
// fixture shows the click and the keys. The recording starts and stops by the record
// hotkey and the fixture program starts once the recorder is open, so that no window is
// activated while recording but by the clicks themselves: without a window manager, Wine
// hands an activation on through the X server, and one handed on late takes the front
// from whatever window has it by then.
void RecordClickAndKeys(const tests::TempFolder& folder, Recording& recording) {
    using State = CRecordFrameWnd::State;
    tests::MainWindowSession session(Root(folder));
    RecorderRun run(session);
    ASSERT_TRUE(tests::WaitUntil([&] { return RecorderIs(session, State::Idle, 0); }));
    EXPECT_FALSE(::IsWindowVisible(session.Hwnd()));
    const fixture::FixtureProcess program(kFixtureTitle, fixture::kInputPanelOption);
    ASSERT_TRUE(program.IsRunning());
    ASSERT_EQ(program.ChildText(fixture::kClickButtonId), fixture::kClickButtonText);
    const HWND button = ::GetDlgItem(program.MainWindow(), fixture::kClickButtonId);
    const HWND edit = ::GetDlgItem(program.MainWindow(), fixture::kTypingEditId);
    recording.button = WindowCentre(button);
    recording.edit = WindowCentre(edit);

    PressRecordHotKey();
    ASSERT_TRUE(tests::WaitUntil([&] { return RecorderIs(session, State::Recording, 0); })) << Seen(session, program);
    ASSERT_TRUE(ClickOn(button, recording.button));
    ASSERT_TRUE(tests::WaitUntil(
        [&] { return RecorderIs(session, State::Recording, 2) && FixtureShows(program, 1, L""); }))
        << Seen(session, program);
    ASSERT_TRUE(ClickOn(edit, recording.edit));
    ASSERT_TRUE(tests::WaitUntil(
        [&] { return RecorderIs(session, State::Recording, 4) && HasFocus(program, fixture::kTypingEditId); }))
        << Seen(session, program);
    ASSERT_TRUE(TypeKeys({'A', 'B'}));
    ASSERT_TRUE(tests::WaitUntil(
        [&] { return RecorderIs(session, State::Recording, 8) && FixtureShows(program, 1, L"ab"); }))
        << Seen(session, program);
    PressRecordHotKey();

    EditorContent editor;
    ASSERT_TRUE(tests::WaitUntil([&] { return !(editor = ReadEditor(session)).text.empty(); }))
        << "the stop opens the editor";
    recording.editorText = editor.text;
    recording.editorPath = editor.path;
    run.Finish();
    EXPECT_TRUE(::IsWindowVisible(session.Hwnd())) << "the main window is back after the recorder and the editor";
}

std::wstring WithSlashes(std::wstring path) {
    for (wchar_t& c : path)
        if (c == L'\\') c = L'/';
    return path;
}

TEST(MainWindowRecording, RecordedClickAndKeysOpenInTheEditorAndReplayInAFreshProgram) {
    tests::TempFolder folder;
    const tests::ScratchAppIni appIni;  // no hotkey texts: nothing is registered, WM_HOTKEY is posted
    tests::BoxLog boxes;
    boxes.AnswerWith(IDNO);  // the editor's new script is not saved
    Recording recording;
    ASSERT_NO_FATAL_FAILURE(RecordClickAndKeys(folder, recording));
    EXPECT_EQ(WithSlashes(recording.editorPath), WithSlashes(folder / L"newemptyscript.js"));
    ASSERT_EQ(WithoutDelays(recording.editorText), ExpectedScript(recording.button, recording.edit))
        << recording.editorText;

    // A fresh program opens its window where the recorded one was, so the recorded
    // points hit the same controls. It is in front, as the recorded one was when the
    // recording clicked it.
    const fixture::FixtureProcess program(kFixtureTitle, fixture::kInputPanelOption);
    ASSERT_TRUE(program.IsRunning());
    ASSERT_EQ(program.ChildText(fixture::kTypingEditId), L"");
    ASSERT_TRUE(InFrontAt(::GetDlgItem(program.MainWindow(), fixture::kClickButtonId), recording.button));
    const std::wstring script = folder / L"replay.js";
    tests::WriteBytes(script, recording.editorText);
    const tests::ChildResult replay =
        tests::RunChild(L"\"" + tests::BinFolder() + L"run-script.exe\" \"" + script + L"\"", 60000);
    EXPECT_EQ(replay.exitCode, 0) << replay.output << replay.errors;
    EXPECT_TRUE(tests::WaitUntil([&] { return FixtureShows(program, 1, L"ab"); }))
        << "button: " << base::WStringToUtf8(program.ChildText(fixture::kClickButtonId))
        << ", edit: " << base::WStringToUtf8(program.ChildText(fixture::kTypingEditId)) << "\n"
        << recording.editorText;
}

}  // namespace
