// What a window's paint manager holds besides its controls: images (its own cache, read
// from its folder or archive, or preloaded by "Image" elements), the fonts of "Font"
// elements, per-control timers and option groups; and layouts that include each other
// by resource number from the module.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/toolkit/UIWindowTestSupport.h"
#include "tests/toolkit/ZipTestArchives.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/controls/UIOption.h"
#include "toolkit/layouts/UILayouts.h"
#include "toolkit/render/ImageInfo_win.h"
#include "toolkit/render/RenderSurface_win.h"

using namespace DuiLib;
using tests::ControlHost;
using tests::Sized;

namespace {

// A 2x2 PNG of one colour (straight 0xAARRGGBB, opaque).
std::string SolidPng(uint32_t color) {
    // A surface filled with one colour gives a PNG in which every pixel is that colour, so the
    // first pixel alone shows which source an image lookup found.
    auto surface = CRenderSurface::Create(2, 2);
    surface->Fill(color);
    return surface->EncodePng(false);
}

// A null image reads as 0, the value the row tables below use for "not found". A loaded image
// whose first pixel is fully zero also reads 0, which is how the mask check further down is made.
uint32_t FirstPixel(const TImageInfo* image) { return image != nullptr ? image->GetPixels()[0] : 0; }

// The caller owns the returned root through the unique_ptr. The result is nullptr when the layout
// cannot be built, as for the missing resource in the last test. The manager is passed so that
// elements such as Image and Font register with it while the layout is read.
std::unique_ptr<CControlUI> Build(STRINGorID layout, LPCTSTR type, CPaintManagerUI& manager) {
    CDialogBuilder builder;
    return std::unique_ptr<CControlUI>(builder.Create(layout, type, nullptr, &manager));
}

// These are distinct opaque colours, so the pixel shows the source: red for the loose file in the
// folder, blue for the archive entry.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

// Each test gets a fresh temporary folder holding red.png as a loose file and skin.zip with a blue
// image under Images/. A lookup's pixel then tells whether the folder or the archive answered.
class ManagerImagesTest : public testing::Test {
protected:
    void SetUp() override {
        tests::WriteBytes(folder_ / L"red.png", SolidPng(kRed));
        tests::WriteZip(folder_ / L"skin.zip", {{"Images/blue.png", SolidPng(kBlue)}});
    }
    // An empty archive name makes the manager read loose files from the folder. A non-empty one
    // names a zip inside that folder, and per the rows below the folder's loose files are then not
    // searched.
    ResourceLocation Location(const wchar_t* archiveName) const {
        ResourceLocation location;
        location.folder = AsResourcePath(folder_.Path());
        location.archiveName = archiveName;
        return location;
    }
    // The folder lives as long as the fixture, so the files stay readable until a test deletes one
    // on purpose.
    tests::TempFolder folder_;
};

}  // namespace

// Each row gives an archive name, an image name and the expected first pixel, with 0 meaning not
// found. The third row differs from the second only in letter case.
TEST_F(ManagerImagesTest, ImagesComeFromTheWindowsOwnLocation) {
    const struct {
        const wchar_t* archive;
        const wchar_t* name;
        uint32_t pixel;  // 0: not found
        const char* note;
    } rows[] = {
        {L"", L"red.png", kRed, "a plain file in the window's folder"},
        {L"skin.zip", L"Images/blue.png", kBlue, "an entry of the window's archive"},
        {L"skin.zip", L"IMAGES/Blue.PNG", kBlue, "entry names without case"},
        {L"skin.zip", L"red.png", 0, "with an archive, the folder's files are not read"},
        {L"", L"missing.png", 0, "nowhere"},
    };
    // A new manager is made for each row, so no image cached by an earlier row can answer a later
    // lookup.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        CPaintManagerUI manager;
        // The window handle is null: only the resource location matters for image lookups.
        manager.Init(nullptr, Location(row.archive));
        EXPECT_EQ(FirstPixel(manager.GetImage(row.name)), row.pixel);
    }
}

// The file is deleted after the first load to prove caching. The first manager answers from its
// own table. The second, bound to the same folder, must go to disk and finds nothing there.
TEST_F(ManagerImagesTest, EachWindowKeepsItsOwnImageTable) {
    CPaintManagerUI first;
    CPaintManagerUI second;
    first.Init(nullptr, Location(L""));
    second.Init(nullptr, Location(L""));
    const TImageInfo* image = first.GetImage(L"red.png");
    ASSERT_NE(image, nullptr);
    ::DeleteFileW((folder_ / L"red.png").c_str());
    // The same pointer comes back, not just an equal image, so the cached entry is reused rather
    // than rebuilt.
    EXPECT_EQ(first.GetImage(L"red.png"), image) << "loaded once, kept in the window's table";
    EXPECT_EQ(second.GetImage(L"red.png"), nullptr) << "another window loads for itself";
}

// "Image" elements load at once, under their name: a control naming the image finds the
// preloaded one, with its mask, or the module resource it came from.
TEST_F(ManagerImagesTest, ImageElementsPreloadUnderTheirName) {
    // The Window holds these Image elements in order: module resource 401 of type TVIMAGE, red.png
    // with a red mask, red.png again without a mask, and a missing file. The build still succeeds
    // even though the missing file cannot load.
    CPaintManagerUI manager;
    manager.Init(nullptr, Location(L""));
    auto root = Build(L"<Window><Image name=\"401\" restype=\"TVIMAGE\"/>"
                      L"<Image name=\"red.png\" mask=\"#FFFF0000\"/><Image name=\"red.png\"/>"
                      L"<Image name=\"missing.png\"/><Control/></Window>",
                      nullptr, manager);
    ASSERT_NE(root, nullptr);
    ::DeleteFileW((folder_ / L"red.png").c_str());
    // red.png is deleted before these lookups, so each success must come from what the build
    // preloaded, not from disk.
    EXPECT_EQ(FirstPixel(manager.GetImage(L"401")), kRed) << "from the module's resources";
    const TImageInfo* masked = manager.GetImage(L"red.png");
    ASSERT_NE(masked, nullptr) << "loaded when the layout was built";
    EXPECT_EQ(FirstPixel(masked), 0u) << "the first Image of a name counts: its mask made red transparent";
    EXPECT_EQ(manager.GetImage(L"missing.png"), nullptr);
}

// Font elements are numbered from 0 in document order. default="true" also makes a font the
// manager's default, while it keeps its own number as well.
TEST(UIManagerFonts, FontElementsNumberedWithStylesAndDefault) {
    CPaintManagerUI manager;
    auto root = Build(L"<Window><Font name=\"Arial\" size=\"20\" bold=\"true\" underline=\"true\" italic=\"true\"/>"
                      L"<Font name=\"Tahoma\" size=\"11\" default=\"true\"/>"
                      L"<Font name=\"Courier New\" size=\"9\" underline=\"True\"/><Control/></Window>",
                      nullptr, manager);
    ASSERT_NE(root, nullptr);
    const struct {
        int id;
        const wchar_t* face;
        int size;
        bool bold, underline, italic;
    } rows[] = {
        {0, L"Arial", 20, true, true, true},
        {1, L"Tahoma", 11, false, false, false},
        {2, L"Courier New", 9, false, false, false},  // only lower-case "true" is true
    };
    // Each row checks the stored flags, the created font's text metrics and the handle returned by
    // GetFont for the same id.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const TFontInfo* info = manager.GetFontInfo(row.id);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->sFontName, row.face);
        EXPECT_EQ(info->iSize, row.size);
        EXPECT_EQ(info->bBold, row.bold);
        EXPECT_EQ(info->bUnderline, row.underline);
        EXPECT_EQ(info->bItalic, row.italic);
        // tm holds the text metrics of the created GDI font. These checks confirm the styles
        // reached the real font and were not merely stored in the flags.
        EXPECT_EQ(info->tm.tmWeight >= FW_BOLD, row.bold) << "the font really is bold or not";
        EXPECT_EQ(info->tm.tmUnderlined != 0, row.underline);
        EXPECT_EQ(info->tm.tmItalic != 0, row.italic);
        // GetFont(id) returns the very handle kept in the font info.
        EXPECT_EQ(manager.GetFont(row.id), info->hFont);
    }
    const TFontInfo* fallback = manager.GetDefaultFontInfo();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->sFontName, L"Tahoma") << "default=\"true\"";
    EXPECT_EQ(fallback->iSize, 11);
    // Ids past the last font (3 and 5) and a negative id all give the default font's handle rather
    // than null.
    for (int id : {3, 5, -1}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(manager.GetFont(id), fallback->hFont) << "no such font: the default one";
    }
}

namespace {

// Waits for the next WM_TIMER of `hwnd` and takes it from the queue (false if none comes).
bool NextTimerMessage(HWND hwnd, MSG& msg) {
    // The loop waits at most 100 rounds of 50 ms, about five seconds, before giving up. PM_REMOVE
    // takes the message off the queue, so it is dispatched once, by the caller.
    for (int round = 0; round < 100; ++round) {
        // The filter range is WM_TIMER to WM_TIMER, so other queued messages for the window are
        // left untouched.
        if (::PeekMessageW(&msg, hwnd, WM_TIMER, WM_TIMER, PM_REMOVE)) return true;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_TIMER);
    }
    // False is returned only when no timer message arrived in any round.
    return false;
}

}  // namespace

// Each row sets a timer, receives one tick, then ends the timer: a's by KillTimer, b's by removing
// b from the tree. Either way, later ticks must reach no one.
TEST(UIManagerTimers, TimersReachTheirControlUntilKilledOrRemoved) {
    ControlHost host;
    auto* root = new CVerticalLayoutUI;
    CControlUI* a = Sized(new CControlUI, L"a", 30);
    CControlUI* b = Sized(new CControlUI, L"b", 30);
    root->Add(a);
    root->Add(b);
    host.Attach(root);
    CPaintManagerUI& manager = host.Manager();
    const struct {
        CControlUI* control;
        UINT id;
        bool removeControl;  // else KillTimer
        const char* note;
    } rows[] = {
        {a, 7, false, "killed"},
        {b, 3, true, "the control removed from the window"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        host.notes.clear();
        // The period is 10 ms. msg.wParam is the id Windows reports for the window timer and is
        // used only for window-level calls. row.id is the control's id and is used only through
        // the manager. The test assumes nothing about whether the two are equal.
        ASSERT_TRUE(manager.SetTimer(row.control, row.id, 10));
        MSG msg{};
        ASSERT_TRUE(NextTimerMessage(host.Window(), msg));
        ::DispatchMessageW(&msg);
        // Dispatching runs the window procedure, which passes the tick to the manager. Exactly one
        // timer notification must result, from the control that set the timer.
        ASSERT_EQ(host.Types(), std::vector<std::wstring>{L"timer:" + std::wstring(row.control->GetName())});
        EXPECT_EQ(host.notes[0].wParam, row.id) << "the control's own timer id";
        if (row.removeControl) {
            root->Remove(row.control);
        } else {
            // Killing an id the control never set must fail and must leave the real timer running,
            // so the following KillTimer still succeeds.
            EXPECT_FALSE(manager.KillTimer(row.control, row.id + 1)) << "no such timer";
            EXPECT_TRUE(manager.KillTimer(row.control, row.id));
        }
        // Both paths must also end the underlying window timer; Win32 KillTimer then fails because
        // no such timer exists.
        EXPECT_FALSE(::KillTimer(host.Window(), msg.wParam)) << "the window's timer is gone too";
        host.notes.clear();
        // The dead timer's id is sent directly, as a tick queued before the kill would arrive. The
        // manager must route it to no control.
        host.Send(WM_TIMER, msg.wParam);  // a tick already queued reaches nobody
        EXPECT_TRUE(host.notes.empty());
    }
}

// Options that share a group attribute behave as radio buttons. Removing an option must also
// remove it from its group list, so a later selection in that group works on live members only.
TEST(UIManagerOptionGroups, SelectingOneDeselectsItsGroupAndRemovedOptionsLeave) {
    ControlHost host;
    auto* root = new CVerticalLayoutUI;
    // g1, g2 and g3 join group "g"; h1 alone forms group "h". Each option is 30 high, stacked
    // vertically.
    for (const wchar_t* name : {L"g1", L"g2", L"g3", L"h1"}) {
        auto* option = new COptionUI;
        option->SetAttribute(L"group", name[0] == L'g' ? L"g" : L"h");
        root->Add(Sized(option, name, 30));
    }
    host.Attach(root);
    // The result is the names of the selected options in tree order, joined by commas. For that
    // reason the expected strings list g before h.
    auto selected = [&] {
        std::wstring names;
        for (int i = 0; i < root->GetCount(); ++i) {
            auto* option = static_cast<COptionUI*>(root->GetItemAt(i));
            if (option->IsSelected()) names += std::wstring(names.empty() ? L"" : L",") + option->GetName();
        }
        return names;
    };
    auto click = [&](const wchar_t* name) {
        // The window is painted first because layout runs on paint. After g1's removal, g3 must be
        // clicked at its new, moved-up position.
        host.Paint();
        // The click lands at the centre of the named control's laid-out rectangle.
        const RECT& rc = host.Manager().FindControl(name)->GetPos();
        host.Click(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    };
    const struct {
        const wchar_t* click;   // null: remove g1 instead
        const wchar_t* selected;
        const char* note;
    } steps[] = {
        {L"h1", L"h1", "another group's option"},
        {L"g1", L"g1,h1", "first of its group"},
        {L"g2", L"g2,h1", "the group's other option is deselected; the other group is not"},
        {L"g2", L"g2,h1", "a selected grouped option stays selected"},
        {nullptr, L"g2,h1", "g1 removed"},
        {L"g3", L"g3,h1", "selecting after a removal"},
    };
    // The steps run in order on one window, so each expected selection depends on the steps before
    // it.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.note);
        if (step.click != nullptr) {
            click(step.click);
        } else {
            // g1 is not selected at this point, so removing it must leave the selection as it was,
            // while its group list shrinks from three to two.
            root->Remove(host.Manager().FindControl(L"g1"));
            host.Move({0, 0});  // the removed option is deleted after this message
            // GetOptionGroup returns the manager's list for the group name, or null if the name is
            // unknown.
            const std::vector<CControlUI*>* group = host.Manager().GetOptionGroup(L"g");
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->size(), 2u) << "the removed option left its group";
        }
        // Checked after every step, including the removal.
        EXPECT_EQ(selected(), step.selected);
    }
}

// A layout from the module's resources names its includes by resource number (the same
// resource type); a name there is no number and includes nothing.
TEST(UIManagerResources, IncludeByResourceNumber) {
    // Resource 301 of type TVLAYOUT is read from the module. The dump shows the included layout's
    // button twice before the final label, all under the root.
    CPaintManagerUI manager;
    auto root = Build(STRINGorID(301), L"TVLAYOUT", manager);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(builder_test::Dump(root.get()),
              L"VerticalLayoutUI:root[ButtonUI:included,ButtonUI:included,LabelUI:last]");
    // A resource number that does not exist gives a null root instead of an empty tree.
    EXPECT_EQ(Build(STRINGorID(303), L"TVLAYOUT", manager), nullptr) << "no such resource";
}
