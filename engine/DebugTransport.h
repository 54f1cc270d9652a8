// The byte stream from the debug session to the engine's debugger, in-process. Requests
// are appended whole by any thread and read by the engine's thread. The engine reads only
// after a peek found bytes, or while the script is paused; so a read blocks only while
// paused, until a request arrives or the stream is closed (a stop request closes it).
#pragma once
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

class DebugTransport {
public:
    // Any thread: appends one whole request; false (nothing appended) once closed.
    bool Append(std::string_view bytes);
    // Engine thread: bytes that can be read without waiting.
    size_t Available() const;
    // Engine thread: copies up to `length` bytes, waiting while there are none. Bytes
    // appended before the stream was closed are still read; then 0, which ends the
    // engine's debugger session.
    size_t Read(char* buffer, size_t length);
    // Any thread: wakes a waiting read; nothing is read after what is already there.
    void Close();

private:
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::string bytes_;   // guarded by mutex_; bytes_[readPos_..] not read yet
    size_t readPos_ = 0;  // guarded by mutex_
    bool closed_ = false;  // guarded by mutex_
};

}  // namespace engine
