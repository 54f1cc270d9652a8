// Script text from merged recorded actions: one prelude command per action, a MoveTo
// before each mouse action, Delay calls that keep the recorded timing, and a Chinese
// comment on every line. Portable and pure; the text is UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "recorder/MergeEvents.h"
#include "recorder/RecordEvent.h"

namespace recorder {

// The Chinese description of an action name ("左键单击" for "LeftClick"); empty for a
// name that is not an action.
std::string_view ActionDescription(std::string_view name);

// The lines for `actions`, each ending in a line feed; empty for no actions.
std::string GenerateScript(const std::vector<RecordEvent>& actions);

// What a finished recording gives: the merged and generated text without its final line
// feed; empty when nothing is left after merging.
std::string RecordedScriptText(const std::vector<RecordEvent>& events, const MergeSettings& settings);

}  // namespace recorder
