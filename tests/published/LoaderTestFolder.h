// A working folder as a published executable's start leaves it (the unpacked "Package"
// with the script and the loader skin), made directly in a scratch folder for the
// loader window's tests.
#pragma once

#include <string>

#include "base/Utf.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace tests {

class LoaderTestFolder {
public:
    explicit LoaderTestFolder(const std::string& script = std::string()) {
        MakeFolder(folder_ / L"Package");
        MakeFolder(folder_ / L"Package\\_demo");
        SetScript(script);
        CopyFileW((BinFolder() + L"ScriptLoaderSkin.dll").c_str(), (folder_ / L"Package\\ScriptLoaderSkin.dll").c_str(),
                  FALSE);
    }

    // The working folder, without trailing '\'.
    std::wstring Path() const { return folder_.Path().substr(0, folder_.Path().size() - 1); }
    const TempFolder& Scratch() const { return folder_; }
    std::wstring ScriptPath() const { return folder_ / L"Package\\demo.js"; }
    // Replaces the packaged script; the next run reads it.
    void SetScript(const std::string& script) const { WriteBytes(ScriptPath(), script); }
    // A file beside the working folder's content, for results the script writes.
    std::wstring Outside(const wchar_t* name) const { return outside_ / name; }

private:
    TempFolder folder_;
    TempFolder outside_;
};

}  // namespace tests
