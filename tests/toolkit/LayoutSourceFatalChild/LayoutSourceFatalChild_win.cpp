// Creates a "system window" the way the toolkit will: takes the skin folder as a plain-file
// location, loads the layout and, when that fails, ends like a system window does.
// Usage: layout_fatal_child FOLDER LAYOUT [--thread]
// The message box is answered at once and reported on standard output as
// "box <caption> <text> <style>" (UTF-8, one line without line end); a layout that
// loads prints "loaded <size>".
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <thread>

#include "base/MessageBox.h"
#include "tests/support/BoxReport.h"
#include "toolkit/resources/LayoutSource.h"

namespace {

void CreateWindowFrom(const std::wstring& folder, const std::wstring& layout) {
    const DuiLib::ResourceLocation location =
        DuiLib::ProcessResourceLocation::ApplyWindowSettings(folder, DuiLib::UILIB_FILE, L"");
    const DuiLib::LoadedBytes loaded = DuiLib::LoadLocatedBytes(location, layout);
    if (!loaded.Ok()) DuiLib::ExitOnWindowLayoutFailure();
    tests::PrintNow("loaded " + std::to_string(loaded.bytes.size()));
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (args == nullptr || count < 3) return 2;
    const std::wstring folder = args[1], layout = args[2];
    const bool onThread = count > 3 && std::wstring(args[3]) == L"--thread";
    LocalFree(args);
    base::SetMessageBoxHandler(tests::ReportBox);
    if (!onThread) {
        CreateWindowFrom(folder, layout);
        return 0;
    }
    std::thread window([&] { CreateWindowFrom(folder, layout); });
    window.join();
    return 0;
}
