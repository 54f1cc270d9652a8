// Scratch files for the file tests: a fresh folder under %TEMP% per test, removed with
// its content when the test ends, and byte-exact file helpers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tests {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, ending with '\'.
    const std::wstring& Path() const { return path_; }

    // Path() + relative name.
    std::wstring operator/(std::wstring_view name) const { return path_ + std::wstring(name); }

    // Makes a file read-only until the folder is removed.
    void MakeReadOnly(const std::wstring& path);

private:
    std::wstring path_;
    std::vector<std::wstring> readOnly_;
};

// Creates or replaces a file with exactly these bytes (the test fails if it cannot).
void WriteBytes(const std::wstring& path, std::string_view bytes);

// Creates or replaces a file of `size` zero bytes that takes (almost) no room on disk: a
// sparse file, for tests of files too large to be read (the test fails if it cannot).
void MakeSparseFile(const std::wstring& path, unsigned long long size);

// The file's bytes; an empty string when it cannot be read.
std::string ReadBytes(const std::wstring& path);

// Creates a folder (the test fails if it cannot).
void MakeFolder(const std::wstring& path);

bool IsFolder(const std::wstring& path);
bool IsFile(const std::wstring& path);

}  // namespace tests
