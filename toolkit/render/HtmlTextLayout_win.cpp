// Formatted text layout: a style stack driven by the tags, word wrapping, line heights,
// alignment of lines and of the whole block.
#include "toolkit/render/HtmlTextLayout_win.h"

#include <algorithm>
#include <cwchar>

#include "toolkit/render/HtmlText.h"

namespace DuiLib {
namespace {

struct RunStyle {
    wchar_t tag = 0;  // the tag that pushed this style (0: the base style)
    LOGFONTW font{};
    uint32_t color = 0;
    int link = -1;
    bool selected = false;
};

struct Line {
    size_t firstItem = 0;
    LONG width = 0;
    LONG height = 0;
    LONG fixedHeight = -1;  // set by "y"
};

// True for an optional leading minus followed by at least one digit and nothing else, so "", "-"
// and "12px" are not numbers.
bool IsNumber(const std::wstring& text) {
    const size_t start = (!text.empty() && text[0] == L'-') ? 1 : 0;
    return text.size() > start && std::all_of(text.begin() + start, text.end(), iswdigit);
}

// Arguments that are not plain integers fall back instead of being read partly; for example, "p
// 12px" gives the default paragraph spacing.
int ToInt(const std::wstring& text, int fallback) { return IsNumber(text) ? _wtoi(text.c_str()) : fallback; }

// A Layouter serves one call: Run moves its layout out, so it must not be run twice.
class Layouter {
public:
    Layouter(HDC dc, const RECT& rect, const THtmlTextStyle& style, IHtmlTextResources& resources)
        : dc_(dc), rect_(rect), style_(style), resources_(resources),
          singleLine_((style.format & DT_SINGLELINE) != 0) {
        // The base style starts from the style's numbered font, or the stock GUI font when the
        // resources return none, and the plain text colour; it has tag 0, so no close tag can
        // match it.
        RunStyle base;
        HFONT font = resources.GetFont(style.font);
        if (!font) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        GetObjectW(font, sizeof(base.font), &base.font);
        base.color = style.textColor;
        styles_.push_back(base);
        lines_.push_back({});
    }

    // Tokens are applied strictly in text order because each one changes the style stack or the
    // pen position the next one sees. The last line is ended explicitly, and alignment runs only
    // once every line's width and the block's height are known.
    THtmlLayout Run(std::wstring_view text) {
        for (const THtmlToken& token : TokenizeHtmlText(text)) Apply(token);
        EndLine(0);
        Align();
        return std::move(layout_);
    }

private:
    const RunStyle& Current() const { return styles_.back(); }

    void Apply(const THtmlToken& token) {
        switch (token.kind) {
            case HtmlTokenKind::Text: return PlaceText(token.text);
            case HtmlTokenKind::LineBreak: return Break(0);
            case HtmlTokenKind::Close: return Pop(token.tag);
            case HtmlTokenKind::Open: return Open(token.tag, SplitHtmlArguments(token.text));
        }
    }

    void Open(wchar_t tag, const std::vector<std::wstring>& args) {
        // Empty when the tag has no arguments, so the tag cases below see a default rather than a
        // missing element.
        const std::wstring first = args.empty() ? std::wstring() : args[0];
        switch (tag) {
            case L'n': return Break(0);
            // Paragraph spacing is added below the ended line; without an argument it is half the
            // current font's height, so a 16-pixel font gives an 8-pixel gap.
            case L'p': return Break(ToInt(first, FontHeight(Current().font) / 2));
            // Moves the pen without placing a piece; a negative argument moves it left.
            case L'x': x_ += ToInt(first, 0); return;
            // Applies to the line being filled, including text already on it; negative values
            // become 0.
            case L'y': lines_.back().fixedHeight = std::max(0, ToInt(first, 0)); return;
            default: break;
        }
        // Every other tag, including "r", an inline image and unknown letters, pushes a copy of
        // the current style so that its close tag has an entry to pop.
        RunStyle next = Current();
        next.tag = tag;
        switch (tag) {
            case L'a': OpenLink(next, first); break;
            case L'b': next.font.lfWeight = FW_BOLD; break;
            // A leading "#" is skipped and the rest is read as hexadecimal: "c #FF0000" gives
            // 0x00FF0000, and an empty or non-hex argument gives 0.
            case L'c': next.color = static_cast<uint32_t>(wcstoul(first.c_str() + (first[0] == L'#'), nullptr, 16)); break;
            case L'f': SetFont(next.font, args); break;
            // With arguments "i" places an image and still pushes an unchanged style, so "{/i}"
            // closes it like any other tag.
            case L'i': args.empty() ? void(next.font.lfItalic = TRUE) : PlaceImage(args); break;
            case L's': next.selected = true; break;
            case L'u': next.font.lfUnderline = TRUE; break;
            default: break;  // "r": raw text is the tokenizer's business
        }
        styles_.push_back(next);
    }

    void OpenLink(RunStyle& next, const std::wstring& target) {
        // Link numbers are positions in linkTargets, so links are numbered from 0 in the order
        // they open; a link matching hoverLink gets the hover colour.
        next.link = static_cast<int>(layout_.linkTargets.size());
        layout_.linkTargets.push_back(target);
        next.color = next.link == style_.hoverLink ? style_.linkHoverColor : style_.linkColor;
    }

    // "f 3" takes font number 3; "f Face 14 bold underline italic" makes a font (size default 10).
    void SetFont(LOGFONTW& font, const std::vector<std::wstring>& args) {
        // Fields not set here, such as weight from an enclosing "b", are kept from the current
        // style. For example, "f Arial 14 bold" gives face Arial, lfHeight -14 and bold weight;
        // the keywords are matched in every position.
        if (args.empty()) return;
        if (IsNumber(args[0])) {
            GetObjectW(resources_.GetFont(_wtoi(args[0].c_str())), sizeof(font), &font);
            return;
        }
        // The face name is cut to LF_FACESIZE - 1 characters and always terminated; wcsncpy pads
        // the rest with zeros.
        wcsncpy(font.lfFaceName, args[0].c_str(), LF_FACESIZE - 1);
        font.lfFaceName[LF_FACESIZE - 1] = L'\0';
        font.lfHeight = -(args.size() > 1 ? ToInt(args[1], 10) : 10);
        for (const std::wstring& word : args) {
            if (word == L"bold") font.lfWeight = FW_BOLD;
            if (word == L"underline") font.lfUnderline = TRUE;
            if (word == L"italic") font.lfItalic = TRUE;
        }
    }

    // Ends the innermost style opened by `tag` and every style opened inside it.
    void Pop(wchar_t tag) {
        // Searches from the top but stops above the base style, so the base is never removed. A
        // close tag with no open match, such as "{/b}" without "{b}", changes nothing; with styles
        // base, b, u, closing "b" removes both b and u.
        for (size_t i = styles_.size(); i-- > 1;) {
            if (styles_[i].tag != tag) continue;
            styles_.resize(i);
            return;
        }
    }

    HFONT FontFor(const LOGFONTW& font) {
        // The key is the raw bytes of the LOGFONTW, so two fonts that differ in any byte get
        // separate cached fonts. The cache lives in the layout, so its fonts outlive the layouter
        // for the items that refer to them.
        const std::wstring key(reinterpret_cast<const wchar_t*>(&font), sizeof(font) / sizeof(wchar_t));
        auto found = layout_.fonts.find(key);
        if (found == layout_.fonts.end())
            found = layout_.fonts.emplace(key, ScopedGdiObject(CreateFontIndirectW(&font))).first;
        return static_cast<HFONT>(found->second.Get());
    }

    // Measures with the font selected into the DC through ScopedSelect; the height includes the
    // font's internal leading.
    LONG FontHeight(const LOGFONTW& font) {
        ScopedSelect select(dc_, FontFor(font));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        return metrics.tmHeight;
    }

    void PlaceImage(const std::vector<std::wstring>& args) {
        const TImageInfo* image = resources_.GetImage(args[0]);
        if (!image) return;
        // The image is treated as `count` equal frames side by side and frame `index` is drawn.
        // For example, a 64-pixel-wide image with "i icons.png 4 2" gives 16-pixel pieces from
        // source x 32 to 48; an index outside the range is clamped.
        const int count = std::max(1, args.size() > 1 ? ToInt(args[1], 1) : 1);
        const int index = std::clamp(args.size() > 2 ? ToInt(args[2], 0) : 0, 0, count - 1);
        const LONG width = image->GetWidth() / count;
        THtmlItem item;
        item.image = image;
        item.imageSource = {index * width, 0, (index + 1) * width, image->GetHeight()};
        // Wraps before an image that would cross the right edge, except at a line start, where it
        // stays on the line even if it is too wide.
        if (!singleLine_ && x_ > rect_.left && x_ + width > rect_.right) Break(0);
        Place(std::move(item), width, image->GetHeight());
    }

    // Each iteration places the part of the text that fits and then breaks the line if text
    // remains. A zero cut only happens when the pen is past the line start, and after Break the
    // next FitCount returns at least one character, so the loop always progresses.
    void PlaceText(std::wstring_view text) {
        const HFONT font = FontFor(Current().font);
        ScopedSelect select(dc_, font);
        while (!text.empty()) {
            const size_t cut = FitCount(text);
            if (cut == 0) {  // nothing fits after other pieces: continue on the next line
                Break(0);
                continue;
            }
            SIZE size{};
            GetTextExtentPoint32W(dc_, text.data(), static_cast<int>(cut), &size);
            THtmlItem item;
            item.text.assign(text.substr(0, cut));
            item.font = font;
            Place(std::move(item), size.cx, size.cy);
            text.remove_prefix(cut);
            if (!text.empty()) Break(0);
        }
    }

    // How many characters of `text` go on the current line: all of them in single-line mode,
    // else up to the last blank that fits (or as many characters as fit, at least one at a line start).
    size_t FitCount(std::wstring_view text) {
        // GetTextExtentExPointW reports in `fit` how many characters fit in `room`. For example,
        // if "hello world" has 8 fitting characters, the blank at 5 gives a cut of 6 ("hello ").
        // The search also looks at the first character that does not fit, so a blank there can
        // overhang the line. A blank at position 0 is not used as a cut point, since it would
        // leave a piece holding only the blank.
        if (singleLine_) return text.size();
        INT fit = 0;
        SIZE size{};
        const int room = std::max<LONG>(0, rect_.right - x_);
        GetTextExtentExPointW(dc_, text.data(), static_cast<int>(text.size()), room, &fit, nullptr, &size);
        const size_t fits = static_cast<size_t>(std::max(0, fit));
        if (fits >= text.size()) return text.size();
        const size_t blank = text.rfind(L' ', fits);
        if (blank != std::wstring_view::npos && blank > 0) return blank + 1;
        if (fits > 0) return fits;
        // Returns 0 to ask for a line break; at a line start at least one character is taken, or
        // both halves of a surrogate pair, so wrapping never stalls.
        if (x_ > rect_.left) return 0;
        return (text.size() > 1 && IS_HIGH_SURROGATE(text[0])) ? 2 : 1;
    }

    void Place(THtmlItem item, LONG width, LONG height) {
        const RunStyle& style = Current();
        // The bottom holds the piece's height until EndLine turns it into a real vertical
        // position.
        item.rect = {x_, 0, x_ + width, height};  // vertical place set when the line ends
        item.color = style.color;
        item.link = style.link;
        item.selected = style.selected;
        layout_.items.push_back(std::move(item));
        x_ += width;
    }

    void Break(LONG spacing) {
        // In single-line mode line feeds and "n" and "p" tags add nothing, and everything stays on
        // the one line.
        if (singleLine_) return;
        EndLine(spacing);
        // The new line starts at the next item that will be placed.
        lines_.push_back({layout_.items.size()});
    }

    // Gives the current line its height and puts its pieces on a common bottom edge.
    void EndLine(LONG spacing) {
        Line& line = lines_.back();
        LONG tallest = 0;
        for (size_t i = line.firstItem; i < layout_.items.size(); ++i)
            tallest = std::max(tallest, layout_.items[i].rect.bottom);
        // A line with no pieces, such as a blank line between two breaks, takes the current font's
        // height.
        if (line.firstItem == layout_.items.size()) tallest = FontHeight(Current().font);
        // A "y" height wins over the measured one even when it is smaller.
        line.height = line.fixedHeight >= 0 ? line.fixedHeight : tallest;
        line.width = x_ - rect_.left;
        for (size_t i = line.firstItem; i < layout_.items.size(); ++i) {
            RECT& r = layout_.items[i].rect;
            const LONG itemHeight = r.bottom;
            // Bottom-aligns each piece: with the line at y 0, line height 20 and a 14-pixel piece,
            // the piece gets top 6 and bottom 20.
            r.top = y_ + line.height - itemHeight;
            r.bottom = y_ + line.height;
        }
        y_ += line.height + spacing;
        x_ = rect_.left;
    }

    // Moves lines for DT_CENTER/DT_RIGHT and the block for DT_VCENTER/DT_BOTTOM; sets bounds.
    void Align() {
        // DT_TOP and DT_LEFT are zero, so without other flags both offsets stay 0. For example, a
        // room of 100 with a block height of 60 gives dy 20 under DT_VCENTER. DT_BOTTOM is tested
        // later and wins over DT_VCENTER, and DT_RIGHT wins over DT_CENTER.
        const LONG room = rect_.bottom - rect_.top;
        const LONG height = y_ - rect_.top;
        LONG dy = 0;
        if (style_.format & DT_VCENTER) dy = (room - height) / 2;
        if (style_.format & DT_BOTTOM) dy = room - height;
        RECT bounds{rect_.left, rect_.top + dy, rect_.left, rect_.top + dy + height};
        for (size_t l = 0; l < lines_.size(); ++l) {
            const size_t end = l + 1 < lines_.size() ? lines_[l + 1].firstItem : layout_.items.size();
            const LONG free = (rect_.right - rect_.left) - lines_[l].width;
            const LONG dx = (style_.format & DT_RIGHT) ? free : (style_.format & DT_CENTER) ? free / 2 : 0;
            for (size_t i = lines_[l].firstItem; i < end; ++i) {
                // Lines wider than the rectangle get a negative free width; clamping the offset to
                // 0 keeps them starting at the left edge.
                OffsetRect(&layout_.items[i].rect, std::max<LONG>(dx, 0), dy);
                bounds.right = std::max(bounds.right, layout_.items[i].rect.right);
            }
        }
        layout_.bounds = bounds;
    }

    HDC dc_;
    RECT rect_;
    const THtmlTextStyle& style_;
    IHtmlTextResources& resources_;
    bool singleLine_;
    std::vector<RunStyle> styles_;  // never empty: the base style stays at the bottom
    std::vector<Line> lines_;       // never empty: the line being filled is the last
    // x_ and y_ read rect_ in their initializers, so rect_ must stay declared before them.
    LONG x_ = rect_.left;
    LONG y_ = rect_.top;
    THtmlLayout layout_;
};

}  // namespace

THtmlLayout LayoutHtmlText(HDC dc, const RECT& rect, std::wstring_view text, const THtmlTextStyle& style,
                           IHtmlTextResources& resources) {
    // A fresh Layouter is built for each call, so no state carries over between calls.
    return Layouter(dc, rect, style, resources).Run(text);
}

}  // namespace DuiLib
