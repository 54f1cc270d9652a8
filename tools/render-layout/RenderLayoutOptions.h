// The command line of render-layout.exe:
//   render-layout LAYOUT [--folder DIR | --zip ARCHIVE] --png OUT [--size WxH]
// LAYOUT is a layout name read from DIR (plain files) or from the archive, or a layout
// path / layout text when neither is given.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace render_layout {

struct Options {
    std::wstring layout;
    std::wstring folder;   // plain files: the skin folder
    std::wstring archive;  // a zip archive: its path
    std::wstring png;
    int width = 0;   // 0: the layout's "size", else the default
    int height = 0;
};

// The options, or nothing (with `error` set) when the command line is wrong.
std::optional<Options> ParseOptions(const std::vector<std::wstring>& args, std::wstring& error);

}  // namespace render_layout
