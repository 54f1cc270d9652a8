// Script text from recorded events: the line formats, key names that need escaping or
// have no name, wheel messages from the hook, and the text replaying in the prelude.
#include <gtest/gtest.h>

#include "recorder-hook/RecorderHookApi.h"
#include "recorder/GenerateScript.h"
#include "recorder/HookEventDecoder.h"
#include "tests/prelude/PreludeSession.h"
#include "tests/recorder/RecordEvents.h"

namespace {

using recorder::RecordEvent;
using tests::Button;
using tests::Key;
using tests::Wheel;
namespace act = recorder::action;

// Merge settings passed to RecordedScriptText in every test here; the key codes in its lists are
// ones the merge can drop, as the lone key-ups of 0x78 and 0xA2 in the empty-text test show.
const recorder::MergeSettings kSettings{{2, {0x11, 0xA2, 0xA3, 0x78}}, {1, {0x79}}, 500};

// A click at (100, 200), a key press of A 500 ms later and two wheel turns away from the
// user 300 ms after that.
const std::vector<RecordEvent> kExampleEvents = {
    Button(act::kLeftDown, 100, 200, 10000),
    Button(act::kLeftUp, 100, 200, 10080),
    Key(act::kKeyDown, 0x41, 10500),
    Key(act::kKeyUp, 0x41, 10600),
    Wheel(100, 200, 1, 10800),
    Wheel(100, 200, 1, 10850),
};

// Trace: the down at 10000 and the up at 10080 become MoveTo plus LeftClick. The key down at 10500
// is 500 ms after the click's press, giving Delay(500), and its down and up become one KeyPress.
// The first wheel at 10800 is 300 ms after the key's press. The second wheel, 50 ms later, adds no
// Delay and folds into a count of 2, with direction 1 giving 'backward'.
TEST(RecordedScript, ExampleGivesTheGoldenText) {
    // The last line has no trailing newline, unlike GenerateScript's output in the key-line rows,
    // where every line ends with a space and a newline.
    const std::string golden =
        "MoveTo(100,200); // 移动到坐标(100,200) \n"
        "LeftClick(); // 左键单击 \n"
        "Delay(500);  // 延迟500毫秒\n"
        "KeyPress('a');  // 敲击a键 \n"
        "Delay(300);  // 延迟300毫秒\n"
        "MoveTo(100,200); // 移动到坐标(100,200) \n"
        "MouseWheel('backward',2); // 滚轮向后滚动2次 ";
    EXPECT_EQ(recorder::RecordedScriptText(kExampleEvents, kSettings), golden);
}

TEST(RecordedScript, NothingLeftAfterMergingGivesEmptyText) {
    EXPECT_EQ(recorder::RecordedScriptText({}, kSettings), "");
    // Two lone key-ups of codes listed in kSettings leave nothing to write, so the text is empty
    // just as it is for no events at all.
    EXPECT_EQ(recorder::RecordedScriptText({Key(act::kKeyUp, 0x78, 0), Key(act::kKeyUp, 0xA2, 5)}, kSettings), "");
}

struct KeyLineRow {
    RecordEvent action;
    const char* expected;
};

TEST(RecordedScript, KeyLinesEscapeNamesAndCommentUnknownKeys) {
    // Each row sends one event through GenerateScript. A quote or backslash name is escaped inside
    // the single-quoted argument. A code with no key name becomes a comment carrying the code in
    // decimal, so 0xFF gives 255. A button event is preceded by a MoveTo at its point, with
    // negative coordinates kept.
    const KeyLineRow rows[] = {
        {Key(act::kKeyPress, 0xDE, 0), "KeyPress('\\'');  // 敲击'键 \n"},
        {Key(act::kKeyPress, 0xDC, 0), "KeyPress('\\\\');  // 敲击\\键 \n"},
        {Key(act::kKeyDown, 0x78, 0), "KeyDown('F9');  // 按下F9键 \n"},
        {Key(act::kKeyUp, 0xFF, 0), "// 抬起未知键，键码255 \n"},
        {Key(act::kKeyPress, 0x07, 0), "// 敲击未知键，键码7 \n"},
        {Button(act::kRightDown, -5, 30, 0), "MoveTo(-5,30); // 移动到坐标(-5,30) \nRightDown(); // 右键按下 \n"},
    };
    for (const KeyLineRow& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(recorder::GenerateScript({row.action}), row.expected);
    }
}

TEST(RecordedScript, EveryMergedActionHasADescription) {
    // Each of the sixteen action names listed must get a non-empty description, both the raw down
    // and up names and the merged click, double-click, wheel and press names.
    for (const char* name :
         {act::kLeftDown, act::kLeftUp, act::kLeftClick, act::kLeftDBClick, act::kRightDown, act::kRightUp,
          act::kRightClick, act::kRightDBClick, act::kMiddleDown, act::kMiddleUp, act::kMiddleClick,
          act::kMiddleDBClick, act::kMouseWheel, act::kKeyDown, act::kKeyUp, act::kKeyPress}) {
        EXPECT_FALSE(recorder::ActionDescription(name).empty()) << name;
    }
}

// One hook report: the action code the hook puts in wParam and the lParam that goes with it.
struct HookMessage {
    unsigned action;
    std::intptr_t lParam;
};

// lParam of a position and of wheel data with `delta` in its high 16 bits.
constexpr std::intptr_t Point(int x, int y) {
    // Each coordinate is masked to 16 bits, so a negative one fills its word in two's complement.
    // Point(-20, -7) gives 0xFFF9FFEC, which must be read back as signed words to give
    // MoveTo(-20,-7).
    return static_cast<std::intptr_t>((static_cast<uint32_t>(y & 0xFFFF) << 16) | static_cast<uint32_t>(x & 0xFFFF));
}
constexpr std::intptr_t WheelData(int delta) {
    // WheelData(-120) puts 0xFF88 in the high word and zero in the low one.
    return static_cast<std::intptr_t>(static_cast<uint32_t>(delta & 0xFFFF) << 16);
}

struct DecodeRow {
    const char* note;
    std::vector<HookMessage> messages;
    const char* expectedLines;  // the generated text's wheel and button lines
};

TEST(RecordedScript, HookMessagesBecomeEventsThatGenerateTheRightLines) {
    using namespace recorder_hook;
    // A wheel turn arrives as two kWheel reports, first the position and then the delta, as the
    // hook test sees from the library. Each 120 of delta is one notch: 240 gives 2 and -360 gives
    // 3. A positive delta gives 'backward' and a negative one 'forward'.
    const DecodeRow rows[] = {
        {"one turn away from the user",
         {{kWheel, Point(3, 4)}, {kWheel, WheelData(120)}},
         "MoveTo(3,4); // 移动到坐标(3,4) \nMouseWheel('backward',1); // 滚轮向后滚动1次 "},
        {"one turn towards the user",
         {{kWheel, Point(3, 4)}, {kWheel, WheelData(-120)}},
         "MoveTo(3,4); // 移动到坐标(3,4) \nMouseWheel('forward',1); // 滚轮向前滚动1次 "},
        {"a fast turn of two notches in one delta",
         {{kWheel, Point(3, 4)}, {kWheel, WheelData(240)}},
         "MoveTo(3,4); // 移动到坐标(3,4) \nMouseWheel('backward',2); // 滚轮向后滚动2次 "},
        {"a fast turn towards the user",
         {{kWheel, Point(3, 4)}, {kWheel, WheelData(-360)}},
         "MoveTo(3,4); // 移动到坐标(3,4) \nMouseWheel('forward',3); // 滚轮向前滚动3次 "},
        {"negative coordinates on a monitor left of the main one",
         {{kLeftDown, Point(-20, -7)}, {kLeftUp, Point(-20, -7)}},
         "MoveTo(-20,-7); // 移动到坐标(-20,-7) \nLeftClick(); // 左键单击 "},
        {"moves and other buttons are not recorded", {{0x0200, Point(1, 1)}, {0x0207, Point(1, 1)}}, ""},
    };
    for (const DecodeRow& row : rows) {
        SCOPED_TRACE(row.note);
        // A fresh decoder per row, so nothing one row leaves in it carries into the next.
        recorder::HookEventDecoder decoder;
        std::vector<RecordEvent> events;
        for (const HookMessage& message : row.messages) {
            // OnMouse returns the events a report completes, possibly none (the last row gives
            // none), so they are appended one by one.
            for (RecordEvent& event : decoder.OnMouse(message.action, message.lParam, 0)) events.push_back(event);
        }
        EXPECT_EQ(recorder::RecordedScriptText(events, kSettings), row.expectedLines);
    }
}

TEST(RecordedScript, KeyboardMessagesOtherThanDownAndUpAreIgnored) {
    recorder::HookEventDecoder decoder;
    // OnKeyboard yields one event for a down or an up, with the key code as its only argument and
    // the given tick; any other action code yields no value.
    EXPECT_EQ(tests::Summary({*decoder.OnKeyboard(recorder_hook::kKeyDown, 0x41, 7)}), "KeyDown(65)@7");
    EXPECT_EQ(tests::Summary({*decoder.OnKeyboard(recorder_hook::kKeyUp, 0x41, 9)}), "KeyUp(65)@9");
    EXPECT_FALSE(decoder.OnKeyboard(0x0104, 0x41, 9).has_value());
}

// The generated text runs in the engine against the prelude with recording fakes, so
// every line compiles and each command reaches the natives it should.
class RecordedScriptReplay : public tests::PreludeTest {};

TEST_F(RecordedScriptReplay, GeneratedTextRunsInThePrelude) {
    std::vector<RecordEvent> events = kExampleEvents;
    // Adds the quote, backslash and nameless 0xFF keys after the example. The escaped names must
    // parse in the engine, and the nameless key, written only as a comment, must cause no
    // keybd_event call.
    for (int vk : {0xDE, 0xDC, 0xFF}) {
        events.push_back(Key(act::kKeyDown, vk, 11000));
        events.push_back(Key(act::kKeyUp, vk, 11010));
    }
    const std::string text = recorder::RecordedScriptText(events, kSettings);
    const tests::ScriptRun run = session_.Run(text);
    ASSERT_EQ(run.result, engine::RunResult::Completed) << run.log << "\n" << text;
    // takeCalls() returns the logged native calls as one string, searched below by substring.
    const std::string calls = session_.Eval("takeCalls()");
    // Each KeyPress must reach the natives as a down followed by an up of the same code in
    // decimal: 0x41 is 65, 0xDE is 222 and 0xDC is 220.
    for (const char* expected :
         {"mouse_event(32769,", "mouse_event(32770,", "mouse_event(32772,", "mouse_event(2048,0,0,120)",
          "keybd_event(65,0,0) keybd_event(65,0,2)", "keybd_event(222,0,0) keybd_event(222,0,2)",
          "keybd_event(220,0,0) keybd_event(220,0,2)"}) {
        EXPECT_NE(calls.find(expected), std::string::npos) << expected << "\n" << calls;
    }
    EXPECT_EQ(calls.find("keybd_event(255"), std::string::npos) << calls;
    EXPECT_EQ(session_.Eval("slept"), "1000");  // 500 + 300 + 200 from the wheel turns, none between the keys
}

}  // namespace
