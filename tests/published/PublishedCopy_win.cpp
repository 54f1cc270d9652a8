// Published copies built from a package folder with the publisher's writers.
#include "tests/published/PublishedCopy.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "publish/ExeResources_win.h"
#include "publish/PackageArchive.h"
#include "tests/support/ChildProcess.h"
#include "tests/workbench/WorkbenchTestSupport.h"

namespace tests {
namespace {

// Overwrites an existing target; a failed ASSERT only returns from this function, so the caller
// goes on.
void CopyFromBin(const std::wstring& binName, const std::wstring& target) {
    ASSERT_TRUE(CopyFileW((BinFolder() + binName).c_str(), target.c_str(), FALSE))
        << base::WStringToUtf8(binName) << " error " << GetLastError();
}

// Makes the folders of a relative file path below `root`.
void MakeParentFolders(const std::wstring& root, const std::wstring& relative) {
    // For "_demo\sub\data.txt" this creates root+"_demo", then root+"_demo\sub"; root must end
    // with '\'. Existing folders make CreateDirectoryW fail, which is ignored.
    for (std::size_t at = relative.find(L'\\'); at != std::wstring::npos; at = relative.find(L'\\', at + 1)) {
        CreateDirectoryW((root + relative.substr(0, at)).c_str(), nullptr);
    }
}

// The package file: the zipped folder, or the damaged bytes the plan carries instead.
std::wstring MakePackage(const TempFolder& folder, const PublishedCopyPlan& plan) {
    // Package.qm is written beside the Package folder.
    const std::wstring archive = folder / L"Package.qm";
    // Set bytes replace the whole folder: no Package folder is made, and "" writes an empty file.
    if (plan.packageBytes) {
        WriteBytes(archive, *plan.packageBytes);
        return archive;
    }
    const std::wstring package = folder / L"Package\\";
    MakeFolder(package);
    WriteBytes(package + plan.scriptName + L".js", plan.script);
    // The "_" folder is made even when the plan has no files for it.
    MakeFolder(package + L"_" + plan.scriptName);
    for (const auto& [relative, bytes] : plan.files) {
        MakeParentFolders(package, relative);
        WriteBytes(package + relative, bytes);
    }
    if (plan.loaderSkin) CopyFromBin(L"ScriptLoaderSkin.dll", package + L"ScriptLoaderSkin.dll");
    if (plan.extension) {
        MakeFolder(package + L"Extensions");
        CopyFromBin(L"Extensions\\fixture-extension.dll", package + L"Extensions\\fixture-extension.dll");
    }
    // A zip failure is reported, but the archive path is returned regardless.
    EXPECT_TRUE(publish::ZipDir(folder / L"Package", archive));
    return archive;
}

// withPackage is false only for packageBytes == "", which skips the RC data resource; otherwise
// each write runs in order and the first failure stops the rest through short-circuiting.
bool WriteResources(HANDLE update, const PublishedCopyPlan& plan, const std::wstring& archive) {
    const bool withPackage = !(plan.packageBytes && plan.packageBytes->empty());
    const bool package = !withPackage || publish::UpdateRcDataResource(update, archive);
    return package && publish::UpdateStringResource(update, plan.profile, publish::kProfileBlock) &&
           publish::UpdateStringResource(update, plan.scriptName, publish::kScriptNameBlock) &&
           publish::UpdateStringResource(update, plan.directMode, publish::kDirectModeBlock);
}

}  // namespace

// The package is built first, then the executable is copied to <folder>\<name>.exe and its
// resources are written in one update.
std::wstring MakePublishedCopy(const TempFolder& folder, const PublishedCopyPlan& plan) {
    const std::wstring archive = MakePackage(folder, plan);
    const std::wstring copy = folder / (plan.scriptName + L".exe");
    CopyFromBin(plan.baseExe, copy);
    HANDLE update = BeginUpdateResourceW(copy.c_str(), FALSE);
    EXPECT_NE(update, nullptr) << "error " << GetLastError();
    const bool written = WriteResources(update, plan, archive);
    EXPECT_TRUE(written);
    // Passing !written discards every change after a failed write, so the copy stays the plain
    // executable; its path is returned either way.
    EXPECT_TRUE(EndUpdateResourceW(update, !written)) << "error " << GetLastError();
    return copy;
}

std::string ResultScript(const std::wstring& resultPath) {
    // The C++ escapes give one backslash per path separator in the script, so data is read from
    // <folder>\Package\_<name>\data.txt; a missing variable gives "(undefined)".
    return "var folder = typeof __quenmori__appdatapath__ == 'undefined' ? '(undefined)' : __quenmori__appdatapath__;\n"
           "var data = readFile(folder + '\\\\Package\\\\_' + getCurrentScriptName() + '\\\\data.txt');\n"
           "var extension = ex('fixture-extension');\n"
           "var echo = extension.module ? CallProcAddress(extension.module, 'Echo', 'hi') : 'no extension';\n"
           "writeFile(" +
           ScriptPathLiteral(resultPath) + ", [folder, data, echo].join('\\n'));\n";
}

PublishedCopyPlan ResultCopyPlan(std::string script, const wchar_t* directMode) {
    PublishedCopyPlan plan;
    plan.script = std::move(script);
    // Uses the default scriptName "demo", giving "_demo\data.txt", the folder MakePackage makes;
    // changing scriptName afterwards breaks this match.
    plan.files = {{L"_" + plan.scriptName + L"\\data.txt", kResultScriptData}};
    plan.extension = true;
    plan.directMode = directMode;
    return plan;
}

}  // namespace tests
