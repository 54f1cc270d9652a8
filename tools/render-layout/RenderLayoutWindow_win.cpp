// render-layout's window: skin settings from the command line.
#include "RenderLayoutWindow_win.h"

namespace render_layout {
namespace {

// Position after the archive path's folder part (0 when it has none).
size_t ArchiveNameStart(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? 0 : slash + 1;
}

}  // namespace

DuiLib::CDuiString RenderWindow::GetSkinFolder() {
    if (!options_.archive.empty()) return options_.archive.substr(0, ArchiveNameStart(options_.archive));
    return options_.folder;
}

DuiLib::UILIB_RESOURCETYPE RenderWindow::GetResourceType() const {
    return options_.archive.empty() ? DuiLib::UILIB_FILE : DuiLib::UILIB_ZIP;
}

DuiLib::CDuiString RenderWindow::GetZIPFileName() const {
    return options_.archive.substr(ArchiveNameStart(options_.archive));
}

void RenderWindow::OnLayoutFailure(const DuiLib::CDuiString& message, const DuiLib::CDuiString& location) {
    failure_ = message.empty() ? DuiLib::CDuiString(L"the layout holds no control") : message;
    if (!location.empty()) failure_ += L" (" + location + L")";
}

}  // namespace render_layout
