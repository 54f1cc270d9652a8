// The builder with a paint manager: resource elements, "Default" lists and the order in
// which attributes reach a control.
#include <gtest/gtest.h>

#include <memory>

#include "tests/toolkit/UIDlgBuilderTestSupport.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/core/UIManager.h"

namespace {

using builder_test::RecordingControl;

// Builds with the manager as the builder's fourth argument and no parent. The callback answers
// "Fake", and the caller owns the returned root through the unique_ptr.
std::unique_ptr<DuiLib::CControlUI> Build(const wchar_t* layout, DuiLib::CPaintManagerUI& manager,
                                          builder_test::FakeCallback& callback) {
    DuiLib::CDialogBuilder builder;
    return std::unique_ptr<DuiLib::CControlUI>(builder.Create(layout, nullptr, &callback, &manager));
}

// A row's log is the Fake's SetAttribute calls in the order they arrived, and text is whatever the
// last "text" left. In the first row the first Default's d and t come before the element's own
// attributes, so a then b overwrite d and the second Default is never applied. In the third row
// nothing after text=x is applied.
TEST(DialogBuilderManagerTest, DefaultListsComeFirstAndLaterAttributesWin) {
    struct Row {
        const wchar_t* layout;
        const wchar_t* log;
        const wchar_t* text;
        const char* note;
    } rows[] = {
        {L"<Window><Default name=\"Fake\" value=\"text=&quot;d&quot; tooltip=&quot;t&quot;\"/>"
         L"<Default name=\"Fake\" value=\"text=&quot;second&quot;\"/><Fake name=\"f\" text=\"a\" text=\"b\"/></Window>",
         L"text=d;tooltip=t;name=f;text=a;text=b", L"b", "the first Default counts; document order; the later wins"},
        {L"<Window><Fake name=\"f\"/><Default name=\"Fake\" value=\"text=&quot;late&quot;\"/></Window>",
         L"text=late;name=f", L"late", "Default elements apply wherever they stand among the root's children"},
        {L"<Window><Default name=\"Fake\" value=\"text=&quot;x&quot;  tooltip=&quot;y&quot;\"/><Fake/></Window>",
         L"text=x", L"x", "an attribute list stops at a malformed pair"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // Each row gets a new manager and callback, so Default lists and names seen in one row
        // cannot carry into the next.
        DuiLib::CPaintManagerUI manager;
        builder_test::FakeCallback callback;
        auto root = Build(row.layout, manager, callback);
        // The root is the Fake itself because it is the only control at the top level. A null cast
        // means the result was not the callback's control.
        auto* fake = dynamic_cast<RecordingControl*>(root.get());
        ASSERT_NE(fake, nullptr);
        EXPECT_EQ(fake->log, row.log);
        EXPECT_EQ(fake->GetText(), row.text);
        EXPECT_TRUE(fake->sawManager) << "the manager is lent while attributes apply";
        EXPECT_EQ(fake->GetManager(), nullptr) << "and taken back afterwards";
    }
}

// Font indexes count only the Fonts that were added. The nameless middle Font takes no index, so
// Tahoma is 1 and index 2 stays empty. The text "True" with a capital T leaves bItalic false.
TEST(DialogBuilderManagerTest, FontsAreNumberedInTheOrderAdded) {
    DuiLib::CPaintManagerUI manager;
    builder_test::FakeCallback callback;
    Build(L"<Window><Font name=\"Arial\" size=\"14\" bold=\"true\"/><Font size=\"9\"/>"
          L"<Font name=\"Tahoma\" italic=\"True\"/><Control/></Window>",
          manager, callback);
    ASSERT_NE(manager.GetFontInfo(0), nullptr);
    ASSERT_NE(manager.GetFontInfo(1), nullptr) << "a Font without a name adds nothing";
    EXPECT_EQ(manager.GetFontInfo(2), nullptr);
    EXPECT_EQ(manager.GetFontInfo(0)->sFontName, L"Arial");
    EXPECT_TRUE(manager.GetFontInfo(0)->bBold);
    EXPECT_EQ(manager.GetFontInfo(1)->sFontName, L"Tahoma");
    EXPECT_EQ(manager.GetFontInfo(1)->iSize, 12) << "size defaults to 12";
    EXPECT_FALSE(manager.GetFontInfo(1)->bItalic) << "only lower-case true is true";
}

}  // namespace
