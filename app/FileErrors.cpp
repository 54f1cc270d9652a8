// Windows error codes to C run-time error numbers, and the library's messages.
#include "app/FileErrors.h"

#include <utility>

namespace app {
namespace {

constexpr int kErrnoBadFile = 9;          // EBADF
constexpr int kErrnoNoMemory = 12;        // ENOMEM
constexpr int kErrnoCrossDevice = 18;     // EXDEV
constexpr int kErrnoTooManyFiles = 24;    // EMFILE
constexpr int kErrnoNoSpace = 28;         // ENOSPC
constexpr int kErrnoBrokenPipe = 32;      // EPIPE
constexpr int kErrnoNotEmpty = 41;        // ENOTEMPTY
constexpr int kErrnoNoExec = 8;           // ENOEXEC
constexpr int kErrnoTooBig = 7;           // E2BIG
constexpr int kErrnoNoChild = 10;         // ECHILD
constexpr int kErrnoTryAgain = 11;        // EAGAIN

// The Windows codes with a number of their own, as the C run-time library maps them.
struct ErrorRow {
    unsigned long first;  // Windows error codes first..last
    unsigned long last;
    int errorNumber;
};

constexpr ErrorRow kErrorRows[] = {
    {1, 1, kErrnoInvalid},              // ERROR_INVALID_FUNCTION
    {2, 3, kErrnoNotFound},             // ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND
    {4, 4, kErrnoTooManyFiles},         // ERROR_TOO_MANY_OPEN_FILES
    {5, 5, kErrnoAccessDenied},         // ERROR_ACCESS_DENIED
    {6, 6, kErrnoBadFile},              // ERROR_INVALID_HANDLE
    {7, 9, kErrnoNoMemory},             // ERROR_ARENA_TRASHED .. ERROR_INVALID_BLOCK
    {10, 10, kErrnoTooBig},             // ERROR_BAD_ENVIRONMENT
    {11, 11, kErrnoNoExec},             // ERROR_BAD_FORMAT
    {12, 13, kErrnoInvalid},            // ERROR_INVALID_ACCESS, ERROR_INVALID_DATA
    {15, 15, kErrnoNotFound},           // ERROR_INVALID_DRIVE
    {16, 16, kErrnoAccessDenied},       // ERROR_CURRENT_DIRECTORY
    {17, 17, kErrnoCrossDevice},        // ERROR_NOT_SAME_DEVICE
    {18, 18, kErrnoNotFound},           // ERROR_NO_MORE_FILES
    {19, 36, kErrnoAccessDenied},       // ERROR_WRITE_PROTECT .. ERROR_SHARING_BUFFER_EXCEEDED
    {53, 53, kErrnoNotFound},           // ERROR_BAD_NETPATH
    {65, 65, kErrnoAccessDenied},       // ERROR_NETWORK_ACCESS_DENIED
    {67, 67, kErrnoNotFound},           // ERROR_BAD_NET_NAME
    {80, 80, kErrnoExists},             // ERROR_FILE_EXISTS
    {82, 83, kErrnoAccessDenied},       // ERROR_CANNOT_MAKE, ERROR_FAIL_I24
    {87, 87, kErrnoInvalid},            // ERROR_INVALID_PARAMETER
    {89, 89, kErrnoTryAgain},           // ERROR_NO_PROC_SLOTS
    {108, 108, kErrnoAccessDenied},     // ERROR_DRIVE_LOCKED
    {109, 109, kErrnoBrokenPipe},       // ERROR_BROKEN_PIPE
    {112, 112, kErrnoNoSpace},          // ERROR_DISK_FULL
    {114, 114, kErrnoBadFile},          // ERROR_INVALID_TARGET_HANDLE
    {128, 129, kErrnoNoChild},          // ERROR_WAIT_NO_CHILDREN, ERROR_CHILD_NOT_COMPLETE
    {130, 130, kErrnoBadFile},          // ERROR_DIRECT_ACCESS_HANDLE
    {131, 131, kErrnoInvalid},          // ERROR_NEGATIVE_SEEK
    {132, 132, kErrnoAccessDenied},     // ERROR_SEEK_ON_DEVICE
    {145, 145, kErrnoNotEmpty},         // ERROR_DIR_NOT_EMPTY
    {158, 158, kErrnoAccessDenied},     // ERROR_NOT_LOCKED
    {161, 161, kErrnoNotFound},         // ERROR_BAD_PATHNAME
    {164, 164, kErrnoTryAgain},         // ERROR_MAX_THRDS_REACHED
    {167, 167, kErrnoAccessDenied},     // ERROR_LOCK_FAILED
    {183, 183, kErrnoExists},           // ERROR_ALREADY_EXISTS
    {188, 202, kErrnoNoExec},           // ERROR_INVALID_STARTING_CODESEG .. ERROR_INFLOOP_IN_RELOC_CHAIN
    {206, 206, kErrnoNotFound},         // ERROR_FILENAME_EXCED_RANGE
    {215, 215, kErrnoTryAgain},         // ERROR_NESTING_NOT_ALLOWED
    {1816, 1816, kErrnoNoMemory},       // ERROR_NOT_ENOUGH_QUOTA
};

std::optional<FileOpMessage> Warning(std::wstring text) {
    return FileOpMessage{std::move(text), kWarningCaption, false};
}

std::optional<FileOpMessage> MoveFailureMessage(int errorNumber) {
    switch (errorNumber) {
    // An existing target is named with the access failures: both mean "choose another
    // name", and a rename that silently did nothing would look like success.
    case kErrnoAccessDenied:
    case kErrnoExists: return Warning(kNameTakenOrDeniedText);
    case kErrnoInvalid: return Warning(kInvalidFileNameText);
    default: return std::nullopt;
    }
}

}  // namespace

int ErrnoFromWin32Error(unsigned long win32Error) {
    for (const ErrorRow& row : kErrorRows)
        if (win32Error >= row.first && win32Error <= row.last) return row.errorNumber;
    return kErrnoInvalid;
}

bool IsNotWritableError(unsigned long win32Error) {
    constexpr unsigned long kNotWritableErrors[] = {
        3,    // ERROR_PATH_NOT_FOUND
        5,    // ERROR_ACCESS_DENIED
        19,   // ERROR_WRITE_PROTECT
        65,   // ERROR_NETWORK_ACCESS_DENIED
        267,  // ERROR_DIRECTORY
    };
    for (const unsigned long code : kNotWritableErrors)
        if (win32Error == code) return true;
    return false;
}

std::optional<FileOpMessage> MessageForResult(const FileOpResult& result) {
    switch (result.status) {
    case FileOpStatus::Done: return std::nullopt;
    case FileOpStatus::ReservedName: return FileOpMessage{kReservedScriptNameText, kWarningCaption, true};
    case FileOpStatus::InvalidName:
    case FileOpStatus::OutsideLibrary: return Warning(kInvalidFileNameText);
    case FileOpStatus::UncategorisedName: return FileOpMessage{kUncategorisedFolderNameText, L"", false};
    case FileOpStatus::NameTooLong: return Warning(kNameTooLongText);
    case FileOpStatus::CreateFailed: return FileOpMessage{kCreateFolderFailedText, L"", false};
    case FileOpStatus::NotWritable: return Warning(kLibraryNotWritableText + result.newPath);
    case FileOpStatus::MoveFailed: return MoveFailureMessage(result.errorNumber);
    case FileOpStatus::CompanionsKept: return Warning(kCompanionsKeptText);
    }
    return std::nullopt;
}

}  // namespace app
