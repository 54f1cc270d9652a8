// The product version text and the updater start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/TempFolder.h"
#include "base/AppVersion.h"
#include "base/Paths.h"

namespace {

// Four dot-separated decimal numbers, each 0-65535.
bool IsDottedVersion(const std::wstring& text) {
    // Each part runs from pos up to the next dot or to the end. Letting pos equal the size means a
    // trailing dot yields an empty last part, which is refused: for "1.2.", pos becomes 4, the
    // part is empty, and the result is false.
    int numbers = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t end = std::min(text.find(L'.', pos), text.size());
        const std::wstring part = text.substr(pos, end - pos);
        // The five-digit cap together with the digits-only check keeps std::stoul from throwing,
        // since the largest value it can see is 99999.
        if (part.empty() || part.size() > 5 || part.find_first_not_of(L"0123456789") != std::wstring::npos ||
            std::stoul(part) > 65535) {
            return false;
        }
        ++numbers;
        pos = end + 1;
    }
    return numbers == 4;
}

TEST(AppVersion, ProductVersionIsFourDottedNumbers) {
    const std::wstring version = base::GetProductVersionText();
    EXPECT_TRUE(IsDottedVersion(version)) << testing::PrintToString(version);
}

TEST(AppVersion, LaunchUpdaterReportsAMissingProgram) {
    // The test only means something when no Update.exe sits beside the module; in that case
    // LaunchUpdater must return false.
    if (tests::IsFile(base::GetModuleDirString() + L"Update.exe")) GTEST_SKIP() << "an updater is present";
    EXPECT_FALSE(base::LaunchUpdater());
}

}  // namespace
