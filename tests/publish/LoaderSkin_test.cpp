// The published script's window layout builds from "ScriptLoaderSkin.dll" beside the
// executables with the controls the loader window looks up.
#include <gtest/gtest.h>

#include "tests/ui/SystemLayoutCheck.h"

namespace {

TEST(LoaderSkinTest, LayoutBuildsWithItsControls) {
    std::wstring bin = tests::BinFolder();
    bin.pop_back();
    tests::SystemLayout layout(L"ScriptLoaderFrameWnd.xml", {}, bin, L"ScriptLoaderSkin.dll");
    ASSERT_NE(layout.Root(), nullptr);
    layout.ExpectControls({L"txtCaption", L"btnExecute", L"btnStop", L"closebtn"});
    layout.ExpectControls({L"reProfile"}, L"RichEditUI");
}

}  // namespace
