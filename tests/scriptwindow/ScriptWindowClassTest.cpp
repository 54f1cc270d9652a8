// CVQWindow on its own: the order in which a click reaches the events and the base
// window, soft layout failures, and the liveness test of control pointers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scriptwindow/WindowScriptSession.h"
#include "ui/ScriptWindow.h"

namespace tests {
namespace {

// Records what the window reports, with whether the window was minimised at the time
// (the base handling of "minbtn" minimises it).
class RecordingEvents : public IScriptWindowEvents {
public:
    // Only click notifications are recorded, so windowinit and the other notifications sent while
    // the window is built leave seen untouched.
    void OnScriptWindowNotify(CVQWindow& window, DuiLib::TNotifyUI& msg) override { Note(window, L"notify ", msg); }
    void OnScriptWindowClick(CVQWindow& window, DuiLib::TNotifyUI& msg) override { Note(window, L"click ", msg); }
    // This is recorded for every destruction; it is the last entry the test expects.
    void OnScriptWindowDestroyed(CVQWindow&, HWND) override { seen.push_back(L"destroyed"); }

    std::vector<std::wstring> seen;

private:
    // IsIconic is read at the moment of each event. Neither expected entry says " minimised",
    // which shows that the base window minimises only after both events returned.
    void Note(CVQWindow& window, const wchar_t* what, const DuiLib::TNotifyUI& msg) {
        if (msg.sType != L"click") return;
        seen.push_back(what + std::wstring(msg.pSender->GetName()) + (IsIconic(window) ? L" minimised" : L""));
    }
};

constexpr char kMinimiseLayout[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Window size=\"200,100\"><VerticalLayout><Button name=\"minbtn\" /></VerticalLayout></Window>";

// The test expects the click to be handled before SendNotify returns, because IsIconic is checked
// right after it.
TEST(ScriptWindowClass, ClickReachesNotifyThenClickThenTheBaseWindow) {
    TempFolder folder;
    WriteBytes(folder / L"min.xml", kMinimiseLayout);
    RecordingEvents events;
    {
        CVQWindow window(L"min.xml", folder.Path().c_str(), events);
        ASSERT_TRUE(window.CreateShown()) << base::WStringToUtf8(window.LayoutFailure());
        DuiLib::CPaintManagerUI& manager = window.GetPaintManager();
        DuiLib::CControlUI* button = manager.FindControl(L"minbtn");
        EXPECT_TRUE(window.HoldsControl(button));
        // The paint manager's address posing as a control is a pointer the window never handed
        // out, so HoldsControl must answer false for it.
        EXPECT_FALSE(window.HoldsControl(reinterpret_cast<DuiLib::CControlUI*>(&manager)));
        manager.SendNotify(button, L"click");
        EXPECT_TRUE(IsIconic(window));
        // The window is destroyed inside the scope, so "destroyed" reaches events before the
        // CVQWindow itself goes.
        DestroyWindow(window);
    }
    const std::vector<std::wstring> expected = {L"notify minbtn", L"click minbtn", L"destroyed"};
    EXPECT_EQ(events.seen, expected);
}

// Each row expects a soft failure: CreateShown gives false, LayoutFailure holds a reason, and no
// HWND was made.
TEST(ScriptWindowClass, LayoutsThatCannotBeBuiltFailSoftly) {
    TempFolder folder;
    WriteBytes(folder / L"broken.xml", "<Window><VerticalLayout>");
    const struct {
        const wchar_t* layout;
        const char* note;
    } rows[] = {
        {L"missing.xml", "no such file"},
        {L"broken.xml", "not well-formed"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        RecordingEvents events;
        CVQWindow window(row.layout, folder.Path().c_str(), events);
        EXPECT_FALSE(window.CreateShown());
        EXPECT_FALSE(window.LayoutFailure().empty());
        EXPECT_EQ(window.GetHWND(), nullptr);
    }
}

}  // namespace
}  // namespace tests
