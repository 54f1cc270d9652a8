// The skin archive the build zips from skins/default: every source file, in name order,
// read back whole (size and CRC checked) with the same bytes.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Utf.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "toolkit/resources/ZipArchive.h"

namespace {

// Names of the files below `folder`, relative to it with '/' between folders.
void ListFiles(const std::wstring& folder, const std::wstring& prefix, std::vector<std::wstring>& names) {
    WIN32_FIND_DATAW data{};
    HANDLE find = ::FindFirstFileW((folder + L"/*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = data.cFileName;
        if (name == L"." || name == L"..") continue;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            ListFiles(folder + L"/" + name, prefix + name + L"/", names);
        } else {
            names.push_back(prefix + name);
        }
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
}

TEST(SkinArchive, HoldsEverySourceFileInNameOrder) {
    std::vector<std::wstring> sources;
    ListFiles(TV_SKIN_SOURCE_DIR, L"", sources);
    ASSERT_FALSE(sources.empty());
    std::sort(sources.begin(), sources.end());

    const auto archive = DuiLib::ZipArchive::OpenFile(tests::BinFolder() + L"Skin\\default.dll");
    ASSERT_NE(archive, nullptr);
    std::vector<std::wstring> names;
    for (const DuiLib::ZipEntry& entry : archive->Entries()) {
        SCOPED_TRACE(base::WStringToUtf8(entry.name));
        names.push_back(entry.name);
        const DuiLib::ZipReadResult read = archive->Read(entry);
        ASSERT_EQ(read.status, DuiLib::ZipReadStatus::kOk);
        EXPECT_EQ(read.bytes, tests::ReadBytes(std::wstring(TV_SKIN_SOURCE_DIR) + L"/" + entry.name));
    }
    EXPECT_EQ(names, sources);
}

}  // namespace
