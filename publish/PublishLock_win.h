// The lock one publish of a script holds from its first file to its last. Two
// workbenches publishing the same script at once would otherwise share its package
// folder, archive and staged executable, and one could delete what the other is still
// building. Any thread.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/ScopedHandle_win.h"

namespace publish {

// A named kernel object per output folder (a path's letter case does not matter): the
// system drops it when its holder ends, however it ends.
class PublishLock {
public:
    // Takes the lock of `outputFolder`; nothing when another publish holds it (or the
    // lock cannot be made).
    static std::optional<PublishLock> Take(const std::wstring& outputFolder);

private:
    explicit PublishLock(base::ScopedKernelHandle mutex) : mutex_(std::move(mutex)) {}

    base::ScopedKernelHandle mutex_;
};

}  // namespace publish
