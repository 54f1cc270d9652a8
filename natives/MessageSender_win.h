// Calls that can block on another thread's window (sent messages, window texts of
// windows in this process) run on a helper thread of the engine, while the script
// thread waits in short slices, answers messages sent to its own windows and watches
// the stop flag. Each call is made exactly once: on a stop the script thread stops
// waiting and the helper finishes the call by itself, with the buffers it then owns.
// A timed send repeated in slices would deliver the message again after each slice.
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/ScriptEngine.h"

namespace natives {

// One blocking call and its answer. `body` reads the inputs and writes `result`
// (and into `text` for calls that read a text); it runs on whichever thread makes
// the call, so it touches nothing but the record.
struct WindowCall {
    void (*body)(WindowCall& call) = nullptr;
    HWND window = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::wstring text;  // the text to set, or the zeroed buffer a text is read into
    LRESULT result = 0;
};

// Per-engine; script thread only. The helper thread starts on the first call to a
// window of another thread and ends with the engine (or, when a stop left it inside
// a call, when that call returns).
class MessageSender : public engine::EngineSlot {
public:
    MessageSender() = default;
    ~MessageSender() override;

    // Makes the call and fills in its answer; false when the engine was asked to stop
    // first, in which case `call` holds nothing to read. Calls to windows of the
    // script thread itself are made directly.
    bool Run(engine::ScriptEngine& engine, WindowCall& call);

private:
    struct Shared;
    bool HasHelper();
    bool StartHelper();
    bool WaitForHelper(engine::ScriptEngine& engine);

    std::shared_ptr<Shared> shared_;  // also held by the helper thread
    std::thread helper_;
    bool abandoned_ = false;  // a stop left the helper inside a call
};

}  // namespace natives
