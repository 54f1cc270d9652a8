// What the workbench's tests share: message boxes answered and recorded from any thread,
// waiting for something another thread does, and scripts that leave a mark when they
// reach a statement.
#pragma once
#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/MessageBox.h"
#include "base/Utf.h"
#include "tests/support/TempFolder.h"

namespace tests {

struct RecordedBox {
    HWND owner = nullptr;
    std::wstring text;
    std::wstring caption;
    unsigned style = 0;
};

// Answers every box of the process while it lives (OK unless `answer` says otherwise)
// and records it. Boxes come from the UI thread and from the run worker.
class BoxLog {
public:
    BoxLog() {
        base::SetOwnedMessageBoxHandler([this](HWND__* owner, const wchar_t* text, const wchar_t* caption,
                                               unsigned style) { return Record({owner, text, caption, style}); });
    }
    ~BoxLog() { base::SetOwnedMessageBoxHandler(nullptr); }
    BoxLog(const BoxLog&) = delete;
    BoxLog& operator=(const BoxLog&) = delete;

    // The answer for boxes shown from now on (IDOK, IDCANCEL).
    void AnswerWith(int answer) {
        std::lock_guard<std::mutex> lock(mutex_);
        answer_ = answer;
    }
    // Runs `whileShown` for each box from now on after it was recorded, before it is
    // answered, on the thread that shows it: what happens while a box is up.
    void WhileShown(std::function<void(const RecordedBox&)> whileShown) {
        std::lock_guard<std::mutex> lock(mutex_);
        whileShown_ = std::move(whileShown);
    }
    std::vector<RecordedBox> Boxes() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return boxes_;
    }
    // Texts of the boxes so far, and forgets them.
    std::vector<std::wstring> TakeTexts() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::wstring> texts;
        for (const RecordedBox& box : boxes_) texts.push_back(box.text);
        boxes_.clear();
        return texts;
    }
    // Waits until `count` boxes have been recorded; false after `timeout`.
    bool WaitForCount(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return boxes_.size() >= count; });
    }

private:
    int Record(const RecordedBox& box) {
        std::function<void(const RecordedBox&)> whileShown;
        int answer = IDOK;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            boxes_.push_back(box);
            changed_.notify_all();
            whileShown = whileShown_;
            answer = answer_;
        }
        if (whileShown) whileShown(box);
        return answer;
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<RecordedBox> boxes_;
    int answer_ = IDOK;
    std::function<void(const RecordedBox&)> whileShown_;
};

// Polls `done` every 10 ms; false when it is still false after `timeout`.
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// A gate that work on another thread stops at, so that a test can act while the work is
// known to be under way: the worker calls Pass, the test waits for the arrival and then
// opens the gate. Copies share one gate. A gate never opened lets its workers go after a
// minute, so that a failed test still ends.
class Gate {
public:
    // Worker's thread: counts the arrival and waits for the gate to open.
    void Pass() const {
        std::unique_lock<std::mutex> lock(state_->mutex);
        ++state_->arrivals;
        state_->changed.notify_all();
        state_->changed.wait_for(lock, std::chrono::minutes(1), [this] { return state_->open; });
    }
    // True once `count` workers have arrived; false after 20 s.
    bool WaitForArrivals(int count) const {
        std::unique_lock<std::mutex> lock(state_->mutex);
        return state_->changed.wait_for(lock, std::chrono::seconds(20), [&] { return state_->arrivals >= count; });
    }
    void Open() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->open = true;
        state_->changed.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        int arrivals = 0;
        bool open = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The top-level window of that caption (and class, when given) once it is there; null
// after the wait.
inline HWND WaitForWindow(const wchar_t* caption, const wchar_t* windowClass = nullptr) {
    HWND window = nullptr;
    WaitUntil([&] { return (window = ::FindWindowW(windowClass, caption)) != nullptr; });
    return window;
}

// A path inside a script's string literal ('/' separators need no escaping).
inline std::string ScriptPathLiteral(const std::wstring& path) {
    std::string literal = "\"";
    for (wchar_t c : path) literal.push_back(c == L'\\' ? '/' : static_cast<char>(c));
    return literal + "\"";
}

// A statement that creates `marker`: a test that waits for the file knows the script got
// that far.
inline std::string MarkStatement(const std::wstring& marker) {
    return "writeFile(" + ScriptPathLiteral(marker) + ", \"x\");\n";
}

}  // namespace tests
