// The start modes' work: update information, and the workbench's start-up and shut-down.
#include "app/WorkbenchStart.h"

#include <objbase.h>

#include "app/DuiFrameWnd.h"
#include "app/MainWindowTexts.h"
#include "app/ScriptHotKeyIds.h"
#include "base/AppVersion.h"
#include "base/Ini.h"
#include "base/Paths.h"

namespace app {

constexpr int kPublishedOptionsBlock = 201;

bool CarriesPublishedScript() {
    return ::FindResourceW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kPublishedOptionsBlock), RT_STRING) != nullptr;
}

void WriteUpdateInfo() {
    base::WriteIniString(L"Update", L"LastestVersion", base::GetProductVersionText(),
                         base::GetModuleDirString() + L"..\\update.ini");
}

// The window's run worker is ended with the window, so no script runs past this point.
void RunWorkbench(HINSTANCE instance) {
    base::LaunchUpdater();
    ::CoInitialize(nullptr);
    CDuiFrameWnd::Options options;
    options.scriptsRoot = CDuiFrameWnd::DefaultScriptsRoot();
    options.hotKeyIds = AddScriptHotKeyAtoms();
    DuiLib::CPaintManagerUI::SetInstance(instance);
    {
        CDuiFrameWnd window(std::move(options));
        window.Create(nullptr, texts::kWindowTitle, WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                      WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES);
        window.CenterWindow();
        window.ShowModal();
    }
    ::CoUninitialize();
}

}  // namespace app
