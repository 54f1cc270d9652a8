// The start modes' work: update information, and the workbench's start-up and shut-down.
#include "app/WorkbenchStart.h"

#include <objbase.h>

#include "app/DuiFrameWnd.h"
#include "app/MainWindowTexts.h"
#include "app/ScriptHotKeyIds.h"
#include "base/AppVersion.h"
#include "base/Ini.h"
#include "base/Paths.h"
#include "publish/ExeResources_win.h"

namespace app {

bool CarriesPublishedScript() { return publish::HasStringResource(::GetModuleHandleW(nullptr), publish::kProfileBlock); }

// The file is read outside the product, and a version text is plain ASCII: it stays in
// the ANSI code page.
void WriteUpdateInfo() {
    base::WriteIniString(L"Update", L"LastestVersion", base::GetProductVersionText(),
                         base::GetModuleDirString() + L"..\\update.ini", base::NewIniFile::kAnsi);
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
