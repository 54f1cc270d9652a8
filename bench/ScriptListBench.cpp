// The main window's script list, measured as a user meets it: from the click on a folder
// of 1,000 scripts (each with its ini file holding both hotkeys) to the list filled. The
// folder is read off the window's thread and the rows are built on it when the result
// comes back, so the time runs until the window has handled that. The first listing
// reads the files cold for Windows' caches; the figures are of the repeats. A window keeps
// the hotkey texts of the ini files it read while the folder shows them unchanged, so the
// second row gives the first listing of the folder in new windows, every ini file read.
#include <windows.h>

#include <string>
#include <vector>

#include "app/DuiFrameWnd.h"
#include "base/Ini.h"
#include "base/MessageBox.h"
#include "bench/BenchFigures.h"
#include "toolkit/controls/UIList.h"

namespace {

constexpr int kScripts = 1000;
constexpr int kRepeats = 7;
constexpr int kFirstListings = 3;

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

// root\big with kScripts scripts and their ini files; returns root.
std::wstring MakeLibrary() {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring root = std::wstring(temp) + L"tv_bench_script_list_" + std::to_wstring(::GetCurrentProcessId());
    ::CreateDirectoryW(root.c_str(), nullptr);
    ::CreateDirectoryW((root + L"\\big").c_str(), nullptr);
    for (int i = 0; i < kScripts; ++i) {
        const std::wstring base = root + L"\\big\\script" + std::to_wstring(i);
        WriteFileBytes(base + L".js", "var x = 1;\n");
        base::WriteIniString(L"HotKey", L"Start", L"Ctrl + Alt + F5", base + L".ini");
        base::WriteIniString(L"HotKey", L"Stop", L"Ctrl + Alt + F6", base + L".ini");
    }
    return root;
}

void DeleteLibrary(const std::wstring& root) {
    for (int i = 0; i < kScripts; ++i) {
        const std::wstring base = root + L"\\big\\script" + std::to_wstring(i);
        ::DeleteFileW((base + L".js").c_str());
        ::DeleteFileW((base + L".ini").c_str());
    }
    ::RemoveDirectoryW((root + L"\\big").c_str());
    ::RemoveDirectoryW(root.c_str());
}

// What a click on a folder row does, inside a message to the window as a click is: the
// toolkit deletes the rows the click replaced once the message ends.
void ClickFolder(CDuiFrameWnd& window, const std::wstring& folder) {
    window.ListScriptsInBackground(folder);
    ::SendMessageW(window.GetHWND(), WM_NULL, 0, 0);
}

// Handles the window's messages until the list is filled.
void PumpUntilListed(CDuiFrameWnd& window) {
    while (window.IsReadingScripts()) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT);
        MSG message{};
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

// Clicks the big folder of a window kRepeats + 1 times, another folder in between, and
// adds the time of each click but the first to `listMs`; the number of rows listed.
int ListRepeatedly(const std::wstring& root, std::vector<double>& listMs) {
    CDuiFrameWnd::Options options;
    options.scriptsRoot = root;
    CDuiFrameWnd window(std::move(options));
    window.Create(nullptr, L"Tessavond", WS_OVERLAPPEDWINDOW, 0);
    for (int i = 0; i <= kRepeats; ++i) {
        ClickFolder(window, root);  // another folder shown in between
        PumpUntilListed(window);
        const bench::Clock::time_point start = bench::Clock::now();
        ClickFolder(window, root + L"\\big");
        PumpUntilListed(window);
        if (i > 0) listMs.push_back(bench::MicrosecondsSince(start) / 1000);
    }
    auto* list = static_cast<DuiLib::CListUI*>(window.GetPaintManager().FindControl(L"lstScripts"));
    const int rows = list != nullptr ? list->GetCount() : 0;
    ::DestroyWindow(window.GetHWND());
    return rows;
}

// The first click on the big folder in each of kFirstListings new windows: every ini
// file is read, none of its texts kept from before.
std::vector<double> FirstListings(const std::wstring& root) {
    std::vector<double> listMs;
    for (int i = 0; i < kFirstListings; ++i) {
        CDuiFrameWnd::Options options;
        options.scriptsRoot = root;
        CDuiFrameWnd window(std::move(options));
        window.Create(nullptr, L"Tessavond", WS_OVERLAPPEDWINDOW, 0);
        const bench::Clock::time_point start = bench::Clock::now();
        ClickFolder(window, root + L"\\big");
        PumpUntilListed(window);
        listMs.push_back(bench::MicrosecondsSince(start) / 1000);
        ::DestroyWindow(window.GetHWND());
    }
    return listMs;
}

}  // namespace

int main() {
    base::SetMessageBoxHandler([](const wchar_t*, const wchar_t*, unsigned) { return IDOK; });
    const std::wstring root = MakeLibrary();
    std::vector<double> listMs;
    const int rows = ListRepeatedly(root, listMs);
    const std::vector<double> firstMs = FirstListings(root);
    DeleteLibrary(root);
    if (rows != kScripts) {
        std::fprintf(stderr, "bench_script_list: %d rows listed, %d expected\n", rows, kScripts);
        return 1;
    }
    bench::PrintRow("main window: list a folder of 1,000 scripts (goal 200)", bench::Summarize(listMs), "ms");
    bench::PrintRow("main window: the same, first listing in a new window (every ini read)", bench::Summarize(firstMs),
                    "ms");
    return 0;
}
