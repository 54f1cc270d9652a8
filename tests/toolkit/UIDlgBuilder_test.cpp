// The builder: tree shapes, element rules, "Include", nesting limits and failures.
#include "toolkit/builder/UIDlgBuilder.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/TempFolder.h"
#include "tests/toolkit/UIDlgBuilderTestSupport.h"
#include "tests/toolkit/ZipTestArchives.h"
#include "toolkit/resources/ResourceLocation.h"

namespace {

using builder_test::Dump;
using DuiLib::CControlUI;
using DuiLib::CDialogBuilder;

// Builds with no manager and no parent. A null callback leaves only the toolkit's own element
// names able to make controls.
std::unique_ptr<CControlUI> Build(const std::wstring& layout, DuiLib::IDialogBuilderCallback* callback = nullptr) {
    CDialogBuilder builder;
    return std::unique_ptr<CControlUI>(builder.Create(layout.c_str(), nullptr, callback));
}

// Inserts a '\r' before every '\n', so each layout can be parsed again with CRLF line ends. The
// search restarts at at + 2 because the insert moves the '\n' one place right. For "a\nb", the
// '\n' is found at 1 and the text becomes "a\r\nb". The next search starts at 3, past that '\n';
// starting at at + 1 would find the same '\n' again without end.
std::wstring WithCrLf(std::wstring text) {
    for (size_t at = text.find(L'\n'); at != std::wstring::npos; at = text.find(L'\n', at + 2)) text.insert(at, 1, L'\r');
    return text;
}

// An inline layout holding one control named "i", for "Include" sources.
#define TV_INCLUDED L"&lt;L&gt;&lt;Control name=&quot;i&quot;/&gt;&lt;/L&gt;"

// Each row runs twice, once as written and once with CRLF line ends, and both runs must dump the
// same tree. A null result dumps as "(null)".
TEST(DialogBuilderTest, TreeShapes) {
    struct Row {
        const wchar_t* layout;
        const wchar_t* tree;
        const char* note;
    } rows[] = {
        {L"<Window>\n<Container name=\"a\">\n<Control name=\"b\"/>\n<Container name=\"c\"><Control name=\"d\"/></Container>\n"
         L"</Container>\n</Window>",
         L"ContainerUI:a[ControlUI:b,ContainerUI:c[ControlUI:d]]", "nested containers in document order"},
        {L"<Window><Container name=\"a\"><button name=\"x\"><Control name=\"y\"/></button><Control name=\"b\"/></Container></Window>",
         L"ContainerUI:a[ControlUI:b]", "a name nobody knows is skipped with its children"},
        {L"<Window><Container name=\"a\"><Control name=\"b\"><Control name=\"c\"/><Control name=\"d\"/></Control>"
         L"<Control name=\"e\"/></Container></Window>",
         L"ContainerUI:a[ControlUI:b,ControlUI:e]", "children of a control that holds none are dropped"},
        {L"<Window><Control name=\"a\"/><Control name=\"b\"/></Window>", L"ControlUI:a",
         "the first top-level control is the result"},
        {L"<Window><Container name=\"a\"><Font name=\"x\"/><Default name=\"Control\" value=\"\"/><Image name=\"i\"/>"
         L"<Control name=\"b\"/></Container></Window>",
         L"ContainerUI:a[ControlUI:b]", "resource elements build nothing"},
        {L"<Window>\n<Container name=\"a\">some text<Control name=\"b\"/>more</Container></Window>", L"ContainerUI:a[ControlUI:b]",
         "text content is ignored"},
        {L"<Window><Container name=\"a\"><Fake name=\"f\"/></Container></Window>", L"ContainerUI:a[FakeUI:f]",
         "the callback answers other names"},
        {L"<Window><Font name=\"x\"/></Window>", L"(null)", "no control at the top level"},
        {L"<Control name=\"solo\"/>", L"(null)", "the root itself is no control"},
        {L"<Window><Container name=\"a\"><Include source=\"" TV_INCLUDED L"\" count=\"3\"/></Container></Window>",
         L"ContainerUI:a[ControlUI:i,ControlUI:i,ControlUI:i]", "Include three times"},
        {L"<Window><Container name=\"a\"><Include source=\"" TV_INCLUDED L"\" count=\"0\"/></Container></Window>",
         L"ContainerUI:a[]", "Include zero times"},
        {L"<Window><Container name=\"a\"><Include count=\"-2\" source=\"" TV_INCLUDED L"\"/></Container></Window>",
         L"ContainerUI:a[]", "a negative count includes nothing"},
        {L"<Window><Container name=\"a\"><Include source=\"" TV_INCLUDED L"\"><Control name=\"z\"/></Include></Container></Window>",
         L"ContainerUI:a[ControlUI:i]", "count defaults to 1; children of Include are ignored"},
        {L"<Window><Container name=\"a\"><Include count=\"2\"/></Container></Window>", L"ContainerUI:a[]",
         "Include without source"},
        {L"<Window><Container name=\"a\"><Include source=\"&lt;L&gt;&lt;Control name=&quot;i&quot;/&gt;&lt;Control "
         L"name=&quot;j&quot;/&gt;&lt;/L&gt;\"/></Container></Window>",
         L"ContainerUI:a[ControlUI:i,ControlUI:j]", "every top-level control of the included layout joins"},
        {L"<Window><Include source=\"" TV_INCLUDED L"\"/><Control name=\"b\"/></Window>", L"ControlUI:b",
         "an Include at the top level without a parent adds nothing and is no result"},
    };
    for (const Row& row : rows) {
        for (const std::wstring& layout : {std::wstring(row.layout), WithCrLf(row.layout)}) {
            SCOPED_TRACE(row.note);
            builder_test::FakeCallback callback;
            EXPECT_EQ(Dump(Build(layout, &callback).get()), row.tree);
        }
    }
}

// Inside a Control, which holds no children, the first child ends that level. The callback is
// asked for c, but c joins nothing. d is never asked for, and building resumes with e in the
// container. The two "Fake" entries in asked are c and e.
TEST(DialogBuilderTest, ChildrenOfANonContainerEndTheirLevelAtTheFirst) {
    builder_test::FakeCallback callback;
    auto root = Build(L"<Window><Container name=\"a\"><Control name=\"b\"><Fake name=\"c\"/><Fake name=\"d\"/></Control>"
                      L"<Fake name=\"e\"/></Container></Window>",
                      &callback);
    EXPECT_EQ(Dump(root.get()), L"ContainerUI:a[ControlUI:b,FakeUI:e]");
    EXPECT_EQ(callback.asked, (std::vector<std::wstring>{L"Fake", L"Fake"})) << "d is never built";
}

// Control and TreeNode are known to the toolkit, so the callback never hears of them. button, Fake
// and SciLexer are passed on in document order, whether or not the callback builds anything for
// them.
TEST(DialogBuilderTest, CallbackIsAskedOnlyForNamesTheToolkitDoesNotKnow) {
    builder_test::FakeCallback callback;
    Build(L"<Window><Container><Control/><button/><Fake/><SciLexer/><TreeNode/></Container></Window>", &callback);
    EXPECT_EQ(callback.asked, (std::vector<std::wstring>{L"button", L"Fake", L"SciLexer"}));
}

// The Box and both Fakes append to one shared sequence string, so it shows the order across
// controls. Both children receive their name before the Box gets its own name and text, even
// though the Box's attributes come first in the document.
TEST(DialogBuilderTest, ChildrenAreBuiltBeforeTheirParentsAttributes) {
    std::wstring sequence;
    builder_test::FakeCallback callback;
    callback.sequence = &sequence;
    callback.extra[L"Box"] = [&sequence] { return new builder_test::RecordingContainer(L"BoxUI", &sequence); };
    auto root = Build(L"<Window><Box name=\"outer\" text=\"o\"><Fake name=\"inner\"/><Fake name=\"second\"/></Box></Window>",
                      &callback);
    EXPECT_EQ(Dump(root.get()), L"BoxUI:outer[FakeUI:inner,FakeUI:second]");
    EXPECT_EQ(sequence, L"name=inner;name=second;name=outer;text=o");
}

// A depth of 100 containers builds. At kMaxLayoutNesting + 10, Create returns null for the whole
// layout rather than a cut-off tree, and the last error names the nesting limit. An empty message
// goes with success.
TEST(DialogBuilderTest, NestingBeyondTheLimitFailsTheWholeBuild) {
    struct Row {
        int depth;
        bool builds;
    } rows[] = {{100, true}, {DuiLib::kMaxLayoutNesting + 10, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.depth);
        std::wstring layout = L"<Window>";
        for (int i = 0; i < row.depth; ++i) layout += L"<Container>";
        for (int i = 0; i < row.depth; ++i) layout += L"</Container>";
        layout += L"</Window>";
        CDialogBuilder builder;
        std::unique_ptr<CControlUI> root(builder.Create(layout.c_str()));
        EXPECT_EQ(root != nullptr, row.builds);
        EXPECT_EQ(builder.GetLastErrorMessage(), row.builds ? L"" : DuiLib::kErrorNestingTooDeep);
    }
}

// An unmatched closing tag makes Create return null. The parser's message stays readable through
// GetLastErrorMessage afterwards.
TEST(DialogBuilderTest, ParseErrorsReachTheCaller) {
    CDialogBuilder builder;
    EXPECT_EQ(builder.Create(L"<Window><Container></Window>"), nullptr);
    EXPECT_EQ(builder.GetLastErrorMessage(), L"Unmatched closing tag");
}

// Layout names read from files and archives: the process-wide location for builders
// without a manager, the builder's own folder and archive otherwise.
class DialogBuilderFileTest : public testing::Test {
protected:
    // main.xml includes row.xml twice, and row.xml has extra bytes before its markup. self.xml
    // includes itself, so building it can only stop at the nesting limit. The archive holds
    // Main.xml with a capital M, next to the folder's main.xml.
    void SetUp() override {
        tests::WriteBytes(folder_ / L"main.xml", "<L><Container name=\"m\"><Include source=\"row.xml\" count=\"2\"/></Container></L>");
        tests::WriteBytes(folder_ / L"row.xml", "\xEF\xBB\xBF<L><Control name=\"r\"/></L>");
        tests::WriteBytes(folder_ / L"self.xml", "<L><Container name=\"s\"><Include source=\"self.xml\"/></Container></L>");
        tests::WriteZip(folder_ / L"skin.zip", {{"Main.xml", "<L><Control name=\"zipped\"/></L>"}});
        DuiLib::ProcessResourceLocation::SetPath(folder_.Path());
        DuiLib::ProcessResourceLocation::SetZip(L"", false);
    }
    // Clears the process-wide path so that later tests stop resolving layout names in this
    // fixture's temporary folder.
    void TearDown() override { DuiLib::ProcessResourceLocation::SetPath(L""); }

    // Drops the last character of Path(), its trailing separator, because the builder's
    // constructor takes the folder without one.
    std::wstring FolderWithoutSlash() const { return folder_.Path().substr(0, folder_.Path().size() - 1); }

    tests::TempFolder folder_;
};

// Rows with a null folder use a default builder, which resolves names through the process-wide
// path set in SetUp. The other rows pass the folder, 1 and an archive name. With skin.zip,
// main.xml comes from the archive's Main.xml. row.xml exists only on disk, so that build fails
// with the archive's error.
TEST_F(DialogBuilderFileTest, NamesAreReadFromTheLocationTheBuilderIsGiven) {
    struct Row {
        const wchar_t* folder;  // null: a default builder
        const wchar_t* archive;
        const wchar_t* name;
        const wchar_t* tree;
        const wchar_t* error;
    } rows[] = {
        {nullptr, L"", L"main.xml", L"ContainerUI:m[ControlUI:r,ControlUI:r]", L""},
        {nullptr, L"", L"missing.xml", L"(null)", L"Error opening file"},
        {nullptr, L"", L"self.xml", L"(null)", DuiLib::kErrorNestingTooDeep},
        {L"own", L"", L"main.xml", L"ContainerUI:m[ControlUI:r,ControlUI:r]", L""},
        {L"own", L"skin.zip", L"main.xml", L"ControlUI:zipped", L""},
        {L"own", L"skin.zip", L"row.xml", L"(null)", L"Could not find ziped file"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<CDialogBuilder> builder =
            row.folder == nullptr ? std::make_unique<CDialogBuilder>()
                                  : std::make_unique<CDialogBuilder>(FolderWithoutSlash(), 1, row.archive);
        std::unique_ptr<CControlUI> root(builder->Create(row.name));
        EXPECT_EQ(Dump(root.get()), row.tree);
        EXPECT_EQ(builder->GetLastErrorMessage(), row.error);
    }
}

}  // namespace
