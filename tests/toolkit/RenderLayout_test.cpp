// render-layout.exe: layouts from folders and archives painted into PNGs, and its exits.
#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/HostileLayouts.h"
#include "tests/support/TempFolder.h"
#include "tests/toolkit/ZipTestArchives.h"
#include "toolkit/render/ImageDecode.h"

namespace {

// A 40x30 window filled red with a floating 10x10 blue control at its top-left. The bottom-right
// pixel therefore stays red at any size, and that is the pixel the paint test reads.
constexpr char kRedLayout[] =
    "<Window size=\"40,30\"><Container bkcolor=\"#FFFF0000\"><Control float=\"true\" pos=\"0,0,10,10\" "
    "bkcolor=\"#FF0000FF\"/></Container></Window>";

class RenderLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        tests::WriteBytes(folder_ / L"red.xml", kRedLayout);
        // The archive entry is spelled "Red.xml" while the paint test asks for red.xml, so the
        // archive row checks that the entry lookup ignores case.
        tests::WriteZip(folder_ / L"skin.zip", {{"Red.xml", kRedLayout}});
    }

    tests::ChildResult Run(const std::wstring& arguments) const {
        // The executable path is quoted so that a bin folder containing spaces still reaches the
        // child as one argument.
        return tests::RunChild(L"\"" + tests::BinFolder() + L"render-layout.exe\" " + arguments);
    }

    std::wstring Quoted(const std::wstring& name) const { return L"\"" + folder_ / name + L"\""; }

    tests::TempFolder folder_;
};

TEST_F(RenderLayoutTest, PaintsTheLayoutAtItsSizeOrTheOneAsked) {
    // Path() ends with a separator, which is dropped here. Otherwise a backslash would sit right
    // before the closing quote, and Windows command-line parsing would read that quote as escaped.
    const std::wstring folder = folder_.Path().substr(0, folder_.Path().size() - 1);
    struct Row {
        std::wstring arguments;
        int width;
        int height;
        const char* note;
    } rows[] = {
        {L"red.xml --folder \"" + folder + L"\" --png " + Quoted(L"a.png"), 40, 30, "a folder, the layout's size"},
        {L"red.xml --zip " + Quoted(L"skin.zip") + L" --png " + Quoted(L"a.png") + L" --size 20x16", 20, 16,
         "an archive entry found without regard to case, the size asked"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const tests::ChildResult child = Run(row.arguments);
        // ASSERT ends the whole test on a failed run, so a missing or stale a.png is never decoded
        // as if it belonged to this row.
        ASSERT_EQ(child.exitCode, 0) << child.errors;
        const auto image = DuiLib::DecodeImage(tests::ReadBytes(folder_ / L"a.png"));
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, row.width);
        EXPECT_EQ(image->height, row.height);
        // This reads the last pixel in row-major order, the bottom-right corner. At 40x30 that is
        // 40*29+39 = 1199; at 20x16 it is 20*15+19 = 319.
        EXPECT_EQ(image->pixels[static_cast<size_t>(row.width) * (row.height - 1) + row.width - 1], 0xFFFF0000u);
    }
}

// Argument mistakes end with exit code 2: no arguments, both a folder and an archive, or a zero
// dimension. A layout that cannot be read ends with 1.
TEST_F(RenderLayoutTest, FailuresEndWithTheirExitCode) {
    struct Row {
        std::wstring arguments;
        int exitCode;
        const char* note;
    } rows[] = {
        {L"", 2, "no arguments"},
        {L"red.xml --folder x --zip y --png out.png", 2, "folder and archive"},
        {L"red.xml --png out.png --size 0x5", 2, "a bad size"},
        {Quoted(L"missing.xml") + L" --png " + Quoted(L"b.png"), 1, "a layout that cannot be read"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(Run(row.arguments).exitCode, row.exitCode);
    }
    // b.png is the output named only by the missing-layout row, so this checks that a failed read
    // leaves no picture behind.
    EXPECT_FALSE(tests::IsFile(folder_ / L"b.png"));
}

// Each hostile layout ends with a picture, or with exit code 1 and its reason; they all
// run at once, each in a folder of its own.
TEST(RenderLayoutHostile, EachLayoutEndsWithAPictureOrItsReason) {
    const std::vector<tests::HostileLayout>& layouts = tests::HostileLayouts();
    // Each layout gets its own temporary folder, so concurrent children never share main.xml or
    // out.png.
    std::vector<tests::TempFolder> folders(layouts.size());
    std::vector<std::future<tests::ChildResult>> runs;
    for (size_t i = 0; i < layouts.size(); ++i) {
        tests::WriteHostileLayout(layouts[i], folders[i].Path());
        const std::wstring folder = folders[i].Path().substr(0, folders[i].Path().size() - 1);
        const std::wstring command = L"\"" + tests::BinFolder() + L"render-layout.exe\" main.xml --folder \"" + folder +
                                     L"\" --png \"" + (folders[i] / L"out.png") + L"\" --size 400x300";
        // Every child starts on its own thread before any result is awaited. The lambda copies the
        // command because the local string ends with each iteration.
        runs.push_back(std::async(std::launch::async, [command] { return tests::RunChild(command); }));
    }
    for (size_t i = 0; i < layouts.size(); ++i) {
        SCOPED_TRACE(layouts[i].note);
        // get() blocks until that child finishes; results are taken in launch order, so the index
        // still matches the layout.
        const tests::ChildResult run = runs[i].get();
        // A null failure text means the layout must render. Otherwise it must exit with 1 and name
        // that text in its error output.
        if (layouts[i].failure == nullptr) {
            EXPECT_EQ(run.exitCode, 0) << run.errors;
            EXPECT_TRUE(tests::IsFile(folders[i] / L"out.png"));
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_NE(run.errors.find(layouts[i].failure), std::string::npos) << run.errors;
        }
    }
}

}  // namespace
