// A script session that has run the prelude first, as every script run does, plus the
// recording fakes the prelude tests swap in for natives. Test thread only.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "resources/ResourceText.h"
#include "tests/natives_window/FixtureWindows.h"
#include "tests/natives_window/ScriptSession.h"

namespace tests {

// The prelude looks natives up as globals at call time, so a script can replace them.
// record(name) makes a fake that notes "name(arg,...)" and returns 0; takeCalls()
// gives the notes joined by blanks and forgets them. The fake clock and _sleep count
// time in `fakeNow`; each fake wait lasts at least `fakeTick` ms, as on Windows.
inline constexpr char kRecordingFakes[] = R"JS(
var calls = [];
function record(name, result) {
    return function () {
        calls.push(name + "(" + Array.prototype.slice.call(arguments).join(",") + ")");
        return result === undefined ? 0 : result;
    };
}
function takeCalls() { var text = calls.join(" "); calls = []; return text; }
var fakeNow = 1000, fakeTick = 0, slept = 0;
performance = { now: function () { return fakeNow; } };
_sleep = function (ms) {
    calls.push("_sleep(" + ms + ")");
    slept += ms;
    fakeNow += Math.max(ms, fakeTick);
};
keybd_event = record("keybd_event");
mouse_event = record("mouse_event");
SendMessage = record("SendMessage");
GetSystemMetrics = function (index) { return index == 0 ? 1920 : 1080; };
var RealDate = Date;
function FixedDate() { return new RealDate(2015, 8, 5, 8, 9, 4, 423); }
FixedDate.prototype = RealDate.prototype;
)JS";

class PreludeSession {
public:
    PreludeSession() {
        const std::string prelude = resources::LoadPreludeText();
        loaded_ = !prelude.empty() &&
                  session_.Engine().Run("C:/t/window.jscommon", prelude.c_str()) == engine::RunResult::Completed;
    }
    bool Loaded() const { return loaded_; }
    ScriptSession& Session() { return session_; }

private:
    ScriptSession session_;
    bool loaded_ = false;
};

// Each test gets a fresh engine with the prelude and, unless it asks for real natives,
// the recording fakes.
class PreludeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prelude_.Loaded()) << "the prelude did not load";
        ASSERT_EQ(session_.Run(kRecordingFakes).result, engine::RunResult::Completed);
    }
    PreludeSession prelude_;
    ScriptSession& session_ = prelude_.Session();
};

}  // namespace tests
