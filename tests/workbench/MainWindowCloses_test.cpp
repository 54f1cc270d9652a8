// The main window closed from outside, as another program closes it (a WM_CLOSE posted
// from another thread, as "end task" does) or as Windows ends the session
// (WM_QUERYENDSESSION to every top-level window), against what is open: an editor with
// unsaved text, a new script, a debug run, the recorder, the window's own questions.
// What matters: whether the question shows, what is on disk afterwards and whether the
// window stays.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Scintilla.h"
#include "editor/EditFrameWnd.h"
#include "tests/support/TempFolder.h"
#include "tests/workbench/MainWindowSession.h"
#include "tests/workbench/WorkbenchTestSupport.h"

namespace {

constexpr wchar_t kScriptName[] = L"你好.js";
constexpr char kSaved[] = "var a = 1;\r\n";
constexpr char kTyped[] = "x";  // typed at the start of the text
constexpr wchar_t kUnsavedQuestion[] = L"当前有未保存的脚本,是否保存";
constexpr wchar_t kRunningRefusal[] = L"有脚本在运行,不能关闭";

struct Library {
    Library() {
        tests::WriteBytes(Script(), kSaved);
        tests::WriteBytes(folder / L"loop.js", tests::MarkStatement(LoopMarker()) + "while (true) { _sleep(10); }\n");
        root = folder.Path();
        root.pop_back();
    }
    std::wstring Script() const { return folder / kScriptName; }
    std::wstring NewScript() const { return folder / L"newemptyscript.js"; }
    std::wstring LoopMarker() const { return folder / L"loop.txt"; }

    tests::TempFolder folder;
    std::wstring root;
};

// The editor window object, on the session's UI thread; null when none is open.
CEditFrameWnd* EditorObject() {
    const HWND hwnd = ::FindWindowW(L"VelquarinWnd", CEditFrameWnd::kCaption);
    if (hwnd == nullptr) return nullptr;
    return dynamic_cast<CEditFrameWnd*>(reinterpret_cast<DuiLib::CWindowWnd*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
}

// What the test has opened, with the click whose modal loop runs meanwhile.
struct Opened {
    std::future<void> click;
    HWND window = nullptr;  // the editor or recorder, when one was opened
};

Opened OpenEditor(tests::MainWindowSession& session, const wchar_t* fileName, bool type) {
    Opened opened;
    if (fileName == nullptr) {
        opened.click = session.ClickWithoutWaiting([&session] { return session.Find(L"btnNew"); });
    } else {
        const std::wstring name = fileName;
        opened.click = session.ClickWithoutWaiting(
            [&session, name] { return session.RowPart(session.ScriptRow(name), L"btnSLIEdit"); });
    }
    opened.window = tests::WaitForWindow(CEditFrameWnd::kCaption, L"VelquarinWnd");
    if (opened.window == nullptr || !type) return opened;
    HWND editing = nullptr;
    session.OnUi([&] { editing = EditorObject()->GetEditing().Window(); });
    for (const char c : std::string(kTyped)) ::PostMessageW(editing, WM_CHAR, static_cast<WPARAM>(c), 1);
    EXPECT_TRUE(tests::WaitUntil([&] { return ::SendMessageW(editing, SCI_GETMODIFY, 0, 0) != 0; })) << "typed";
    return opened;
}

void ClickInEditor(tests::MainWindowSession& session, const wchar_t* button) {
    session.OnUi([&] {
        DuiLib::CPaintManagerUI& manager = EditorObject()->GetPaintManager();
        manager.SendNotify(manager.FindControl(button), L"click");
    });
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM found) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

// The top-level windows of the thread `window` belongs to, as Windows asks them at the
// end of the session.
std::vector<HWND> ThreadWindows(HWND window) {
    std::vector<HWND> windows;
    ::EnumThreadWindows(::GetWindowThreadProcessId(window, nullptr), &CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// Message boxes shown for real (the window's own questions must be up while the close
// comes), recorded with their answers.
class RealBoxes {
public:
    struct Shown {
        std::wstring text;
        std::optional<int> answer;  // set when the box has returned
    };

    RealBoxes() {
        base::SetOwnedMessageBoxHandler([this](HWND__* owner, const wchar_t* text, const wchar_t* caption,
                                               unsigned style) {
            const size_t index = Add(text);
            const int answer = ::MessageBoxW(owner, text, caption, style);
            std::lock_guard<std::mutex> lock(mutex_);
            shown_[index].answer = answer;
            return answer;
        });
    }
    ~RealBoxes() { base::SetOwnedMessageBoxHandler(nullptr); }
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

    std::vector<Shown> ShownBoxes() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return shown_;
    }

private:
    size_t Add(const wchar_t* text) {
        std::lock_guard<std::mutex> lock(mutex_);
        shown_.push_back({text, std::nullopt});
        return shown_.size() - 1;
    }

    mutable std::mutex mutex_;
    std::vector<Shown> shown_;
};

// Brings the main window's own question up and waits until the box is on the screen.
using BoxOpener = std::future<void> (*)(tests::MainWindowSession& session, const Library& library);

std::future<void> AskToDeleteTheScript(tests::MainWindowSession& session, const Library&) {
    return session.ClickWithoutWaiting(
        [&session] { return session.RowPart(session.ScriptRow(kScriptName), L"btnSLIDel"); });
}

std::future<void> AskToRunWhileARunGoes(tests::MainWindowSession& session, const Library& library) {
    session.OnUi([&] { session.SendNotify(session.RowPart(session.ScriptRow(L"loop.js"), L"btnSLIRun"), L"click"); });
    EXPECT_TRUE(tests::WaitUntil([&] { return tests::IsFile(library.LoopMarker()); })) << "the run goes";
    return session.ClickWithoutWaiting(
        [&session] { return session.RowPart(session.ScriptRow(kScriptName), L"btnSLIRun"); });
}

}  // namespace

// A WM_CLOSE to the main window goes through the open editor's own close: its question
// for unsaved text (a new script's too), saving on "yes", and its refusal while a debug
// run goes on, which keeps the main window open; the recorder closes with it.
TEST(MainWindowCloses, AWindowCloseFromOutsideGoesThroughTheOpenWindows) {
    enum class What { UnsavedEditor, NewScript, DebugRun, Recorder };
    const struct {
        const char* note;
        What open;
        int answer;
        const wchar_t* box;        // the one box shown, or null
        const char* scriptAfter;   // 你好.js on disk afterwards
        bool newScriptSaved;       // newemptyscript.js on disk afterwards
        bool stays;
    } rows[] = {
        {"unsaved text, saved", What::UnsavedEditor, IDYES, kUnsavedQuestion, "xvar a = 1;\r\n", false, false},
        {"unsaved text, not saved", What::UnsavedEditor, IDNO, kUnsavedQuestion, kSaved, false, false},
        {"a new script, not saved", What::NewScript, IDNO, kUnsavedQuestion, kSaved, false, false},
        {"a debug run", What::DebugRun, IDOK, kRunningRefusal, kSaved, false, true},
        {"the recorder", What::Recorder, IDOK, nullptr, kSaved, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        Library library;
        tests::BoxLog boxes;
        boxes.AnswerWith(row.answer);
        tests::MainWindowSession session(library.root);
        Opened opened;
        switch (row.open) {
            case What::UnsavedEditor: opened = OpenEditor(session, kScriptName, true); break;
            case What::NewScript: opened = OpenEditor(session, nullptr, true); break;
            case What::DebugRun:
                opened = OpenEditor(session, L"loop.js", false);
                ClickInEditor(session, L"btnDebug");
                ASSERT_TRUE(tests::WaitUntil([&] { return tests::IsFile(library.LoopMarker()); })) << "the run goes";
                break;
            case What::Recorder:
                opened.click = session.ClickWithoutWaiting([&session] { return session.Find(L"btnRecord"); });
                opened.window = tests::WaitForWindow(L"录制脚本");
                break;
        }
        ASSERT_NE(opened.window, nullptr);

        ::PostMessageW(session.Hwnd(), WM_CLOSE, 0, 0);
        if (row.stays) {
            ASSERT_TRUE(boxes.WaitForCount(1)) << "the close reached the open window";
            session.OnUi([] {});  // runs once the close has been handled
            EXPECT_TRUE(::IsWindow(session.Hwnd()));
        } else {
            EXPECT_TRUE(session.WaitForEnd(std::chrono::seconds(30)));
        }
        const std::vector<std::wstring> texts = boxes.TakeTexts();
        EXPECT_EQ(texts, row.box != nullptr ? std::vector<std::wstring>{row.box} : std::vector<std::wstring>{});
        EXPECT_EQ(::IsWindow(opened.window) != FALSE, row.stays);
        EXPECT_EQ(tests::ReadBytes(library.Script()), row.scriptAfter);
        EXPECT_EQ(tests::IsFile(library.NewScript()), row.newScriptSaved);
        if (!row.stays) {
            opened.click.get();
            continue;
        }
        ClickInEditor(session, L"btnStop");
        EXPECT_TRUE(tests::WaitUntil([&] {
            bool idle = false;
            session.OnUi([&] { idle = EditorObject()->GetPaintManager().FindControl(L"btnDebug")->IsEnabled(); });
            return idle;
        }));
        session.Close();
        opened.click.get();
    }
}

// The main window's own questions are owned by it: a close from outside while one is up
// takes the box with it as a cancel, the window's loop ends (the process would end) and
// nothing the question asked about happens.
TEST(MainWindowCloses, TheWindowsOwnQuestionsGoWithItAsACancel) {
    const struct {
        const char* note;
        const wchar_t* text;
        BoxOpener open;
    } rows[] = {
        {"the delete question", L"删除后将无法恢复,确定删除", &AskToDeleteTheScript},
        {"a run while another goes", L"有脚本正在运行", &AskToRunWhileARunGoes},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        Library library;
        RealBoxes boxes;
        tests::MainWindowSession session(library.root);
        std::future<void> clicked = row.open(session, library);
        const HWND box = tests::WaitForWindow(L"警告", L"#32770");
        ASSERT_NE(box, nullptr) << "the question is up";
        EXPECT_EQ(::GetWindow(box, GW_OWNER), session.Hwnd());

        ::PostMessageW(session.Hwnd(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(session.WaitForEnd(std::chrono::seconds(30))) << "the window went with its question";
        clicked.get();
        EXPECT_FALSE(::IsWindow(box));
        const std::vector<RealBoxes::Shown> shown = boxes.ShownBoxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, row.text);
        EXPECT_TRUE(shown[0].answer.has_value()) << "the box returned";
        EXPECT_EQ(tests::ReadBytes(library.Script()), kSaved) << "nothing deleted";
    }
}

// At the end of the Windows session each top-level window is asked; the editor asks its
// question for unsaved text and agrees only when the text was saved or the answer was
// "no"; a save that fails refuses the end. Every window stays open: the session may
// still go on.
TEST(MainWindowCloses, TheEndOfTheSessionAsksForUnsavedText) {
    const struct {
        const char* note;
        bool typed;
        bool readOnly;
        int answer;
        std::vector<std::wstring> boxes;
        bool agreed;
        const char* scriptAfter;
    } rows[] = {
        {"unsaved text, saved", true, false, IDYES, {kUnsavedQuestion}, true, "xvar a = 1;\r\n"},
        {"unsaved text, not saved", true, false, IDNO, {kUnsavedQuestion}, true, kSaved},
        {"a save that fails", true, true, IDYES, {kUnsavedQuestion, L"保存失败，无法写入文件:\n"}, false, kSaved},
        {"nothing unsaved", false, false, IDYES, {}, true, kSaved},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        Library library;
        if (row.readOnly) library.folder.MakeReadOnly(library.Script());
        tests::BoxLog boxes;
        boxes.AnswerWith(row.answer);
        tests::MainWindowSession session(library.root);
        Opened opened = OpenEditor(session, kScriptName, row.typed);
        ASSERT_NE(opened.window, nullptr);

        bool agreed = true;
        for (HWND window : ThreadWindows(session.Hwnd())) {
            if (::SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF) == FALSE) agreed = false;
        }
        EXPECT_EQ(agreed, row.agreed);
        std::vector<std::wstring> expectedBoxes = row.boxes;
        for (std::wstring& box : expectedBoxes)
            if (box.back() == L'\n') box += library.Script();  // a text that names the script
        EXPECT_EQ(boxes.TakeTexts(), expectedBoxes);
        EXPECT_EQ(tests::ReadBytes(library.Script()), row.scriptAfter);
        EXPECT_TRUE(::IsWindow(opened.window));
        EXPECT_TRUE(::IsWindow(session.Hwnd()));
        bool modified = false;
        session.OnUi([&] { modified = ::SendMessageW(EditorObject()->GetEditing().Window(), SCI_GETMODIFY, 0, 0) != 0; });
        EXPECT_EQ(modified, row.typed && !(row.answer == IDYES && !row.readOnly)) << "the text is still there";

        boxes.AnswerWith(IDNO);
        session.Close();
        opened.click.get();
    }
}
