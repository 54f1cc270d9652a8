// The published executable's start: working folder, package, and the two run modes.
#include "app/PublishedStart.h"

#include <objbase.h>

#include <optional>

#include "app/MainWindowTexts.h"
#include "app/ScriptLoaderFrameWnd.h"
#include "app/ScriptLoaderTexts.h"
#include "base/MessageBox.h"
#include "base/TextFile.h"
#include "base/Utf.h"
#include "base/WorkerThread.h"
#include "engine/ScriptEngine.h"
#include "publish/AppDataPathStatement.h"
#include "publish/LoaderPaths.h"
#include "publish/WorkingFolder_win.h"
#include "scriptrun/ScriptRun.h"
#include "scriptrun/ScriptRunnerRegistrars.h"
#include "toolkit/core/UIManager.h"

namespace app {
namespace {

void ReportFailure(const std::wstring& text, const std::wstring& detail) {
    const std::wstring shown = detail.empty() ? text : text + L"\r\n" + detail;
    base::ShowMessageBox(shown.c_str(), texts::kCaptionError, base::kMessageBoxOk);
}

// A new working folder holding the unpacked package; nothing (after the report, and with
// no folder left behind) when that cannot be made. What earlier starts left goes first.
std::optional<publish::WorkingFolder> PrepareWorkingFolder(const PublishedStartOptions& options) {
    const std::optional<std::wstring> appData = options.appDataFolder.empty()
                                                    ? publish::UserAppDataFolder()
                                                    : std::optional<std::wstring>(options.appDataFolder);
    if (appData) publish::RemoveLeftoverWorkingFolders(*appData);
    std::optional<publish::WorkingFolder> folder = appData ? publish::CreateWorkingFolder(*appData) : std::nullopt;
    if (!folder) {
        ReportFailure(loader_texts::kWorkingFolderFailed, appData.value_or(std::wstring()));
        return std::nullopt;
    }
    if (!publish::UnpackPackage(options.module, folder->Path())) {
        folder->Remove();
        ReportFailure(loader_texts::kPackageFailed, std::wstring());
        return std::nullopt;
    }
    return folder;
}

// On a thread with the stack every script thread has, as the workbench's runs; errors
// are dropped, as nobody is there to read them. A script that cannot be read whole runs
// as an empty one, as a missing script does: never a part of it.
void RunDirect(const std::wstring& workingFolder, const publish::PublishedScript& script, std::size_t stackBytes) {
    const std::wstring path = publish::PackagedScriptPath(workingFolder, script.name);
    const std::optional<base::ScriptText> text = base::ReadScriptFile(path);
    const std::string statement = publish::AppDataPathStatement(workingFolder);
    base::RunOnThreadWithStack(stackBytes, [&] {
        engine::ScriptEngine engine(scriptrun::ScriptRunnerRegistrars());
        const std::wstring source = text && !text->unreadFrom ? text->text : std::wstring();
        scriptrun::RunPreludeAndScript(engine, path, base::WStringToUtf8(source), statement);
    });
}

// True when no script runs any more once the window is gone.
bool ShowLoaderWindow(const std::wstring& workingFolder, const publish::PublishedScript& script,
                      std::size_t stackBytes) {
    CScriptLoaderFrameWnd window({workingFolder, script, stackBytes});
    if (window.Create(nullptr, texts::kWindowTitle, WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                      WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES) == nullptr) {
        ReportFailure(loader_texts::kLayoutFailed, window.LayoutFailure());
        return window.WorkerEnded();
    }
    window.CenterWindow();
    window.ShowModal();
    return window.WorkerEnded();
}

// The script's run or its window, then the working folder removed as far as nothing
// holds it. The toolkit keeps the skin archive of the window it created last open for
// the whole process: it is let go first, or the archive (and with it the folder) could
// not be deleted.
void RunInWorkingFolder(publish::WorkingFolder& folder, const publish::PublishedScript& script,
                        std::size_t stackBytes) {
    bool ended = true;
    if (script.directMode) {
        RunDirect(folder.Path(), script, stackBytes);
    } else {
        ended = ShowLoaderWindow(folder.Path(), script, stackBytes);
    }
    DuiLib::CPaintManagerUI::SetResourceZip(L"", false);
    folder.Remove();
    // Whatever would be torn down next may still be in use by the script.
    if (!ended) ::TerminateProcess(::GetCurrentProcess(), 0);
}

}  // namespace

void RunPublishedScript(const PublishedStartOptions& options) {
    ::CoInitialize(nullptr);
    const HMODULE module = options.module != nullptr ? options.module : ::GetModuleHandleW(nullptr);
    PublishedStartOptions resolved = options;
    resolved.module = module;
    const publish::PublishedScript script = publish::ReadPublishedScript(module);
    if (std::optional<publish::WorkingFolder> folder = PrepareWorkingFolder(resolved)) {
        RunInWorkingFolder(*folder, script, options.runStackBytes);
    }
    ::CoUninitialize();
}

void RunPublishedScript(HINSTANCE instance) {
    DuiLib::CPaintManagerUI::SetInstance(instance);
    RunPublishedScript(PublishedStartOptions());
}

}  // namespace app
