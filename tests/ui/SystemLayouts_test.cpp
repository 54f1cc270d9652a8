// The common layout of the skin archive builds as the system's windows build theirs.
#include <gtest/gtest.h>

#include "tests/ui/SystemLayoutCheck.h"

namespace {

TEST(SystemLayouts, CommonControlsBuildFromTheSkinArchive) {
    tests::SystemLayout layout(L"CommonControls.xml");
    ASSERT_NE(layout.Root(), nullptr);
    layout.ExpectControls({L"lblAppVersion", L"txtAppVersion", L"btnCheckUpdate", L"btnHomePage", L"closebtn"});
}

}  // namespace
