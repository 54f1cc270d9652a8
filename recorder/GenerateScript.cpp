// The line formats of a recorded script.
#include "recorder/GenerateScript.h"

#include <array>
#include <utility>

#include "base/VirtualKeyNames.h"

namespace recorder {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kDescriptions{{
    {action::kLeftDown, "左键按下"},
    {action::kLeftUp, "左键抬起"},
    {action::kLeftClick, "左键单击"},
    {action::kLeftDBClick, "左键双击"},
    {action::kMiddleDown, "中键按下"},
    {action::kMiddleUp, "中键抬起"},
    {action::kMiddleClick, "中键单击"},
    {action::kMiddleDBClick, "中键双击"},
    {action::kRightDown, "右键按下"},
    {action::kRightUp, "右键抬起"},
    {action::kRightClick, "右键单击"},
    {action::kRightDBClick, "右键双击"},
    {action::kMouseWheel, "滚轮"},
    {action::kKeyDown, "按下"},
    {action::kKeyUp, "抬起"},
    {action::kKeyPress, "敲击"},
}};

std::string Number(int32_t value) {
    return std::to_string(value);
}

// A JavaScript single-quoted string body: the quote key and the backslash key are
// named "'" and "\".
std::string EscapedForScript(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\\' || c == '\'') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

void AppendDelay(std::string& text, int32_t ms) {
    text += "Delay(" + Number(ms) + ");  // 延迟" + Number(ms) + "毫秒\n";
}

void AppendMouse(std::string& text, const RecordEvent& action) {
    const std::string x = Number(ArgOr(action, 0, 0));
    const std::string y = Number(ArgOr(action, 1, 0));
    const std::string description(ActionDescription(action.name));
    text += "MoveTo(" + x + "," + y + "); // 移动到坐标(" + x + "," + y + ") \n";
    if (action.name != action::kMouseWheel) {
        text += action.name + "(); // " + description + " \n";
        return;
    }
    // The prelude's MouseWheel turns "forward" into a negative delta and anything else
    // into a positive one.
    const bool backward = ArgOr(action, 2, 0) == 1;
    const std::string count = Number(ArgOr(action, 3, 1));
    text += action.name + "('" + (backward ? "backward" : "forward") + "'," + count + "); // " + description +
            (backward ? "向后" : "向前") + "滚动" + count + "次 \n";
}

// A key without a name cannot be replayed (the prelude refuses unknown names), so it
// becomes a comment that keeps its code and lets the rest of the script run.
void AppendKey(std::string& text, const RecordEvent& action) {
    const int32_t code = ArgOr(action, 0, 0);
    const std::string description(ActionDescription(action.name));
    const char* keyName = base::VirtualKeyNameOf(code);
    if (!keyName) {
        text += "// " + description + "未知键，键码" + Number(code) + " \n";
        return;
    }
    text += action.name + "('" + EscapedForScript(keyName) + "');  // " + description + keyName + "键 \n";
}

}  // namespace

std::string_view ActionDescription(std::string_view name) {
    for (const auto& [action, description] : kDescriptions) {
        if (action == name) return description;
    }
    return {};
}

std::string GenerateScript(const std::vector<RecordEvent>& actions) {
    std::string text;
    for (size_t k = 0; k < actions.size(); ++k) {
        if (k > 0) AppendDelay(text, static_cast<int32_t>(actions[k].tick - actions[k - 1].tick));
        if (actions[k].kind == EventKind::Mouse) {
            AppendMouse(text, actions[k]);
        } else {
            AppendKey(text, actions[k]);
        }
    }
    return text;
}

std::string RecordedScriptText(const std::vector<RecordEvent>& events, const MergeSettings& settings) {
    std::string text = GenerateScript(MergeEvents(events, settings));
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace recorder
