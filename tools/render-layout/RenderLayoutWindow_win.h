// The hidden window render-layout builds a layout in: its skin settings come from the
// command line, and a layout that cannot be built is reported instead of ending the
// process.
#pragma once
#include "RenderLayoutOptions.h"
#include "toolkit/windows/WindowImplBase.h"

namespace render_layout {

class RenderWindow : public DuiLib::WindowImplBase {
public:
    explicit RenderWindow(const Options& options) : options_(options) {}

    // Why the layout could not be built; empty while it could.
    const DuiLib::CDuiString& Failure() const { return failure_; }

protected:
    LPCTSTR GetWindowClassName() const override { return L"TvRenderLayoutWnd"; }
    DuiLib::CDuiString GetSkinFolder() override;
    DuiLib::CDuiString GetSkinFile() override { return options_.layout; }
    DuiLib::UILIB_RESOURCETYPE GetResourceType() const override;
    DuiLib::CDuiString GetZIPFileName() const override;
    void OnLayoutFailure(const DuiLib::CDuiString& message, const DuiLib::CDuiString& location) override;

private:
    const Options& options_;
    DuiLib::CDuiString failure_;
};

}  // namespace render_layout
