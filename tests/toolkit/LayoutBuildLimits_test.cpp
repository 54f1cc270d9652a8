// The limits of one layout build: each fails the whole build with its reason and the
// layout where it arose, child layouts count in the build that initialises them, and a
// stop check ends a build.
#include "toolkit/builder/LayoutBuildScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/TempFolder.h"
#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/resources/ResourceLocation.h"

namespace {

using DuiLib::CControlUI;
using DuiLib::CDialogBuilder;

std::string Repeated(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

class LayoutBuildLimitsTest : public testing::Test {
protected:
    // Writes the included layouts into a fresh folder and points the process resource location at
    // it, with no zip, so that Include sources are found there.
    void SetUp() override {
        Write(L"one.xml", "<L><Control name=\"one\"/></L>");
        // One Container plus 99 Controls gives 100 controls per include, so a count of 20 gives
        // 2,000 and a count of 1011 gives 101,100.
        Write(L"hundred.xml", "<L><Container>" + Repeated("<Control/>", 99) + "</Container></L>");
        // 3 << 20 = 3,145,728 characters; six includes read 18,874,368, over 16 Mi (16,777,216).
        Write(L"large.xml", "<L><Control text=\"" + std::string(3 << 20, 'a') + "\"/></L>");
        Write(L"self.xml", "<L><Container><Include source=\"self.xml\"/></Container></L>");
        DuiLib::ProcessResourceLocation::SetPath(folder_.Path());
        DuiLib::ProcessResourceLocation::SetZip(L"", false);
    }
    // Clears the path so that later tests do not resolve into this folder, which is removed with
    // the fixture.
    void TearDown() override { DuiLib::ProcessResourceLocation::SetPath(L""); }

    void Write(const wchar_t* name, const std::string& bytes) { tests::WriteBytes(folder_ / name, bytes); }
    // The folder path minus its trailing '\', the form passed to TestWindow below.
    std::wstring FolderWithoutSlash() const { return folder_.Path().substr(0, folder_.Path().size() - 1); }

    tests::TempFolder folder_;
};

// The root is null exactly when an error is expected, and the location names the innermost file,
// empty on success. "21 layouts" counts the inline layout plus 20 reads of hundred.xml.
TEST_F(LayoutBuildLimitsTest, EachLimitFailsTheWholeBuildWhereItArose) {
    struct Row {
        std::wstring layout;
        const wchar_t* error;     // empty: the build succeeds
        const wchar_t* location;  // the innermost layout being read when it failed
        const char* note;
    } rows[] = {
        {L"<L><Container><Include source=\"hundred.xml\" count=\"20\"/></Container></L>", L"", L"",
         "2,000 controls from 21 layouts build"},
        {L"<L><Container><Include source=\"self.xml\"/></Container></L>",
         DuiLib::kErrorNestingTooDeep, L"self.xml", "an include of itself"},
        {L"<L><Container><Include source=\"hundred.xml\" count=\"1011\"/></Container></L>",
         DuiLib::kErrorTooManyControls, L"hundred.xml", "over 100,000 controls"},
        {L"<L><Container><Include source=\"one.xml\" count=\"1000000\"/></Container></L>", DuiLib::kErrorTooManyLoads,
         L"one.xml", "over 2,000 layouts read"},
        {L"<L><Container><Include source=\"large.xml\" count=\"6\"/></Container></L>", DuiLib::kErrorTooMuchText,
         L"large.xml", "over 16 Mi characters read"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CDialogBuilder builder;
        std::unique_ptr<CControlUI> root(builder.Create(row.layout.c_str()));
        EXPECT_EQ(root == nullptr, *row.error != 0);
        EXPECT_EQ(builder.GetLastErrorMessage(), row.error);
        EXPECT_EQ(builder.GetLastErrorLocation(), row.location);
    }
}

// Stop checks nest: the inner one answers stop on its 151st ask. Once it leaves scope, the outer
// one, which never stops, is in force and the build succeeds; with neither in force it succeeds
// too.
TEST_F(LayoutBuildLimitsTest, AStopCheckEndsTheBuildWhileItHolds) {
    const wchar_t* layout = L"<L><Container><Include source=\"hundred.xml\" count=\"5\"/></Container></L>";
    int asked = 0;
    {
        const DuiLib::LayoutBuildStopCheck outer([] { return false; });
        {
            const DuiLib::LayoutBuildStopCheck stop([&asked] { return ++asked > 150; });
            CDialogBuilder builder;
            EXPECT_EQ(builder.Create(layout), nullptr);
            EXPECT_EQ(builder.GetLastErrorMessage(), DuiLib::kErrorBuildStopped);
            // Staying at 151 shows nothing asks again after the ask that returned true.
            EXPECT_EQ(asked, 151) << "asked at each control and each layout read, not after the stop";
        }
        CDialogBuilder builder;
        std::unique_ptr<CControlUI> root(builder.Create(layout));
        EXPECT_NE(root, nullptr) << "the outer check holds again";
    }
    CDialogBuilder builder;
    std::unique_ptr<CControlUI> root(builder.Create(layout));
    EXPECT_NE(root, nullptr);
}

// A window's child layouts are built while its root is attached, within its build.
TEST_F(LayoutBuildLimitsTest, ChildLayoutsBuildWithinTheWindowsBuild) {
    // A successful case: the child layout's control "inner" must be found in the built window.
    Write(L"main.xml", "<Window><VerticalLayout><ChildLayout name=\"c\" xmlfile=\"child.xml\"/></VerticalLayout></Window>");
    Write(L"child.xml", "<Window><Control name=\"inner\"/></Window>");
    // loop.xml names itself and the cycle files name each other. fan.xml holds 1,011 child layouts
    // of 100 controls each, 101,100 in all.
    Write(L"loop.xml", "<Window><VerticalLayout><ChildLayout xmlfile=\"loop.xml\"/></VerticalLayout></Window>");
    Write(L"cycle-a.xml", "<Window><ChildLayout xmlfile=\"cycle-b.xml\"/></Window>");
    Write(L"cycle-b.xml", "<Window><VerticalLayout><ChildLayout xmlfile=\"cycle-a.xml\"/></VerticalLayout></Window>");
    Write(L"fan.xml", "<Window><VerticalLayout>" + Repeated("<ChildLayout xmlfile=\"hundred.xml\"/>", 1011) +
                          "</VerticalLayout></Window>");
    struct Row {
        const wchar_t* layout;
        const wchar_t* failure;
    } rows[] = {
        {L"main.xml", L""},
        {L"loop.xml", DuiLib::kErrorNestingTooDeep},
        {L"cycle-a.xml", DuiLib::kErrorNestingTooDeep},
        {L"fan.xml", DuiLib::kErrorTooManyControls},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.layout);
        // Builds from a file in the fixture folder; CreateHidden reports success and `failure`
        // holds the reason text.
        window_test::TestWindow window(row.layout, FolderWithoutSlash());
        EXPECT_EQ(window.CreateHidden(), *row.failure == 0);
        EXPECT_EQ(window.failure, row.failure);
        if (*row.failure == 0) {
            EXPECT_NE(window.GetPaintManager().FindControl(L"inner"), nullptr);
            // Only a built window is destroyed.
            DestroyWindow(window);
        }
    }
}

}  // namespace
