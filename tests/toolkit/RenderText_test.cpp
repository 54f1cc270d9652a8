// Plain and formatted text drawn at all: pixels change inside the text box and nowhere else.
// No font-exact assertions: glyph shapes depend on the installed fonts.
#include <gtest/gtest.h>

#include <map>

#include "RenderTestSupport.h"
#include "toolkit/render/HtmlText_win.h"
#include "toolkit/render/RenderEngine_win.h"
#include "toolkit/render/RenderSurface_win.h"

using DuiLib::CRenderEngine;
using DuiLib::CRenderSurface;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

// Counts the pixels that are no longer white inside and outside `box`.
struct Changes {
    int inside = 0;
    int outside = 0;
};
// Alpha is ignored, so only the colour decides whether a pixel changed. PtInRect leaves the right
// and bottom edges outside, so box {20,10,120,40} covers x 20..119 and y 10..39.
Changes CountChanges(const CRenderSurface& surface, const RECT& box) {
    Changes changes;
    for (int y = 0; y < surface.GetHeight(); ++y) {
        for (int x = 0; x < surface.GetWidth(); ++x) {
            if ((surface.GetPixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
            const POINT point{x, y};
            (PtInRect(&box, point) ? changes.inside : changes.outside)++;
        }
    }
    return changes;
}

// A fresh 200x60 opaque white surface on every call.
std::unique_ptr<CRenderSurface> WhiteSurface() {
    auto surface = CRenderSurface::Create(200, 60);
    surface->Fill(kWhite);
    return surface;
}

TEST(RenderText, PlainTextDrawsInsideItsBox) {
    const struct {
        const wchar_t* text;
        UINT format;
        const char* note;
    } rows[] = {
        {L"Hello, world", DT_LEFT | DT_TOP | DT_SINGLELINE, "latin"},
        {L"加载资源文件失败", DT_CENTER | DT_VCENTER | DT_SINGLELINE, "Chinese with the default font"},
        {L"A rather long line that cannot fit into the box at all", DT_RIGHT | DT_SINGLELINE | DT_END_ELLIPSIS,
         "cut with an ellipsis"},
    };
    auto font = CRenderEngine::CreateUIFont(nullptr, 14, false, false, false);
    ASSERT_TRUE(font.IsValid());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        auto surface = WhiteSurface();
        RECT box{20, 10, 120, 40};
        CRenderEngine::DrawPlainText(surface->GetDC(), box, row.text, 0xFF000000,
                                     static_cast<HFONT>(font.Get()), row.format);
        // A literal copy of the box is counted, so whatever DrawPlainText writes back into box
        // cannot move the region being checked.
        const Changes changes = CountChanges(*surface, {20, 10, 120, 40});
        // More than 20 changed pixels shows the text really drew. No change outside shows
        // clipping, including the ellipsis row whose line is far wider than 100 pixels.
        EXPECT_GT(changes.inside, 20);
        EXPECT_EQ(changes.outside, 0);
    }
}

TEST(RenderText, CalcRectMeasuresWithoutDrawing) {
    auto surface = WhiteSurface();
    RECT box{0, 0, 200, 60};
    // With DT_CALCRECT the box comes back sized to the text and nothing is painted. The test
    // passes a null font and checks that the box grew and the surface stayed white.
    CRenderEngine::DrawPlainText(surface->GetDC(), box, L"你好 world", 0xFF000000, nullptr, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_GT(box.right, 10);
    EXPECT_GT(box.bottom, 5);
    EXPECT_EQ(CountChanges(*surface, {0, 0, 200, 60}).inside, 0);
}

// Fonts and images a window would hold.
class FakeResources : public DuiLib::IHtmlTextResources {
public:
    // Holds one size-14 font and one opaque red 8x4 image named dot.png (32 pixels).
    FakeResources() : font_(CRenderEngine::CreateUIFont(nullptr, 14, false, false, false)) {
        images_[L"dot.png"] = tests::MakeImage(8, 4, std::vector<uint32_t>(32, 0xFFFF0000));
    }
    // Every font number maps to the same font, so {f 0} in the formatted rows resolves.
    HFONT GetFont(int) override { return static_cast<HFONT>(font_.Get()); }
    const DuiLib::TImageInfo* GetImage(const DuiLib::CDuiString& name) override {
        const auto found = images_.find(name);
        // Unknown names give null; the inline-image test relies on this with missing.png.
        return found == images_.end() ? nullptr : found->second.get();
    }

private:
    DuiLib::ScopedGdiObject font_;
    std::map<std::wstring, std::unique_ptr<DuiLib::TImageInfo>> images_;
};

TEST(HtmlTextRender, FormattedTextDrawsInsideItsBox) {
    const struct {
        const wchar_t* text;
        UINT format;
        const char* note;
    } rows[] = {
        {L"{b}粗体{/b} {i}italic{/i} {u}under{/u} {c #FF0000}red{/c}", DT_LEFT, "styles"},
        {L"{f 宋体 16 bold}字体{/f}{n}{f 0}next{/f}", DT_CENTER, "fonts by face and number"},
        {L"A long line of formatted words that must wrap inside the narrow box without leaking", DT_LEFT, "wrapping"},
        {L"single line that is far too long for the box {s}selected{/s}", DT_SINGLELINE | DT_END_ELLIPSIS | DT_VCENTER,
         "single line"},
    };
    FakeResources resources;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        auto surface = WhiteSurface();
        DuiLib::THtmlTextStyle style;
        style.format = row.format;
        // A null links pointer means no link pieces are collected.
        DuiLib::DrawHtmlText(surface->GetDC(), {20, 10, 120, 50}, row.text, style, resources, nullptr);
        const Changes changes = CountChanges(*surface, {20, 10, 120, 50});
        EXPECT_GT(changes.inside, 20);
        EXPECT_EQ(changes.outside, 0);
    }
}

TEST(HtmlTextRender, LinksReportTheirPiecesForHitTests) {
    FakeResources resources;
    auto surface = WhiteSurface();
    DuiLib::THtmlTextStyle style;
    std::vector<DuiLib::THtmlLink> links;
    // Links are reported in order of appearance with indexes 0, 1, 2. {a} with no target gives an
    // empty target, and {n} pushes the third link onto a new line.
    DuiLib::DrawHtmlText(surface->GetDC(), {0, 0, 200, 60}, L"see {a page1}first{/a} and {a}second{/a}{n}{a x}third{/a}",
                         style, resources, &links);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].index, 0);
    EXPECT_EQ(links[0].target, L"page1");
    EXPECT_EQ(links[1].index, 1);
    EXPECT_TRUE(links[1].target.empty());
    EXPECT_GT(links[2].rect.top, links[0].rect.top) << "third link is on the next line";
    // Hit points sit just inside or on the edges of each link's rect; links[2] is probed at its
    // exact top-left corner, so that corner counts as inside. The surface corners (1,1) and
    // (199,59) miss every link and give -1.
    const struct {
        POINT point;
        int expected;
    } hits[] = {
        {{(links[0].rect.left + links[0].rect.right) / 2, links[0].rect.top + 1}, 0},
        {{links[1].rect.left + 1, links[1].rect.bottom - 1}, 1},
        {{links[2].rect.left, links[2].rect.top}, 2},
        {{1, 1}, -1},
        {{199, 59}, -1},
    };
    for (const auto& hit : hits) {
        SCOPED_TRACE(hit.expected);
        EXPECT_EQ(DuiLib::HitTestHtmlLinks(links, hit.point), hit.expected);
    }
}

TEST(HtmlTextRender, InlineImagesAndLayoutBounds) {
    FakeResources resources;
    auto surface = WhiteSurface();
    DuiLib::THtmlTextStyle style;
    // {x 5} advances 5 pixels. The 8-wide dot.png drawn as one of 2 parts is 4 wide, and
    // missing.png adds nothing. Right is therefore 10+5+4 = 19, red starts at x 15 and x 19 is
    // past it.
    const RECT bounds = DuiLib::DrawHtmlText(surface->GetDC(), {10, 10, 200, 60}, L"{x 5}{i dot.png 2 1}{i missing.png}",
                                             style, resources, nullptr);
    EXPECT_EQ(bounds.left, 10);
    EXPECT_EQ(bounds.right, 10 + 5 + 4) << "advance plus one of two image parts";
    EXPECT_EQ(surface->GetPixel(15, bounds.bottom - 1), 0xFFFF0000u);
    EXPECT_EQ(surface->GetPixel(19, bounds.bottom - 1), kWhite);

    // DT_CALCRECT only measures. The 60-wide box forces the six words to wrap, and the second
    // surface must stay white.
    style.format = DT_CALCRECT;
    auto untouched = WhiteSurface();
    const RECT measured = DuiLib::DrawHtmlText(untouched->GetDC(), {0, 0, 60, 60}, L"one two three four five six",
                                               style, resources, nullptr);
    EXPECT_GT(measured.bottom - measured.top, 20) << "wrapped over several lines";
    EXPECT_LE(measured.right, 60);
    EXPECT_EQ(CountChanges(*untouched, {0, 0, 200, 60}).inside, 0);
}

}  // namespace
