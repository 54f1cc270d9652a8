// docs/help/interface.txt, from which the build makes the reference's lists, is what the
// running product has: a native, a field, an element or an attribute added or removed
// shows here first.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "base/Utf.h"
#include "tests/help/HelpFiles.h"
#include "tests/help/ScriptNames.h"
#include "tests/support/TempFolder.h"

namespace tests {
namespace {

// The first line where the two texts differ, counted from 1; 0 when they are equal.
int FirstDifferentLine(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string l, r;
    for (int line = 1;; ++line) {
        const bool hasLeft = static_cast<bool>(std::getline(left, l));
        const bool hasRight = static_cast<bool>(std::getline(right, r));
        if (!hasLeft && !hasRight) return 0;
        if (hasLeft != hasRight || l != r) return line;
    }
}

TEST(HelpInterface, ListIsTheProducts) {
    const std::string product = InterfaceText();
    std::string listed = ReadBytes(InterfaceListPath());
    listed.erase(std::remove(listed.begin(), listed.end(), '\r'), listed.end());
    const int line = FirstDifferentLine(listed, product);
    if (line == 0) return;
    const std::wstring fresh = InterfaceListPath() + L".new";
    WriteBytes(fresh, product);
    ADD_FAILURE() << base::WStringToUtf8(InterfaceListPath()) << ":" << line
                  << ": the product differs from this list; its own list is in " << base::WStringToUtf8(fresh)
                  << " (copy it over, then describe what changed in docs/help)";
}

}  // namespace
}  // namespace tests
