// Windows built from layouts: creation, the modal loop, owners, closing, and the
// frameless frame's hit testing, under Wine with Xvfb.
#include "toolkit/windows/WindowImplBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "base/ScopedHandle_win.h"
#include "tests/support/TempFolder.h"
#include "tests/toolkit/UIWindowTestSupport.h"

namespace {

using window_test::TestWindow;

// The layout sizes the window to 400 × 300, with 4-pixel sizing borders and a 30-pixel caption. It
// holds a control named "closebtn" that the close tests click.
constexpr wchar_t kPlainLayout[] =
    L"<Window size=\"400,300\" sizebox=\"4,4,4,4\" caption=\"0,0,0,30\"><Container name=\"root\">"
    L"<Control name=\"closebtn\"/></Container></Window>";

// A hidden window and a modal window it owns; the owner (and with it the modal window,
// when still there) is destroyed with the pair.
struct OwnedModal {
    // The modal window is only created when the owner was, because of the short-circuiting &&.
    // created is false if either step fails.
    OwnedModal() { created = owner.CreateHidden() && modal.CreateHidden(owner); }
    // Destroying the owner also destroys any window it still owns, so one call ends the pair.
    ~OwnedModal() { DestroyWindow(owner); }
    OwnedModal(const OwnedModal&) = delete;
    OwnedModal& operator=(const OwnedModal&) = delete;

    TestWindow owner{L"<Window><Control/></Window>"};
    TestWindow modal{kPlainLayout};
    bool created = false;
};

// Only the type and sender are set, which is enough for a handler that dispatches on those two
// fields.
DuiLib::TNotifyUI Notification(const wchar_t* type, DuiLib::CControlUI* sender) {
    DuiLib::TNotifyUI msg;
    msg.sType = type;
    msg.pSender = sender;
    return msg;
}

// With a Window root, size, mininfo and caption are applied: the window becomes 400 × 300 and the
// manager keeps 400 × 300, 200 × 100 and a caption bottom of 30. With a Layout root the window
// keeps CreateHidden's 300 × 200 and the manager reports zeros.
TEST(WindowTest, RootWindowAttributesReachTheManagerOnlyForAWindowRoot) {
    struct Row {
        const wchar_t* root;
        SIZE windowSize;
        SIZE initSize;
        SIZE minInfo;
        LONG captionBottom;
    } rows[] = {
        {L"Window", {400, 300}, {400, 300}, {200, 100}, 30},
        {L"Layout", {300, 200}, {0, 0}, {0, 0}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.root);
        // For the Layout row this builds "<Layout size=\"400,300\" ...><Control/></Layout>".
        const std::wstring layout = std::wstring(L"<") + row.root +
                                    L" size=\"400,300\" mininfo=\"200,100\" caption=\"0,0,0,30\"><Control/></" + row.root +
                                    L">";
        TestWindow window(layout);
        ASSERT_TRUE(window.CreateHidden());
        RECT rect{};
        GetWindowRect(window, &rect);
        EXPECT_EQ(rect.right - rect.left, row.windowSize.cx);
        EXPECT_EQ(rect.bottom - rect.top, row.windowSize.cy);
        DuiLib::CPaintManagerUI& manager = window.GetPaintManager();
        EXPECT_EQ(manager.GetInitSize().cx, row.initSize.cx);
        EXPECT_EQ(manager.GetMinInfo().cy, row.minInfo.cy);
        EXPECT_EQ(manager.GetCaptionRect().bottom, row.captionBottom);
        DestroyWindow(window);
    }
}

// Each row shows whether creation succeeds and what failure text the window keeps. A missing file
// and a bad tag keep their parser message. "<Window/>" fails with no message kept.
TEST(WindowTest, LayoutFromAFolderAndFailuresThatAWindowKeeps) {
    tests::TempFolder folder;
    tests::WriteBytes(folder / L"main.xml", "<Window><Container name=\"fromfile\"/></Window>");
    struct Row {
        const wchar_t* layout;
        bool created;
        const wchar_t* failure;
    } rows[] = {
        {L"main.xml", true, L""},
        {L"missing.xml", false, L"Error opening file"},
        {L"<Window><Container></Window>", false, L"Unmatched closing tag"},
        {L"<Window/>", false, L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.layout);
        // The window is given the temporary folder's path minus its last character, and the layout
        // name or text.
        TestWindow window(row.layout, folder.Path().substr(0, folder.Path().size() - 1));
        EXPECT_EQ(window.CreateHidden(), row.created);
        EXPECT_EQ(window.failure, row.failure);
        // Only created windows hold a tree to search and a window to destroy.
        if (!row.created) continue;
        EXPECT_NE(window.GetPaintManager().FindControl(L"fromfile"), nullptr);
        DestroyWindow(window);
    }
}

// How a modal window can end, what ShowModal returns, and the owner on the way.
TEST(WindowTest, ModalLoopEndsOnCloseAndRestoresTheOwner) {
    struct Row {
        const char* note;
        int refusals;
        std::function<void(TestWindow&)> close;
        UINT result;
    } rows[] = {
        {"Close with a value", 0, [](TestWindow& w) { w.Close(7); }, 7},
        {"closebtn click", 0,
         [](TestWindow& w) {
             DuiLib::TNotifyUI msg = Notification(L"click", w.GetPaintManager().FindControl(L"closebtn"));
             w.Notify(msg);
         },
         1},
        {"system menu close", 0, [](TestWindow& w) { w.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
        {"a refused close, then Close", 1,
         [](TestWindow& w) {
             // The first close is refused, because closeRefusals is 1. A second probe, posted
             // while the loop keeps running, checks the owner is still disabled and then closes
             // with 4, which ShowModal returns.
             w.Close(3);
             w.PostProbe([&w] {
                 EXPECT_FALSE(IsWindowEnabled(GetWindow(w, GW_OWNER))) << "disabled again after the refusal";
                 w.Close(4);
             });
         },
         4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        OwnedModal windows;
        ASSERT_TRUE(windows.created);
        TestWindow& modal = windows.modal;
        modal.closeRefusals = row.refusals;
        bool ownerDisabledInLoop = false;
        // The probe runs from inside ShowModal's loop. That is where the owner must be disabled
        // and where each row's way of closing is tried.
        modal.PostProbe([&] {
            ownerDisabledInLoop = !IsWindowEnabled(windows.owner);
            row.close(modal);
        });
        // Closing with 7 returns 7, the closebtn click returns 1, and the system-menu close
        // returns IDCANCEL.
        EXPECT_EQ(modal.ShowModal(), row.result);
        EXPECT_TRUE(ownerDisabledInLoop);
        EXPECT_TRUE(IsWindowEnabled(windows.owner));
        EXPECT_FALSE(IsWindow(modal.GetHWND()));
        // A second ShowModal on the destroyed window returns IDCANCEL at once, without running a
        // loop.
        EXPECT_EQ(modal.ShowModal(), static_cast<UINT>(IDCANCEL)) << "a closed window returns at once";
    }
}

TEST(WindowTest, QuitEndsTheModalLoopAndReachesTheLoopsOutside) {
    TestWindow modal(kPlainLayout);
    ASSERT_TRUE(modal.CreateHidden());
    // PostQuitMessage(5) ends the modal loop. The loop must post WM_QUIT again so the outer loop
    // still finds it, with its exit code 5.
    modal.PostProbe([] { PostQuitMessage(5); });
    modal.ShowModal();
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 5u);
    DestroyWindow(modal);
}

// A close that another thread (or program) sends is handled inside GetMessageW; the loop
// must end with its window then, without waiting for a posted message. Closing the
// owner takes its owned modal window along.
TEST(WindowTest, ModalLoopEndsWhenAMessageSentFromAnotherThreadDestroysItsWindow) {
    struct Row {
        const char* note;
        bool closeOwner;
    } rows[] = {{"WM_CLOSE sent to the modal window", false}, {"WM_CLOSE sent to its owner", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        OwnedModal windows;
        ASSERT_TRUE(windows.created);
        const HWND target = row.closeOwner ? windows.owner.GetHWND() : windows.modal.GetHWND();
        const DWORD uiThread = GetCurrentThreadId();
        // Manual-reset events stay signalled once set, so the order between setting and waiting
        // does not matter.
        const base::ScopedKernelHandle loopRunning(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        const base::ScopedKernelHandle loopEnded(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        bool rescued = false;
        std::thread closer([&] {
            // The closer waits until the probe reports the loop is running. Only then is the
            // WM_CLOSE it sends handled by the loop's own GetMessageW.
            WaitForSingleObject(loopRunning.Get(), INFINITE);
            SendMessageW(target, WM_CLOSE, 0, 0);
            // Without the loop's own wake-up it would wait for good: wake it, and say so.
            if (WaitForSingleObject(loopEnded.Get(), 10000) != WAIT_OBJECT_0) {
                rescued = true;
                // WM_NULL only wakes a GetMessageW still waiting after its window is gone. rescued
                // records that this was needed.
                PostThreadMessageW(uiThread, WM_NULL, 0, 0);
            }
        });
        windows.modal.PostProbe([&] { SetEvent(loopRunning.Get()); });
        EXPECT_EQ(windows.modal.ShowModal(), static_cast<UINT>(IDCANCEL));
        // Setting loopEnded once ShowModal has returned lets the closer stop waiting and be
        // joined.
        SetEvent(loopEnded.Get());
        closer.join();
        EXPECT_FALSE(rescued) << "the loop went on waiting after its window was destroyed";
        EXPECT_FALSE(IsWindow(windows.modal.GetHWND()));
    }
}

// The error ends the loop with its window and reaches the caller; nested loops end one
// after the other, each with its window, and every owner is enabled again.
TEST(WindowTest, AnExceptionInAHandlerEndsTheModalLoopsWithTheirWindows) {
    OwnedModal windows;
    ASSERT_TRUE(windows.created);
    TestWindow& modal = windows.modal;
    TestWindow inner(kPlainLayout);
    bool innerReached = false;
    // The outer probe creates an inner window owned by the modal window and runs its loop from
    // inside the outer one. The inner probe throws, so the exception must pass through both
    // ShowModal calls.
    modal.PostProbe([&] {
        ASSERT_TRUE(inner.CreateHidden(modal));
        inner.PostProbe([&] {
            innerReached = true;
            throw std::runtime_error("from a handler");
        });
        inner.ShowModal();
    });
    EXPECT_THROW(modal.ShowModal(), std::runtime_error);
    EXPECT_TRUE(innerReached);
    // Both windows are gone and the first owner is enabled again, so each loop cleaned up while
    // the exception passed through.
    EXPECT_FALSE(IsWindow(inner.GetHWND()));
    EXPECT_FALSE(IsWindow(modal.GetHWND()));
    EXPECT_TRUE(IsWindowEnabled(windows.owner));
}

// FramelessHitTest is checked directly on a 400 × 300 client with 4-pixel borders. For example,
// (1, 1) is within 4 pixels of the top and left, so it gives HTTOPLEFT. x = 396 is the first pixel
// of the right border. y = 30 is already below a caption ending at 30. captionToBottom's insets of
// 10 leave x = 8 outside the caption. Its bottom of -1 stretches the caption to the bottom edge.
TEST(WindowTest, FramelessHitTestFollowsSizeBoxAndCaption) {
    DuiLib::CContainerUI root;
    DuiLib::CControlUI* plain = new DuiLib::CControlUI;
    auto* button = new builder_test::RecordingControl(L"ButtonUI");
    root.Add(plain);
    root.Add(button);
    const SIZE client{400, 300};
    const RECT sizeBox{4, 4, 4, 4};
    const RECT caption{0, 0, 0, 30};
    // A caption bottom of -1 reaches down to the client's bottom edge, and the left and right
    // insets of 10 narrow it.
    const RECT captionToBottom{10, 0, 10, -1};
    struct Row {
        POINT pt;
        bool maximised;
        const RECT* caption;
        DuiLib::CControlUI* control;
        LRESULT expected;
        const char* note;
    } rows[] = {
        {{1, 1}, false, &caption, plain, HTTOPLEFT, "top-left corner"},
        {{398, 1}, false, &caption, plain, HTTOPRIGHT, "top-right corner"},
        {{200, 2}, false, &caption, plain, HTTOP, "top border"},
        {{1, 298}, false, &caption, plain, HTBOTTOMLEFT, "bottom-left corner"},
        {{200, 299}, false, &caption, plain, HTBOTTOM, "bottom border"},
        {{0, 150}, false, &caption, plain, HTLEFT, "left border"},
        {{396, 150}, false, &caption, plain, HTRIGHT, "right border"},
        {{200, 2}, true, &caption, plain, HTCAPTION, "no borders while maximised"},
        {{200, 10}, false, &caption, plain, HTCAPTION, "caption over a plain control in a container"},
        {{200, 10}, false, &caption, button, HTCLIENT, "caption over a button"},
        {{200, 10}, false, &caption, nullptr, HTCLIENT, "caption over no control"},
        {{200, 30}, false, &caption, plain, HTCLIENT, "below the caption"},
        {{200, 250}, false, &captionToBottom, plain, HTCAPTION, "a caption bottom of -1 reaches the bottom edge"},
        {{8, 100}, false, &captionToBottom, plain, HTCLIENT, "left of the caption's left inset"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // The control argument is what lies under the point. Inside the caption a plain control
        // gives HTCAPTION, while a button or no control gives HTCLIENT.
        EXPECT_EQ(DuiLib::FramelessHitTest(row.pt, client, sizeBox, *row.caption, row.maximised, row.control),
                  row.expected);
    }
}

TEST(WindowTest, NonClientHitTestOfALiveWindow) {
    TestWindow window(kPlainLayout);
    ASSERT_TRUE(window.CreateHidden());
    // The window must be shown and painted once so the tree is laid out before hit testing.
    window.ShowWindow(true, false);
    UpdateWindow(window);  // the first paint lays the tree out
    struct Row {
        POINT client;
        LRESULT expected;
    } rows[] = {{{200, 10}, HTCAPTION}, {{200, 100}, HTCLIENT}, {{1, 1}, HTTOPLEFT}, {{398, 150}, HTRIGHT}};
    for (const Row& row : rows) {
        // The trace packs the point as x × 1000 + y, so (200, 10) appears as 200010.
        SCOPED_TRACE(row.client.x * 1000 + row.client.y);
        POINT screen = row.client;
        // WM_NCHITTEST takes screen coordinates, so each client point is converted first.
        ClientToScreen(window, &screen);
        EXPECT_EQ(window.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)), row.expected);
    }
    DestroyWindow(window);
}

}  // namespace
