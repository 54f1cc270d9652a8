// An "upx.exe" for the publisher tests: appends its arguments to "packer-calls.txt"
// beside itself (UTF-8, one per line, each call closed by an empty line) and leaves the
// executable it is given as it is. Exit code 0, or 1 when the record cannot be written.
#include <windows.h>

#include <string>

#include "base/Paths.h"
#include "base/ScopedHandle_win.h"
#include "base/Utf.h"

int wmain(int argc, wchar_t** argv) {
    std::string record;
    for (int i = 1; i < argc; ++i) record += base::WStringToUtf8(argv[i]) + "\n";
    record += "\n";
    const std::wstring path = base::GetModuleDirString() + L"packer-calls.txt";
    const base::ScopedFileHandle file(
        CreateFileW(path.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file.IsValid() && WriteFile(file.Get(), record.data(), static_cast<DWORD>(record.size()), &written, nullptr) &&
                   written == record.size()
               ? 0
               : 1;
}
