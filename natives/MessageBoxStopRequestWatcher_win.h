// While a native shows a message box on the script thread, a stop request closes the
// message boxes that thread has open, as if the user had closed them, so that the
// native returns and the run ends. The watch's helper thread only posts messages.
#pragma once

#include "engine/StopRequestWatcher.h"

namespace natives {

class MessageBoxStopRequestWatcher {
public:
    // Script thread, before the box is shown; `engine` outlives the watch. Ends the
    // helper within one wait slice when destroyed, after the box has returned.
    explicit MessageBoxStopRequestWatcher(engine::ScriptEngine& engine);

private:
    engine::StopRequestWatcher watch_;
};

}  // namespace natives
