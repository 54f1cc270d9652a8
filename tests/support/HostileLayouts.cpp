// The hostile layouts: self-reference, cycles, huge counts and fan-outs, huge image
// destinations, long rich edit lines, huge numbers, and files that are missing or broken.
#include "tests/support/HostileLayouts.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace tests {
namespace {

// A 4 x 4 opaque red PNG.
const std::string kRedPng(
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x04\x08\x06\x00\x00"
    "\x00\xA9\xF1\x9E\x7E\x00\x00\x00\x12\x49\x44\x41\x54\x78\xDA\x63\xF8\xCF\xC0\xF0\x1F\x19\x33\x90\x2E\x00\x00\x3C"
    "\x40\x1F\xE1\x1A\xF3\xA5\x48\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82",
    75);

// Failure texts shared by several layouts below; a layout's `failure` is the text its failed build
// must name, so these must match that text as written.
constexpr char kNestingTooDeep[] = "Layout nesting too deep";
constexpr char kTooManyLayouts[] = "Layout includes too many layouts";

// A window of 400 by 300 holding `content` in a vertical layout.
std::string InWindow(const std::string& content) {
    // Gives every layout the same root window of fixed size; for example InWindow("<Button/>")
    // yields <Window size="400,300"><VerticalLayout><Button/></VerticalLayout></Window>.
    return "<Window size=\"400,300\"><VerticalLayout>" + content + "</VerticalLayout></Window>";
}

// Joins `part` `times` times, reserving the whole length first; zero times gives an empty string,
// and Repeated("<Container>", 300) gives 3,300 bytes.
std::string Repeated(const std::string& part, int times) {
    std::string out;
    out.reserve(part.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// A window whose one control has `description` as its background image; the descriptions below use
// single quotes because they sit inside a double-quoted attribute.
std::string Image(const std::string& description) { return InWindow("<Control bkimage=\"" + description + "\"/>"); }

// Each file includes the next twice, 30 levels deep: 2^30 includes if nothing stopped them.
HostileLayout FanOut() {
    // The build is expected to stop at the limit on included layouts, long before it could reach
    // 2^30 includes.
    HostileLayout layout{kHostileFanOutNote, {}, kTooManyLayouts};
    for (int level = 0; level < 30; ++level) {
        // Level L writes the file that includes fan(L+1).xml twice; level 0 is named main.xml so
        // that it is the layout opened, giving main.xml, fan1.xml … fan29.xml.
        const std::string next = "fan" + std::to_string(level + 1) + ".xml";
        const std::string include = "<Include source=\"" + next + "\"/>";
        layout.files.emplace_back(level == 0 ? L"main.xml" : L"fan" + std::to_wstring(level) + L".xml",
                                  InWindow(include + include));
    }
    // The leaf that fan29.xml includes, making 31 files in all; a build that followed every
    // include would reach this button 2^30 times.
    layout.files.emplace_back(L"fan30.xml", InWindow("<Button text=\"叶\"/>"));
    return layout;
}

// Each entry is {note, files, failure}, with a null failure where a window must be built. Counted
// includes multiply their source: 1,000 controls counted 101 times make 101,000, and 3 << 20 =
// 3,145,728 characters counted 10 times make 31,457,280. The last entry has no files at all, so
// main.xml is absent when it is written.
std::vector<HostileLayout> MakeLayouts() {
    // A one-pixel source tiled both ways over a 2,000,000,000 by 2,000,000,000 destination, on the
    // order of 4 × 10^18 tiles; this entry expects a window, not a failure.
    const std::string tiled = "file='red.png' source='0,0,1,1' dest='0,0,2000000000,2000000000' xtiled='true' ytiled='true'";
    return {
        {"a child layout naming itself", {{L"main.xml", InWindow("<ChildLayout xmlfile=\"main.xml\"/>")}},
         kNestingTooDeep},
        {"child layouts in a cycle",
         {{L"main.xml", InWindow("<ChildLayout xmlfile=\"a.xml\"/>")},
          {L"a.xml", InWindow("<ChildLayout xmlfile=\"b.xml\"/>")},
          {L"b.xml", InWindow("<ChildLayout xmlfile=\"a.xml\"/>")}},
         kNestingTooDeep},
        {"an include of itself", {{L"main.xml", InWindow("<Include source=\"main.xml\"/>")}}, kNestingTooDeep},
        {"elements nested 300 deep",
         {{L"main.xml", "<Window>" + Repeated("<Container>", 300) + Repeated("</Container>", 300) + "</Window>"}},
         kNestingTooDeep},
        {"an include counted 1,000,000 times",
         {{L"main.xml", InWindow("<Include source=\"row.xml\" count=\"1000000\"/>")},
          {L"row.xml", "<Window><Button text=\"行\"/></Window>"}},
         kTooManyLayouts},
        FanOut(),
        {"an include of 1,000 controls counted 101 times",
         {{L"main.xml", InWindow("<Include source=\"many.xml\" count=\"101\"/>")},
          {L"many.xml", InWindow(Repeated("<Control/>", 1000))}},
         "Layout makes too many controls"},
        {"a large layout included again and again",
         {{L"main.xml", InWindow("<Include source=\"large.xml\" count=\"10\"/>")},
          {L"large.xml", "<Window><Label text=\"" + std::string(3 << 20, 'a') + "\"/></Window>"}},
         "Layout includes too much text"},
        {"an image tiled over a huge dest", {{L"main.xml", Image(tiled)}, {L"red.png", kRedPng}}, nullptr},
        {"an image stretched over a huge dest",
         {{L"main.xml", Image("file='red.png' dest='0,0,2000000000,2000000000'")}, {L"red.png", kRedPng}},
         nullptr},
        {"nine parts with a tiled middle over a dest beyond every coordinate",
         {{L"main.xml", Image("file='red.png' corner='1,1,1,1' dest='-2000000000,-2000000000,2000000000,2000000000' "
                              "xtiled='true' ytiled='true'")},
          {L"red.png", kRedPng}},
         nullptr},
        {"a rich edit holding one long line",
         {{L"main.xml", InWindow("<RichEdit text=\"" + std::string(10000, 'x') + "\"/>")}}, nullptr},
        {"huge numbers in sizes, fonts, borders and paddings",
         {{L"main.xml",
           "<Window size=\"2000000000,2000000000\"><Font name=\"宋体\" size=\"100000\"/>"
           "<VerticalLayout inset=\"2000000000,2000000000,2000000000,2000000000\">"
           "<Button text=\"大\" font=\"0\" width=\"2000000000\" height=\"-5\"/>"
           "<Label text=\"x\" bordersize=\"2000000000\" bordercolor=\"#FFFF0000\" borderround=\"2000000000,2000000000\"/>"
           "<Control float=\"true\" pos=\"-2000000000,-2000000000,2000000000,2000000000\" bkcolor=\"#FF00FF00\"/>"
           "<HorizontalLayout childpadding=\"2000000000\"><Button/><Button/></HorizontalLayout>"
           "<TileLayout columns=\"1000000\" itemsize=\"1,1\"><Button/></TileLayout>"
           "</VerticalLayout></Window>"}},
         nullptr},
        {"a child layout and an image that are missing",
         {{L"main.xml", InWindow("<ChildLayout xmlfile=\"none.xml\"/><Control bkimage=\"none.png\"/>")}}, nullptr},
        {"a layout that is not well-formed", {{L"main.xml", "<Window><VerticalLayout></Window>"}},
         "Unmatched closing tag"},
        {"an empty layout file", {{L"main.xml", ""}}, "File is empty"},
        {"no layout file", {}, "Error opening file"},
    };
}

}  // namespace

// A function-local static, built on the first call and kept for the program's life, so the
// references handed out here and by HostileLayoutOf stay valid.
const std::vector<HostileLayout>& HostileLayouts() {
    static const std::vector<HostileLayout> layouts = MakeLayouts();
    return layouts;
}

// Matches the note text exactly. An unknown note records a non-fatal test failure and returns the
// first layout, so the caller still gets a valid reference.
const HostileLayout& HostileLayoutOf(const char* note) {
    for (const HostileLayout& layout : HostileLayouts()) {
        if (std::string(layout.note) == note) return layout;
    }
    ADD_FAILURE() << "no hostile layout " << note;
    return HostileLayouts().front();
}

void WriteHostileLayout(const HostileLayout& layout, const std::wstring& folder) {
    // Names are appended straight to `folder`, which must therefore end with '\'; an entry with no
    // files writes nothing, and WriteBytes fails the test if a file cannot be written.
    for (const auto& [name, bytes] : layout.files) WriteBytes(folder + name, bytes);
}

}  // namespace tests
