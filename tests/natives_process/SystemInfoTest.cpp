// GetLastError, FormatMessage, GetVersion and SHGetSpecialFolderPath.
#include <windows.h>

#include <shlobj.h>

#include "tests/natives_process/ProcessScripts.h"

namespace {

std::string SystemMessage(DWORD id) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, id, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const std::string message = base::WStringToUtf8(std::wstring_view(text, length));
    LocalFree(text);
    return message;
}

std::string FolderPath(int csidl) {
    wchar_t path[MAX_PATH] = {};
    SHGetSpecialFolderPathW(nullptr, path, csidl, FALSE);
    return base::WStringToUtf8(path);
}

TEST(ErrorMessages, GivesTextsFromSafeSourcesOnly) {
    const std::string fileNotFound = SystemMessage(ERROR_FILE_NOT_FOUND);
    ASSERT_FALSE(fileNotFound.empty());
    tests::ExpectLogs({
        {"system message", "log(FormatMessage(0x1100, 0, 2, 0, 0));", fileNotFound},
        {"without the allocate flag the system still allocates", "log(FormatMessage(0x1000, 0, 2, 0, 0));", fileNotFound},
        {"absurd minimum size is bounded", "log(FormatMessage(0x1100, 0, 2, 0, 0x7fffffff));", fileNotFound},
        {"string source, inserts left as they are", "log(FormatMessage(0x500, 'a %1 b %2!d!', 0, 0, 0));",
         "a %1 b %2!d!"},
        {"a number as string source is no source", "log('[' + FormatMessage(0x500, 0x1234, 0, 0, 0) + ']');", "[]"},
        {"a record as source never reaches Windows",
         "log(FormatMessage(0x1900, new STARTUPINFO(), 2, 0, 0) === FormatMessage(0x1100, 0, 2, 0, 0));", "true"},
        {"unknown message: empty", "log('[' + FormatMessage(0x1100, 0, 0x7ffffff0, 0, 0) + ']');", "[]"},
    });
}

// Scripts take the word apart as the prelude's sleep does: the major version in the low
// byte, the minor in the next, the build number above them.
TEST(VersionWord, HoldsTheVersionTheSystemReports) {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    ASSERT_TRUE(GetVersionExW(&info));
    const std::string version = std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion) +
                                "." + std::to_string(info.dwBuildNumber & 0x7FFF);
    tests::ExpectLogs({
        {"major, minor and build",
         "var v = GetVersion(); log((v & 0xFF) + '.' + ((v >> 8) & 0xFF) + '.' + ((v >>> 16) & 0x7FFF));", version},
        {"positive on the NT line", "log(GetVersion() > 0);", "true"},
    });
}

TEST(LastError, GivesTheErrorOfTheLastCall) {
    tests::ExpectLogs({
        {"after a library that cannot be loaded", "LoadLibrary('Z:\\\\no\\\\such\\\\lib.dll'); log(GetLastError() !== 0);",
         "true"},
        {"after an unknown module number", "GetModuleFileName(99, new OutString(), null); log(GetLastError());", "126"},
    });
}

TEST(SpecialFolders, StoresTheFolderPath) {
    const std::string windows = FolderPath(CSIDL_WINDOWS);
    ASSERT_FALSE(windows.empty());
    tests::ExpectLogs({
        {"windows folder", "var o = new OutString(); log(SHGetSpecialFolderPath(null, o, 0x24, false) + o.Value);",
         "true" + windows},
        {"window 0 and create true", "var o = new OutString(); log(SHGetSpecialFolderPath(0, o, 0x24, 1) + o.Value);",
         "true" + windows},
        {"unknown folder: false and an empty text",
         "var o = new OutString(); SHGetSpecialFolderPath(null, o, 0x24, false);"
         " log(SHGetSpecialFolderPath(null, o, 0x7fff, false) + '[' + o.Value + ']');",
         "false[]"},
    });
}

}  // namespace
