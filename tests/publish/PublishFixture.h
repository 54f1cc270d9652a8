// What the publisher's tests share: a program folder (a small executable standing in
// for "Velquarin.exe", the loader skin, an extension, optionally a packer that records
// its calls) and a script library, both in scratch folders of the test; and the
// published executable read back as a data file.
#pragma once

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/DirTree.h"
#include "base/Utf.h"
#include "publish/ExeResources_win.h"
#include "publish/PackageArchive.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace tests {

class PublishFixture {
public:
    // The program folder's name holds a blank, as "Program Files" does.
    PublishFixture() {
        MakeFolder(program_);
        MakeFolder(library_);
        Copy(L"publish-test-target.exe", L"Velquarin.exe");
        Copy(L"ScriptLoaderSkin.dll", L"ScriptLoaderSkin.dll");
        MakeFolder(program_ + L"Extensions");
        WriteBytes(program_ + L"Extensions\\ext.dll", "extension");
    }

    // Ending with '\'.
    const std::wstring& ProgramFolder() const { return program_; }
    const std::wstring& Library() const { return library_; }
    std::wstring ScratchFile(const std::wstring& name) const { return scratch_ / name; }

    // A script of the library with its layouts folder "_name" (one file) and its ini
    // file; returns the script's path.
    std::wstring AddScript(const std::wstring& fileName, const std::string& text) {
        const std::wstring path = library_ + fileName;
        WriteBytes(path, text);
        const std::wstring name = fileName.substr(0, fileName.rfind(L'.'));
        MakeFolder(library_ + L"_" + name);
        WriteBytes(library_ + L"_" + name + L"\\main.xml", "<Window />");
        WriteBytes(library_ + name + L".ini", "[HotKey]\r\nStart=Ctrl + F5\r\n");
        return path;
    }

    // Read-only until the fixture ends.
    void MakeReadOnly(const std::wstring& path) { scratch_.MakeReadOnly(path); }

    // "upx.exe" that records its calls (PackerCalls).
    void AddPacker() { Copy(L"publish-test-packer.exe", L"upx.exe"); }

    // The argument lists the packer was started with, in order.
    std::vector<std::vector<std::wstring>> PackerCalls() const {
        std::vector<std::vector<std::wstring>> calls(1);
        const std::wstring record = base::Utf8ToWString(ReadBytes(program_ + L"packer-calls.txt"));
        std::size_t start = 0;
        for (std::size_t end; (end = record.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
            if (end == start) {
                calls.emplace_back();
            } else {
                calls.back().push_back(record.substr(start, end - start));
            }
        }
        calls.pop_back();
        return calls;
    }

private:
    void Copy(const wchar_t* built, const wchar_t* as) {
        ASSERT_TRUE(CopyFileW((BinFolder() + built).c_str(), (program_ + as).c_str(), FALSE))
            << "error " << GetLastError();
    }

    TempFolder scratch_;
    std::wstring program_ = scratch_ / L"pro gram\\";
    std::wstring library_ = scratch_ / L"Scripts\\";
};

// Sets the file's last-write time to noon of that local day.
inline void SetLocalWriteDay(const std::wstring& path, WORD year, WORD month, WORD day) {
    SYSTEMTIME noon{};
    noon.wYear = year;
    noon.wMonth = month;
    noon.wDay = day;
    noon.wHour = 12;
    FILETIME local{}, utc{};
    ASSERT_TRUE(SystemTimeToFileTime(&noon, &local) && LocalFileTimeToFileTime(&local, &utc));
    HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &utc));
    CloseHandle(file);
}

// The names in `folder`, sorted; sub-folders end with '\'.
inline std::vector<std::wstring> FolderListing(const std::wstring& folder) {
    std::vector<std::wstring> names;
    for (const base::DirEntry& entry : base::ListDirEntries(folder).value_or(std::vector<base::DirEntry>{}))
        names.push_back(entry.name + ((entry.attributes & FILE_ATTRIBUTE_DIRECTORY) ? L"\\" : L""));
    std::sort(names.begin(), names.end());
    return names;
}

// A published executable loaded as a data file.
class PublishedExe {
public:
    explicit PublishedExe(const std::wstring& path)
        : module_(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
        EXPECT_NE(module_, nullptr) << "error " << GetLastError();
    }
    ~PublishedExe() {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    PublishedExe(const PublishedExe&) = delete;
    PublishedExe& operator=(const PublishedExe&) = delete;

    bool IsLoaded() const { return module_ != nullptr; }
    std::wstring Text(WORD block) const { return publish::LoadStringResource(module_, block); }

    // The resource's bytes in exactly that language; nothing when it is absent.
    std::optional<std::string> Raw(LPCWSTR type, WORD name, WORD language) const {
        HRSRC found = FindResourceExW(module_, type, MAKEINTRESOURCEW(name), language);
        if (found == nullptr) return std::nullopt;
        const void* data = LockResource(LoadResource(module_, found));
        return std::string(static_cast<const char*>(data), SizeofResource(module_, found));
    }

    // Unpacks the package below `folder` (through `archive`, a scratch file).
    bool Unpack(const std::wstring& archive, const std::wstring& folder) const {
        return publish::SaveRcDataResource(module_, archive) && publish::UnzipToDir(archive, folder);
    }

private:
    HMODULE module_;
};

}  // namespace tests
