// The editor's help address: the reference shipped beside the executable, as a file URL
// that Windows reads back as that file's path.
#include <windows.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <string>

#include "base/Paths.h"
#include "base/Utf.h"
#include "tests/help/HelpFiles.h"
#include "tests/support/TempFolder.h"
#include "ui/HelpPage.h"

namespace tests {
namespace {

// The path Windows makes of a file URL; empty when it refuses it.
std::wstring PathOfUrl(const std::wstring& url) {
    // size passes the buffer's capacity in wide characters, 2 * MAX_PATH, to PathCreateFromUrlW.
    wchar_t path[MAX_PATH * 2] = {};
    DWORD size = static_cast<DWORD>(std::size(path));
    // Any failing HRESULT gives the empty string, including a buffer that is too small, and that
    // empty string then fails the caller's path comparison.
    return SUCCEEDED(PathCreateFromUrlW(url.c_str(), path, &size, 0)) ? std::wstring(path) : std::wstring();
}

// Each row is checked twice: the URL text must match exactly, and Windows must read that URL back
// to the folder's Help\index.html. A folder with or without its last backslash gives the same URL.
// In the reserved-characters row a blank becomes %20, '%' becomes %25 and '#' becomes %23, while
// the Chinese characters stay as they are.
TEST(HelpPage, AddressIsTheFileUrlOfTheReferenceInTheFolder) {
    static const struct {
        const wchar_t* folder;
        const wchar_t* url;
        const wchar_t* path;
        const char* note;
    } rows[] = {
        {L"C:\\Tessavond\\", L"file:///C:/Tessavond/Help/index.html", L"C:\\Tessavond\\Help\\index.html",
         "a plain folder"},
        {L"C:\\Tessavond", L"file:///C:/Tessavond/Help/index.html", L"C:\\Tessavond\\Help\\index.html",
         "a folder without its last separator"},
        {L"C:\\Program Files\\脚本 工具\\", L"file:///C:/Program%20Files/脚本%20工具/Help/index.html",
         L"C:\\Program Files\\脚本 工具\\Help\\index.html", "blanks and Chinese"},
        {L"D:\\进度 100%\\#1\\", L"file:///D:/进度%20100%25/%231/Help/index.html",
         L"D:\\进度 100%\\#1\\Help\\index.html", "characters a URL reserves"},
        {L"\\\\server\\share\\工具\\", L"file://server/share/工具/Help/index.html",
         L"\\\\server\\share\\工具\\Help\\index.html", "a network folder"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        const std::wstring url = ui::HelpPageUrlIn(row.folder);
        EXPECT_EQ(base::WStringToUtf8(url), base::WStringToUtf8(row.url));
        // This reads back the URL the product made, not row.url, so it checks what Windows would
        // really be given.
        EXPECT_EQ(base::WStringToUtf8(PathOfUrl(url)), base::WStringToUtf8(row.path));
    }
}

// Equal paths alone would pass with the file absent; IsFile checks that the build really put the
// reference where HelpPageUrl points.
TEST(HelpPage, TheEditorOpensTheReferenceShippedBesideTheExecutable) {
    const std::wstring path = PathOfUrl(ui::HelpPageUrl());
    EXPECT_EQ(base::WStringToUtf8(path), base::WStringToUtf8(ReferencePath()));
    EXPECT_TRUE(IsFile(path)) << "the build puts Help\\index.html beside the executables";
}

}  // namespace
}  // namespace tests
