// Image descriptions: a bare name, or key='value' pairs naming one or more images.
#include "toolkit/core/ValueSyntax.h"

#include <algorithm>
#include <utility>

namespace DuiLib {

namespace {

// Reads key='value' pairs with blanks between pairs and around "=".
class PairReader {
public:
    explicit PairReader(std::wstring_view text) : text_(text) {}

    // The next well-formed pair; false at the end or at the first malformed pair.
    bool Next(std::wstring_view& key, std::wstring_view& value) {
        SkipBlanks();
        size_t keyStart = pos_;
        while (pos_ < text_.size() && text_[pos_] != L'=' && !IsLayoutBlank(text_[pos_])) ++pos_;
        key = text_.substr(keyStart, pos_ - keyStart);
        SkipBlanks();
        if (key.empty() || !Take(L'=')) return false;
        SkipBlanks();
        if (!Take(L'\'')) return false;
        size_t close = text_.find(L'\'', pos_);
        if (close == std::wstring_view::npos) return false;
        value = text_.substr(pos_, close - pos_);
        pos_ = close + 1;
        return true;
    }

private:
    void SkipBlanks() {
        while (pos_ < text_.size() && IsLayoutBlank(text_[pos_])) ++pos_;
    }
    bool Take(wchar_t c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    std::wstring_view text_;
    size_t pos_ = 0;
};

// A rectangle key: the flag says whether it differs from "all zero".
void SetRect(std::wstring_view value, UIRect& rect, bool* given) {
    rect = ParseRect(value);
    if (given != nullptr) *given = !(rect == UIRect());
}

// Applies one key to the image being described; unknown keys change nothing.
void ApplyKey(std::wstring_view key, std::wstring_view value, TImageDescription& image) {
    if (key == L"restype") {
        image.resType.assign(value);
    } else if (key == L"dest") {
        SetRect(value, image.dest, &image.hasDest);
    } else if (key == L"source") {
        SetRect(value, image.source, &image.hasSource);
    } else if (key == L"corner") {
        SetRect(value, image.corner, nullptr);
    } else if (key == L"mask") {
        image.hasMask = true;
        image.mask = ParseColour(value);
    } else if (key == L"fade") {
        image.fade = static_cast<uint8_t>(std::clamp(ParseInt(value), 0, 255));
    } else if (key == L"hole") {
        image.hole = ParseBool(value);
    } else if (key == L"xtiled") {
        image.xtiled = ParseBool(value);
    } else if (key == L"ytiled") {
        image.ytiled = ParseBool(value);
    }
}

}  // namespace

std::vector<TImageDescription> ParseImageDescription(std::wstring_view text) {
    std::vector<TImageDescription> images;
    TImageDescription current;
    PairReader reader(text);
    std::wstring_view key, value;
    bool anyPair = false;
    while (reader.Next(key, value)) {
        anyPair = true;
        if (value.empty()) continue;
        if (key == L"file" || key == L"res") {
            if (!current.file.empty()) images.push_back(std::exchange(current, TImageDescription()));
            current.file.assign(value);
        } else {
            ApplyKey(key, value, current);
        }
    }
    if (!anyPair) current.file.assign(text);
    if (!current.file.empty()) images.push_back(std::move(current));
    return images;
}

}  // namespace DuiLib
