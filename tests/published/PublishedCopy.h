// Published copies made by a test with the publisher's writers, as the publisher makes
// them: a "Package" folder (the script, its "_" folder, the loader skin, extensions)
// zipped, an executable of the build copied and the resources written into the copy.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempFolder.h"

namespace tests {

struct PublishedCopyPlan {
    std::wstring baseExe = L"publish-test-target.exe";  // in the build's bin folder
    std::wstring scriptName = L"demo";
    std::string script;                                       // bytes of <name>.js
    std::vector<std::pair<std::wstring, std::string>> files;  // more files, relative to Package\ ('\')
    bool loaderSkin = true;                                   // ScriptLoaderSkin.dll of the build
    bool extension = false;                                   // Extensions\fixture-extension.dll
    std::wstring profile;
    std::wstring directMode = L"false";       // the text of block 204
    std::optional<std::string> packageBytes;  // instead of the zipped folder; "" for none
};

// Builds the package below `folder` and returns the path of the copy (`folder` +
// <name>.exe). The test fails when a step fails.
std::wstring MakePublishedCopy(const TempFolder& folder, const PublishedCopyPlan& plan);

// The text of the "data.txt" that ResultScript reads.
inline constexpr char kResultScriptData[] = "data of the script";

// The lines of a script that writes `resultPath` (UTF-8 through writeFile): its
// `__quenmori__appdatapath__`, the text of "data.txt" in its "_" folder and the answer of
// the packaged extension's "Echo" to "hi" (or "no extension"), one per line.
std::string ResultScript(const std::wstring& resultPath);

// A copy of the small executable running `script`, whose package holds what
// ResultScript reads: "data.txt" in the "_" folder and the extension.
PublishedCopyPlan ResultCopyPlan(std::string script, const wchar_t* directMode);

}  // namespace tests
