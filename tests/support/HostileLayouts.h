// Layouts a careless user or an attacker may leave in a script's folder, generated as
// files at test time, each with what building it must give: a window, or a failure that
// names its reason. Shared by the tests that build them through render-layout.exe and
// through a script window.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tests {

struct HostileLayout {
    const char* note;
    // Relative file name and bytes; "main.xml" is the layout opened (absent: no such file).
    std::vector<std::pair<std::wstring, std::string>> files;
    // UTF-8 text the failure names; null when a window must be built.
    const char* failure;
};

const std::vector<HostileLayout>& HostileLayouts();

// The layout whose build takes longest: includes that fan out, each resizing the window.
inline constexpr char kHostileFanOutNote[] = "includes that fan out 30 levels deep";
const HostileLayout& HostileLayoutOf(const char* note);

// Writes the layout's files into `folder` (ending with '\').
void WriteHostileLayout(const HostileLayout& layout, const std::wstring& folder);

}  // namespace tests
