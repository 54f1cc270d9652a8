// Error numbers of Windows errors, and which message each file operation outcome shows.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app/FileErrors.h"

namespace {

// Several Windows errors fold into one number: both "not found" codes, four access problems and
// both "exists" codes. Any code without its own number, such as 99999, falls back to
// kErrnoInvalid.
TEST(FileErrors, WindowsErrorsMapToRunTimeErrorNumbers) {
    struct Row {
        unsigned long win32Error;
        int errorNumber;
        const char* note;
    } rows[] = {
        {ERROR_FILE_NOT_FOUND, app::kErrnoNotFound, "missing source"},
        {ERROR_PATH_NOT_FOUND, app::kErrnoNotFound, "missing folder"},
        {ERROR_ACCESS_DENIED, app::kErrnoAccessDenied, "access denied"},
        {ERROR_SHARING_VIOLATION, app::kErrnoAccessDenied, "in use"},
        {ERROR_LOCK_VIOLATION, app::kErrnoAccessDenied, "locked"},
        {ERROR_WRITE_PROTECT, app::kErrnoAccessDenied, "write-protected medium"},
        {ERROR_ALREADY_EXISTS, app::kErrnoExists, "target exists"},
        {ERROR_FILE_EXISTS, app::kErrnoExists, "file exists"},
        {ERROR_INVALID_NAME, app::kErrnoInvalid, "invalid name has no number of its own"},
        {ERROR_INVALID_PARAMETER, app::kErrnoInvalid, "invalid parameter"},
        {ERROR_NOT_SAME_DEVICE, 18, "another volume"},
        {ERROR_DISK_FULL, 28, "disk full"},
        {ERROR_DIR_NOT_EMPTY, 41, "folder not empty"},
        {99999, app::kErrnoInvalid, "unknown code"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(app::ErrnoFromWin32Error(row.win32Error), row.errorNumber);
    }
}

// A folder that refuses every name gets its own message; a refusal of one name keeps
// the message that suggests another.
TEST(FileErrors, TellsAnUnwritableFolderFromARefusedName) {
    // true marks errors of the folder itself: no access, write-protected, missing path, not a
    // folder. Name-level errors and a full disk are false and keep the message that suggests
    // another name.
    const struct {
        unsigned long win32Error;
        bool notWritable;
    } rows[] = {
        {ERROR_ACCESS_DENIED, true},  {ERROR_WRITE_PROTECT, true},   {ERROR_PATH_NOT_FOUND, true},
        {ERROR_DIRECTORY, true},      {ERROR_ALREADY_EXISTS, false}, {ERROR_FILE_EXISTS, false},
        {ERROR_INVALID_NAME, false},  {ERROR_DISK_FULL, false},
    };
    for (const auto& row : rows) {
        // The trace shows the numeric Windows error, since these rows have no notes.
        SCOPED_TRACE(row.win32Error);
        EXPECT_EQ(app::IsNotWritableError(row.win32Error), row.notWritable);
    }
}

// Each row is a result (status, error number, text) and the message it must give. A null text
// means no box at all, as for success and for a failed move with number 2 or 28.
TEST(FileErrors, EachOutcomeShowsItsMessage) {
    using app::FileOpStatus;
    struct Row {
        app::FileOpResult result;
        const wchar_t* text;  // nullptr: no message
        const wchar_t* caption;
        bool owned;
        const char* note;
    } rows[] = {
        {{FileOpStatus::Done, 0, L"x"}, nullptr, nullptr, false, "success"},
        {{FileOpStatus::ReservedName}, L"newemptyscript为保留文件名，不能使用", L"警告", true, "reserved name"},
        {{FileOpStatus::InvalidName}, L"文件名包含非法字符", L"警告", false, "invalid typed name"},
        {{FileOpStatus::OutsideLibrary}, L"文件名包含非法字符", L"警告", false, "outside the library"},
        {{FileOpStatus::UncategorisedName}, L"不能取名为未分类", L"", false, "the root row's name"},
        {{FileOpStatus::CreateFailed}, L"创建文件夹失败,换个名称试试", L"", false, "folder not created"},
        {{FileOpStatus::NotWritable, 0, L"E:\\lib"}, L"脚本库无法写入(没有权限、磁盘只读或文件夹不存在):\nE:\\lib", L"警告", false,
         "the library cannot be written"},
        {{FileOpStatus::NameTooLong}, L"名称太长,完整路径须少于260个字符", L"警告", false, "path too long"},
        {{FileOpStatus::MoveFailed, 13}, L"已有同名文件或者没有权限", L"警告", false, "access denied"},
        {{FileOpStatus::MoveFailed, 17}, L"已有同名文件或者没有权限", L"警告", false, "target exists"},
        {{FileOpStatus::MoveFailed, 22}, L"文件名包含非法字符", L"警告", false, "invalid name"},
        {{FileOpStatus::MoveFailed, 2}, nullptr, nullptr, false, "missing source"},
        {{FileOpStatus::MoveFailed, 28}, nullptr, nullptr, false, "disk full"},
        {{FileOpStatus::CompanionsKept, 0, L"x"}, app::kCompanionsKeptText, L"警告", false, "ini or folder kept"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const auto message = app::MessageForResult(row.result);
        // ASSERT inside the loop ends the whole test at the first row whose presence of a message
        // is wrong, so the dereferences below never see an empty optional.
        ASSERT_EQ(message.has_value(), row.text != nullptr);
        if (!message) continue;
        EXPECT_EQ(std::wstring(message->text), row.text);
        EXPECT_EQ(std::wstring(message->caption), row.caption);
        // This flag chooses the box's owner: true means the main window owns the box.
        EXPECT_EQ(message->ownedByMainWindow, row.owned);
    }
}

}  // namespace
