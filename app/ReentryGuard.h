// A flag held for the length of a handler, for handlers that a nested message loop (a
// message box) could enter again before they return. UI thread only.
#pragma once

namespace app {

class ReentryGuard {
public:
    explicit ReentryGuard(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
    ~ReentryGuard() {
        if (entered_) flag_ = false;
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;

    // False when the handler runs already further up the stack.
    bool Entered() const { return entered_; }

private:
    bool& flag_;
    bool entered_;
};

}  // namespace app
