// The publish lock: a named mutex whose name is the digest of the output folder's path.
#include "publish/PublishLock_win.h"

#include <windows.h>

#include "base/Md5.h"
#include "base/Utf.h"

namespace publish {
namespace {

// Across sessions too: another user's workbench may publish into the same folder.
std::wstring LockName(const std::wstring& outputFolder) {
    std::wstring folded = outputFolder;
    if (!folded.empty()) CharUpperBuffW(folded.data(), static_cast<DWORD>(folded.size()));
    const std::string utf8 = base::WStringToUtf8(folded);
    base::MD5 digest;
    digest.Update(utf8.data(), utf8.size());
    return L"Global\\TessavondPublish-" + base::Utf8ToWString(digest.ToString());
}

}  // namespace

std::optional<PublishLock> PublishLock::Take(const std::wstring& outputFolder) {
    // The object itself is the lock: whoever made it holds it while its handle is open.
    const std::wstring name = LockName(outputFolder);
    base::ScopedKernelHandle mutex(CreateMutexW(nullptr, FALSE, name.c_str()));
    const bool madeHere = mutex.IsValid() && GetLastError() != ERROR_ALREADY_EXISTS;
    if (!madeHere) return std::nullopt;
    return PublishLock(std::move(mutex));
}

}  // namespace publish
