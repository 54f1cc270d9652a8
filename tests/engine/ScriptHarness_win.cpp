// The temporary folder of the engine tests.
#include <windows.h>

#include <atomic>
#include <cstdio>

#include "base/DirTree.h"
#include "base/Utf.h"
#include "tests/engine/ScriptHarness.h"

namespace tests {

// The folder name joins the process id with a counter shared by every TempFolder in the process,
// e.g. "tv-engine-4120-0\" then "tv-engine-4120-1\", so parallel test processes and successive
// folders never collide; the trailing backslash lets Write append a bare name.
TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    path_ = std::wstring(temp) + L"tv-engine-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(counter++) + L"\\";
    CreateDirectoryW(path_.c_str(), nullptr);
}

TempFolder::~TempFolder() { base::DeleteDir(path_); }

std::string TempFolder::PathUtf8() const { return base::WStringToUtf8(path_); }

std::wstring TempFolder::Write(const std::wstring& name, const std::string& bytes) const {
    const std::wstring path = path_ + name;
    if (FILE* file = _wfopen(path.c_str(), L"wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

}  // namespace tests
