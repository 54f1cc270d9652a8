// The session's in-process byte stream to the engine's debugger.
#include "engine/DebugTransport.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Waiters are woken after the lock is released. A closed stream refuses the whole request, so the
// caller can skip recording it.
bool DebugTransport::Append(std::string_view bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (closed_) return false;
        bytes_ += bytes;
    }
    arrived_.notify_all();
    return true;
}

size_t DebugTransport::Available() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_.size() - readPos_;
}

size_t DebugTransport::Read(char* buffer, size_t length) {
    std::unique_lock<std::mutex> lock(mutex_);
    arrived_.wait(lock, [this] { return closed_ || readPos_ < bytes_.size(); });
    const size_t count = std::min(length, bytes_.size() - readPos_);
    std::memcpy(buffer, bytes_.data() + readPos_, count);
    readPos_ += count;
    // Once every byte is consumed the buffer is emptied, so it does not grow over a long session.
    if (readPos_ == bytes_.size()) {
        bytes_.clear();
        readPos_ = 0;
    }
    return count;
}

// The flag is set under the lock before notifying, so a reader cannot miss the wakeup between its
// check and its wait.
void DebugTransport::Close() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
    }
    arrived_.notify_all();
}

}  // namespace engine
