// Outcomes of the script library's file operations and the message each one shows:
// error numbers of the C run-time library derived from Windows error codes (our own
// table: the mingw-w64 run-time exports no mapping function), and the texts of the
// library's messages. Pure; safe on any thread.
#pragma once
#include <optional>
#include <string>

#include "app/FileNameRules.h"

namespace app {

// The C run-time error numbers the library's renames tell apart.
inline constexpr int kErrnoNotFound = 2;       // ENOENT
inline constexpr int kErrnoAccessDenied = 13;  // EACCES
inline constexpr int kErrnoExists = 17;        // EEXIST
inline constexpr int kErrnoInvalid = 22;       // EINVAL

// The error number the C run-time library gives a Windows error code (GetLastError):
// access, sharing and lock failures 13, "file exists" 17, missing files and paths 2,
// and so on; every code without a number of its own 22.
int ErrnoFromWin32Error(unsigned long win32Error);

// True for the Windows error codes of a folder that cannot be written into, whatever
// name is tried: access denied, a write-protected medium, a path that does not lead to a
// folder (the library folder is missing or is a file).
bool IsNotWritableError(unsigned long win32Error);

// Message texts besides kInvalidFileNameText (shown with the caption kWarningCaption unless said otherwise).
inline constexpr wchar_t kWarningCaption[] = L"警告";
inline constexpr wchar_t kConfirmDeleteFolderText[] = L"删除后将无法恢复,确认删除?";
inline constexpr wchar_t kConfirmDeleteScriptText[] = L"删除后将无法恢复,确定删除";
inline constexpr wchar_t kRunningScriptDeleteText[] = L"脚本正在运行,不能删除,请先停止";
inline constexpr wchar_t kRunningFolderDeleteText[] = L"文件夹中有脚本正在运行,不能删除,请先停止";
inline constexpr wchar_t kReservedScriptNameText[] = L"newemptyscript为保留文件名，不能使用";
inline constexpr wchar_t kNameTakenOrDeniedText[] = L"已有同名文件或者没有权限";
inline constexpr wchar_t kUncategorisedFolderNameText[] = L"不能取名为未分类";     // empty caption
inline constexpr wchar_t kCreateFolderFailedText[] = L"创建文件夹失败,换个名称试试";  // empty caption
// Followed by the folder's full path.
inline constexpr wchar_t kLibraryNotWritableText[] = L"脚本库无法写入(没有权限、磁盘只读或文件夹不存在):\n";
inline constexpr wchar_t kNameTooLongText[] = L"名称太长,完整路径须少于260个字符";
inline constexpr wchar_t kCompanionsKeptText[] =
    L"脚本已改名，但新名称的ini文件或\"_\"文件夹已存在，原ini文件和\"_\"文件夹保留原名";

// How a create, rename or move of the library ended.
enum class FileOpStatus {
    Done,               // carried out (for a script rename: with its ini, "_" folder and cache)
    ReservedName,       // a script renamed to "newemptyscript.js"; nothing changed
    InvalidName,        // the typed name is no valid file name; nothing changed
    OutsideLibrary,     // the path given or made is not inside the library; nothing changed
    UncategorisedName,  // a folder (new or renamed) named "未分类"; nothing changed
    NameTooLong,        // a path made would reach 260 characters; nothing changed
    CreateFailed,       // CreateDirectoryW failed (the folder exists, ...)
    NotWritable,        // the library cannot be written (IsNotWritableError); nothing changed
    MoveFailed,         // MoveFileExW failed; errorNumber tells why
    CompanionsKept,     // the script was renamed, but its ini file or "_" folder was not:
                        // a file or folder of the new name was in the way
};

struct FileOpResult {
    FileOpStatus status = FileOpStatus::Done;
    int errorNumber = 0;  // MoveFailed: ErrnoFromWin32Error of the failure
    std::wstring newPath; // Done, CompanionsKept: the new full path; NotWritable: the folder
    bool Succeeded() const { return status == FileOpStatus::Done || status == FileOpStatus::CompanionsKept; }
};

// The box a result shows. `ownedByMainWindow`: the main window owns it (the reserved
// name); every other box has no owner.
struct FileOpMessage {
    std::wstring text;
    const wchar_t* caption;
    bool ownedByMainWindow;
};

// Nothing for Done and for a failed move whose error number has no message (a missing
// source, a full disk ...). A failed move shows kNameTakenOrDeniedText for 13 and 17,
// kInvalidFileNameText for 22. NotWritable names its folder after kLibraryNotWritableText.
std::optional<FileOpMessage> MessageForResult(const FileOpResult& result);

}  // namespace app
