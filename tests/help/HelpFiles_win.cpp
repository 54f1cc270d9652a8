// The help tests' files.
#include "tests/help/HelpFiles.h"

#include "base/Paths.h"
#include "tests/support/TempFolder.h"
#include "ui/ProductSettings.h"

namespace tests {

std::wstring ReferencePath() {
    return base::GetModuleDirString() + ui::kHelpFolder + L"\\" + ui::kHelpPageFile;
}

std::wstring ExamplesFolder() {
    // The folder sits one level above the executables' folder.
    return base::GetModuleDirString() + L"..\\help-examples\\";
}

std::wstring InterfaceListPath() {
    return std::wstring(TV_HELP_SOURCE_DIR) + L"/interface.txt";
}

const std::string& ReferenceText() {
    // Read once, on the first call; later changes to the file are not seen during the run.
    static const std::string text = ReadBytes(ReferencePath());
    return text;
}

bool ReferenceHasAnchor(const std::string& id) {
    // A plain text search for id="…" in double quotes.
    return ReferenceText().find("id=\"" + id + "\"") != std::string::npos;
}

}  // namespace tests
