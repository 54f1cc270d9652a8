// A scratch app.ini for one test: the code under test reads and writes a file of a fresh
// folder instead of the one beside the executable, which other test programs share.
#pragma once

#include <string>

#include "base/Ini.h"
#include "tests/support/TempFolder.h"

namespace tests {

class ScratchAppIni {
public:
    ScratchAppIni() { base::SetAppIniPath(Path()); }
    ~ScratchAppIni() { base::SetAppIniPath({}); }
    ScratchAppIni(const ScratchAppIni&) = delete;
    ScratchAppIni& operator=(const ScratchAppIni&) = delete;

    // The file, which need not exist yet.
    std::wstring Path() const { return folder_ / L"app.ini"; }

private:
    TempFolder folder_;  // removed with the file when the test ends
};

}  // namespace tests
