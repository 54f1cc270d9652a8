// The gallery layout: every control element builds a control of its class, and render-layout.exe
// paints each named control where the same layout places it in this process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "base/Utf.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/toolkit/RenderTestSupport.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/layouts/UIContainer.h"
#include "toolkit/render/ImageDecode.h"
#include "toolkit/render/RenderSurface_win.h"
#include "toolkit/resources/ResourceLocation.h"

namespace {

// The child is asked for no size, so the PNG must come out at exactly this size. Probe positions
// are then shared between the child's image and this process's layout.
constexpr int kWidth = 640, kHeight = 520;  // the layout's own size

// BinFolder() is expected to end in a separator, since "gallery" is appended directly.
std::wstring GalleryFolder() { return tests::BinFolder() + L"gallery"; }

// The gallery built here, with its included layout and image read from the gallery folder.
class UIGallery : public testing::Test {
protected:
    // Reads Gallery.xml as UTF-8 and points the manager at the gallery folder, so that Include
    // sources and images resolve there. It then builds with the manager and no callback and
    // attaches the root, so controls can be found by name.
    void SetUp() override {
        const std::wstring layout = base::Utf8ToWString(tests::ReadBytes(GalleryFolder() + L"\\Gallery.xml"));
        ASSERT_FALSE(layout.empty());
        DuiLib::ResourceLocation location;
        location.folder = DuiLib::AsResourcePath(GalleryFolder());
        manager_.Init(nullptr, location);
        DuiLib::CDialogBuilder builder;
        DuiLib::CControlUI* root = builder.Create(layout.c_str(), nullptr, nullptr, &manager_);
        ASSERT_NE(root, nullptr);
        manager_.AttachDialog(root);
    }

    DuiLib::CPaintManagerUI manager_;
};

// Each element listed here must be built by the toolkit itself, because SetUp gives the builder no
// callback. The layout names each such control after its element, and FindControl looks it up by
// that name.
TEST_F(UIGallery, EveryElementBuildsItsClass) {
    const wchar_t* const elements[] = {
        L"Control", L"Label", L"Text", L"Button", L"Option", L"CheckBox", L"Edit", L"HotKeyEdit", L"RichEdit",
        L"Progress", L"Slider", L"ScrollBar", L"DateTime", L"ActiveX", L"WebBrowser", L"Container",
        L"VerticalLayout", L"HorizontalLayout", L"TileLayout", L"TabLayout", L"ChildLayout", L"List", L"ListLabelElement", L"ListTextElement", L"ListContainerElement", L"Combo", L"ComboBox",
        L"TreeView", L"TreeNode",
    };
    for (const wchar_t* element : elements) {
        const std::wstring name = element;
        SCOPED_TRACE(testing::Message() << std::string(name.begin(), name.end()));
        DuiLib::CControlUI* control = manager_.FindControl(element);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(std::wstring(control->GetClass()), name + L"UI");
    }
    // The included layout's controls join the including row, once per inclusion.
    auto* row = static_cast<DuiLib::CContainerUI*>(manager_.FindControl(L"IncludeRow"));
    ASSERT_NE(row, nullptr);
    // The row holds four items, and positions 2 and 3 must be the included button. Positions 0 and
    // 1 are not checked here.
    ASSERT_EQ(row->GetCount(), 4);
    for (int i : {2, 3}) EXPECT_EQ(row->GetItemAt(i)->GetName(), L"IncludedButton");
    // The image is looked up by its file name in the gallery folder given to the manager.
    EXPECT_NE(manager_.GetImage(L"badge.png"), nullptr);
    // A list's header and its items are found by name like its rows.
    for (const wchar_t* element : {L"ListHeader", L"ListHeaderItem"}) {
        DuiLib::CControlUI* control = manager_.FindControl(element);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(std::wstring(control->GetClass()), std::wstring(element) + L"UI");
    }
}

// Where a colour is looked for in a control's rectangle.
enum class Probe {
    // dx and dy are counted from the rectangle's top-left corner, and the test requires them to
    // lie inside it.
    At,        // the pixel (dx, dy) from the rectangle's top-left corner
    Ink,       // some pixel of the rectangle nearer the colour than white on every channel: a
               // text stroke, wherever the font puts it (thin strokes never reach the full colour)
};

struct PaintedRow {
    const wchar_t* control;
    Probe probe;
    int dx, dy;
    uint32_t colour;
    const char* note;
};

constexpr uint32_t kText = 0xFF000000;       // the default text colour
constexpr uint32_t kLayout = 0xFFF5F7FA;     // the outer layout's background
constexpr uint32_t kAccent = 0xFF386382;     // the gallery's dark blue
constexpr uint32_t kFrame = 0xFFAAAAAA;      // the input controls' border

const PaintedRow kPainted[] = {
    {L"Control", Probe::At, 5, 5, kAccent, "background colour"},
    {L"Label", Probe::Ink, 0, 0, 0xFF333333, "text in its text colour"},
    {L"Button", Probe::At, 0, 0, kAccent, "border from the Default of its class"},
    {L"Button", Probe::At, 3, 3, 0xFFDDE6F0, "background from the Default of its class"},
    {L"Button", Probe::Ink, 0, 0, kText, "its text"},
    {L"Option", Probe::At, 3, 3, 0xFFC1E3FF, "the selected background"},
    {L"Edit", Probe::At, 0, 0, kFrame, "border"},
    {L"Edit", Probe::At, 3, 3, 0xFFFFFFFF, "background"},
    {L"Edit", Probe::Ink, 0, 0, kText, "its text, without a native window"},
    {L"Progress", Probe::At, 3, 3, 0xFFDDDDDD, "background"},
    {L"Combo", Probe::Ink, 0, 0, 0xFF333333, "the selected row's text in the item text colour"},
    {L"List", Probe::At, 0, 130, kFrame, "border below the rows"},
    {L"ListHeader", Probe::At, 3, 3, 0xFFE8EEF4, "header background"},
    {L"ListHeader", Probe::Ink, 0, 0, kText, "header text"},
    {L"ListTextElement", Probe::Ink, 0, 0, kText, "row text"},
    {L"TreeNode", Probe::Ink, 0, 0, 0xFF333333, "node text in the tree's item text colour"},
    {L"TabLayout", Probe::At, 3, 3, 0xFFE8EEF4, "background"},
    {L"TabLayout", Probe::Ink, 0, 0, kText, "the selected page's text"},
    {L"TileLayout", Probe::At, 5, 5, 0xFFFF8080, "first tile"},
    {L"TileLayout", Probe::At, 45, 5, 0xFF80FF80, "second tile, one item size further"},
    {L"TileLayout", Probe::At, 85, 5, 0xFF8080FF, "third tile"},
    {L"Container", Probe::At, 3, 3, 0xFFDDDDDD, "background"},
    {L"Container", Probe::At, 15, 15, kAccent, "a floating child at its own position"},
    {L"ChildLayout", Probe::At, 3, 3, 0xFFEEEEEE, "background"},
    {L"ActiveX", Probe::At, 5, 5, 0xFFCCCCCC, "an empty host paints its background"},
    {L"WebBrowser", Probe::At, 5, 5, 0xFFBBBBBB, "an empty browser paints its background"},
    {L"ImageControl", Probe::At, 2, 0, kAccent, "the image's corner drawn unscaled"},
    {L"ImageControl", Probe::At, 0, 0, kLayout, "the image's transparent corner shows what is behind"},
    {L"IncludedButton", Probe::Ink, 0, 0, kText, "text of an included control"},
};

// Checks only the three low bytes of each colour, so alpha is ignored. A channel passes while its
// distance from the ink is under half the way from the ink to white. For ink 0x33 (51), 255 - 51 =
// 204, so channels from 0 to 152 pass. For black ink, channels up to 127 pass.
bool IsInkOf(uint32_t pixel, uint32_t colour) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int channel = static_cast<int>((pixel >> shift) & 0xFF), ink = static_cast<int>((colour >> shift) & 0xFF);
        if (2 * std::abs(channel - ink) >= 255 - ink) return false;
    }
    return true;
}

// Pixels are stored row by row, width per row. At compares a single pixel with NearColor. Ink
// scans the whole rectangle and stops at the first matching pixel.
bool Shows(const DuiLib::TDecodedImage& image, const RECT& rect, const PaintedRow& row) {
    const auto pixel = [&image](int x, int y) { return image.pixels[static_cast<size_t>(y) * image.width + x]; };
    if (row.probe == Probe::At) return tests::NearColor(pixel(rect.left + row.dx, rect.top + row.dy), row.colour);
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (IsInkOf(pixel(x, y), row.colour)) return true;
    return false;
}

// Runs render-layout.exe as a child process to write a PNG. The layout is then painted here only
// to learn where each control sits. Colours are read from the child's image at this process's
// rectangles.
TEST_F(UIGallery, RenderLayoutPaintsEachControlWhereItIsPlaced) {
    tests::TempFolder folder;
    const std::wstring png = folder / L"gallery.png";
    const tests::ChildResult child = tests::RunChild(L"\"" + tests::BinFolder() + L"render-layout.exe\" Gallery.xml --folder \"" +
                                                     GalleryFolder() + L"\" --png \"" + png + L"\"");
    ASSERT_EQ(child.exitCode, 0) << child.errors;
    const auto image = DuiLib::DecodeImage(tests::ReadBytes(png));
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, kWidth);
    ASSERT_EQ(image->height, kHeight);
    // Painting here places every control as render-layout did in its window of the same size.
    const auto surface = DuiLib::CRenderSurface::Create(kWidth, kHeight);
    // PaintTo lays the controls out at the full size, so GetPos afterwards gives the rectangles
    // that the child's window of the same size should have used.
    ASSERT_TRUE(manager_.PaintTo(surface->GetDC(), RECT{0, 0, kWidth, kHeight}));
    for (const PaintedRow& row : kPainted) {
        SCOPED_TRACE(testing::Message() << base::WStringToUtf8(row.control) << ": " << row.note);
        DuiLib::CControlUI* control = manager_.FindControl(row.control);
        ASSERT_NE(control, nullptr);
        const RECT rect = control->GetPos();
        // Keeps every probe inside the image, so both pixel() and the probed index below stay in
        // range.
        ASSERT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= kWidth && rect.bottom <= kHeight);
        ASSERT_TRUE(row.dx < rect.right - rect.left && row.dy < rect.bottom - rect.top) << "the probe is inside";
        // Used only in the failure message. For a rect at left 10, top 20 with dx 5 and dy 5, the
        // index is 25 * 640 + 15 = 16015.
        const size_t probed = static_cast<size_t>(rect.top + row.dy) * kWidth + rect.left + row.dx;
        EXPECT_TRUE(Shows(*image, rect, row)) << "pixel at the probe: " << std::hex << image->pixels[probed];
    }
    // back() is the bottom-right pixel, (639, 519). No control may cover it, so it must show the
    // outer layout's background.
    EXPECT_TRUE(tests::NearColor(image->pixels.back(), kLayout)) << "below the last row: the layout's background";
}

}  // namespace
