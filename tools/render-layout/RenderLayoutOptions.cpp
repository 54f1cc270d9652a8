// Reading render-layout's command line.
#include "RenderLayoutOptions.h"

#include <cwchar>

namespace render_layout {
namespace {

bool ParseSize(const std::wstring& text, Options& options) {
    int width = 0;
    int height = 0;
    wchar_t extra = 0;
    // The trailing %lc catches extra text: "800x600" converts 2 fields and is accepted,
    // "800x600px" converts 3 and "800" converts 1, so both are rejected.
    if (std::swscanf(text.c_str(), L"%dx%d%lc", &width, &height, &extra) != 2) return false;
    // Zero and negative sizes are refused, so width 0 keeps meaning "no --size given".
    if (width <= 0 || height <= 0) return false;
    options.width = width;
    options.height = height;
    return true;
}

// The value after option `name`, stored; false when it is missing or bad.
bool TakeValue(const std::wstring& name, const std::wstring& value, Options& options) {
    // Any value is stored, even one starting with "--"; a repeated option overwrites the earlier
    // value.
    if (name == L"--folder") options.folder = value;
    else if (name == L"--zip") options.archive = value;
    else if (name == L"--png") options.png = value;
    else if (name == L"--size") return ParseSize(value, options);
    else return false;
    return true;
}

std::optional<Options> Fail(std::wstring& error, const std::wstring& reason) {
    error = reason;
    return std::nullopt;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::wstring>& args, std::wstring& error) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::wstring& arg = args[i];
        // Any argument without a leading "--" is the layout; a second one is an error.
        if (arg.rfind(L"--", 0) != 0) {
            if (!options.layout.empty()) return Fail(error, L"more than one layout: " + arg);
            options.layout = arg;
            continue;
        }
        // An option given last, with no value after it, an unknown option, or a bad size fails
        // here.
        if (i + 1 >= args.size() || !TakeValue(arg, args[i + 1], options)) {
            return Fail(error, L"bad option or value: " + arg);
        }
        // Skips the value just consumed.
        ++i;
    }
    // Both checks run only after every argument has been read, so the order of options does not
    // matter.
    if (options.layout.empty() || options.png.empty()) return Fail(error, L"a layout and --png are needed");
    if (!options.folder.empty() && !options.archive.empty()) return Fail(error, L"--folder and --zip exclude each other");
    return options;
}

}  // namespace render_layout
