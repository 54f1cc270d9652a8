// Hostile layouts in a script's own layout folder, opened by run-script.exe as a user
// runs a script: each build ends with a window that paints and that a stop closes, or
// with a script error naming the reason; a stop also ends a build under way.
#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/HostileLayouts.h"
#include "tests/support/TempFolder.h"

namespace tests {
namespace {

constexpr char kScript[] = "\xEF\xBB\xBF" R"JS(
log("building\r\n");
var win = new VQWindow("main.xml");
log("built\r\n");
win.oriWin.OnNotify(function (control, type) { if (type == "windowinit") log("painting\r\n"); });
win.showModal();
)JS";

// The script "hostile.js" beside its layout folder "_hostile", holding `layout`.
std::wstring WriteScript(const TempFolder& folder, const HostileLayout& layout) {
    MakeFolder(folder / L"_hostile");
    WriteHostileLayout(layout, folder / L"_hostile\\");
    WriteBytes(folder / L"hostile.js", kScript);
    return L"\"" + BinFolder() + L"run-script.exe\" \"" + (folder / L"hostile.js") + L"\"";
}

bool Holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A window's run ends by a stop that comes well after its first paint has begun
// ("painting" is logged then, and the stop can end the run only once that paint has
// returned). A failing build ends on its own, long before its stop would come.
TEST(HostileLayoutScript, EachLayoutEndsWithAWindowOrAScriptError) {
    const std::vector<HostileLayout>& layouts = HostileLayouts();
    std::vector<TempFolder> folders(layouts.size());
    std::vector<std::future<ChildResult>> runs;
    for (size_t i = 0; i < layouts.size(); ++i) {
        const wchar_t* stopAfter = layouts[i].failure == nullptr ? L" --stop-after 10000" : L" --stop-after 60000";
        const std::wstring command = WriteScript(folders[i], layouts[i]) + stopAfter;
        runs.push_back(std::async(std::launch::async, [command] { return RunChild(command); }));
    }
    for (size_t i = 0; i < layouts.size(); ++i) {
        SCOPED_TRACE(layouts[i].note);
        const ChildResult run = runs[i].get();
        if (layouts[i].failure == nullptr) {
            EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
            EXPECT_TRUE(Holds(run.output, "built\r\npainting\r\n")) << run.output;
            EXPECT_TRUE(Holds(run.errors, "run ended")) << "ended by the stop: " << run.errors;
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_TRUE(Holds(run.output, "加载资源文件失败")) << run.output;
            EXPECT_TRUE(Holds(run.output, layouts[i].failure)) << run.output;
            EXPECT_FALSE(Holds(run.output, "built")) << run.output;
        }
    }
}

// The fan-out build takes seconds before it fails; the stop comes while it runs.
TEST(HostileLayoutScript, AStopEndsTheBuildOfALayout) {
    TempFolder folder;
    const ChildResult run = RunChild(WriteScript(folder, HostileLayoutOf(kHostileFanOutNote)) + L" --stop-after 1500");
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_EQ(run.output, "building\r\n") << "no window and no error: the stop ended the build";
    EXPECT_TRUE(Holds(run.errors, "run ended")) << run.errors;
}

}  // namespace
}  // namespace tests
