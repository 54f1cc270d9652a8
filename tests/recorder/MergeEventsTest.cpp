// Merging raw events into replayable actions.
#include <gtest/gtest.h>

#include "recorder/MergeEvents.h"
#include "tests/recorder/RecordEvents.h"

namespace {

using recorder::MergeSettings;
using recorder::RecordEvent;
using tests::Button;
using tests::Key;
using tests::Wheel;
namespace act = recorder::action;

// Windows virtual-key codes; the summaries print them in decimal, so 0x41 shows as 65, 0xA2 as 162
// and 0x78 as 120.
constexpr int kCtrl = 0x11, kLeftCtrl = 0xA2, kRightCtrl = 0xA3, kF9 = 0x78, kF10 = 0x79, kA = 0x41, kB = 0x42;

// Record Ctrl+F9 (every code a Ctrl part stands for), pause F10, double-click time 500.
const MergeSettings kCtrlF9{{2, {kCtrl, kLeftCtrl, kRightCtrl, kF9}}, {1, {kF10}}, 500};
// Record Ctrl+F9 and pause Ctrl alone: the two-part hotkey must be tried first.
const MergeSettings kCtrlF9AndCtrl{{2, {kCtrl, kLeftCtrl, kRightCtrl, kF9}}, {1, {kCtrl, kLeftCtrl, kRightCtrl}}, 500};
// Hotkeys with empty texts: one part and no key codes each.
const MergeSettings kEmptyHotKeys{{1, {}}, {1, {}}, 500};

// One case of the table: the raw events, the settings they are merged under, and the expected
// summary text.
struct MergeRow {
    const char* note;
    // A pointer, so several rows can share one of the constant settings above.
    const MergeSettings* settings;
    std::vector<RecordEvent> events;
    // Actions separated by single spaces, each written as name, arguments and "@" start time; an
    // empty string means no actions.
    const char* expected;
};

// The cases pin the boundaries. Double click: the second press at 1497 is 497 ms after 1000, under
// 500 minus 2, so the presses merge. At 1498 the gap is 498 and they stay two clicks. Across the
// wrap, 0xFFFFFFF0 to 0x40 counts as 0x50, 80 ms, so they merge too. A wheel run keeps the first
// event's position and time, then its direction and count. Two wheel-ups then one wheel-down give
// (7,8,1,2) and (7,8,0,1).
const MergeRow kMergeRows[] = {
    {"nothing recorded", &kCtrlF9, {}, ""},
    {"press and release at one point is a click",
     &kCtrlF9,
     {Button(act::kLeftDown, 10, 20, 0), Button(act::kLeftUp, 10, 20, 90)},
     "LeftClick(10,20)@0"},
    {"a drag stays raw",
     &kCtrlF9,
     {Button(act::kLeftDown, 10, 20, 0), Button(act::kLeftUp, 30, 40, 100)},
     "LeftDown(10,20)@0 LeftUp(30,40)@100"},
    {"second press before the double-click time minus 2 ms",
     &kCtrlF9,
     {Button(act::kLeftDown, 5, 5, 1000), Button(act::kLeftUp, 5, 5, 1050), Button(act::kLeftDown, 5, 5, 1497),
      Button(act::kLeftUp, 5, 5, 1550)},
     "LeftDBClick(5,5)@1000"},
    {"second press at the double-click time minus 2 ms",
     &kCtrlF9,
     {Button(act::kLeftDown, 5, 5, 1000), Button(act::kLeftUp, 5, 5, 1050), Button(act::kLeftDown, 5, 5, 1498),
      Button(act::kLeftUp, 5, 5, 1550)},
     "LeftClick(5,5)@1000 LeftClick(5,5)@1498"},
    {"double click across the tick wrap",
     &kCtrlF9,
     {Button(act::kRightDown, 5, 5, 0xFFFFFFF0u), Button(act::kRightUp, 5, 5, 0xFFFFFFFFu),
      Button(act::kRightDown, 5, 5, 0x40), Button(act::kRightUp, 5, 5, 0x60)},
     "RightDBClick(5,5)@4294967280"},
    {"second click elsewhere is its own click",
     &kCtrlF9,
     {Button(act::kLeftDown, 5, 5, 0), Button(act::kLeftUp, 5, 5, 10), Button(act::kLeftDown, 6, 5, 20),
      Button(act::kLeftUp, 6, 5, 30)},
     "LeftClick(5,5)@0 LeftClick(6,5)@20"},
    {"middle button pairs the same way",
     &kCtrlF9,
     {Button(act::kMiddleDown, 1, 2, 0), Button(act::kMiddleUp, 1, 2, 10)},
     "MiddleClick(1,2)@0"},
    {"lone release stays", &kCtrlF9, {Button(act::kLeftUp, 1, 2, 0)}, "LeftUp(1,2)@0"},
    {"wheel runs by direction, positions not compared",
     &kCtrlF9,
     {Wheel(7, 8, 1, 0), Wheel(9, 9, 1, 100), Wheel(7, 8, 0, 200)},
     "MouseWheel(7,8,1,2)@0 MouseWheel(7,8,0,1)@200"},
    {"down and up of one key is a key press",
     &kCtrlF9,
     {Key(act::kKeyDown, kA, 0), Key(act::kKeyUp, kA, 80)},
     "KeyPress(65)@0"},
    {"overlapping keys stay four",
     &kCtrlF9,
     {Key(act::kKeyDown, kA, 0), Key(act::kKeyDown, kB, 10), Key(act::kKeyUp, kA, 20), Key(act::kKeyUp, kB, 30)},
     "KeyDown(65)@0 KeyDown(66)@10 KeyUp(65)@20 KeyUp(66)@30"},
    {"record hotkey releases (F9 first) and presses dropped",
     &kCtrlF9,
     {Key(act::kKeyUp, kF9, 0), Key(act::kKeyUp, kLeftCtrl, 10), Button(act::kLeftDown, 1, 1, 20),
      Button(act::kLeftUp, 1, 1, 30), Key(act::kKeyDown, kLeftCtrl, 40), Key(act::kKeyDown, kF9, 50)},
     "LeftClick(1,1)@20"},
    {"record hotkey releases (Ctrl first) dropped",
     &kCtrlF9,
     {Key(act::kKeyUp, kLeftCtrl, 0), Key(act::kKeyUp, kF9, 10)},
     ""},
    {"Ctrl with another key is kept",
     &kCtrlF9,
     {Key(act::kKeyDown, kLeftCtrl, 0), Key(act::kKeyDown, kA, 10), Key(act::kKeyUp, kA, 20),
      Key(act::kKeyUp, kLeftCtrl, 30)},
     "KeyDown(162)@0 KeyPress(65)@10 KeyUp(162)@30"},
    {"pause hotkey presses dropped", &kCtrlF9, {Key(act::kKeyDown, kF10, 0), Key(act::kKeyUp, kF10, 10)}, ""},
    {"two-part hotkey tried before a one-part one",
     &kCtrlF9AndCtrl,
     {Key(act::kKeyDown, kRightCtrl, 0), Key(act::kKeyDown, kF9, 10), Key(act::kKeyDown, kA, 20)},
     "KeyDown(65)@20"},
    {"a hotkey without keys drops nothing",
     &kEmptyHotKeys,
     {Key(act::kKeyDown, kF9, 0), Key(act::kKeyUp, kF9, 5)},
     "KeyPress(120)@0"},
};

// Every row goes through the same call, so a new rule is tested by adding a row rather than a
// test.
TEST(MergeEvents, FollowsTheMergeRules) {
    for (const MergeRow& row : kMergeRows) {
        // Names the row in any failure message, since all rows share one test.
        SCOPED_TRACE(row.note);
        // Merges the row's events under its settings and compares the summary text of the
        // resulting actions with the row's expected string.
        EXPECT_EQ(tests::Summary(recorder::MergeEvents(row.events, *row.settings)), row.expected);
    }
}

}  // namespace
