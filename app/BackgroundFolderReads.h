// Reads library folders for the main window's script list on threads of their own, so
// that the window keeps answering while a slow disk is read, and hands each result to
// the window's UI thread. Only the newest read counts: a result that a later Start or a
// Cancel overtook is dropped.
//
// Made, used and destroyed on the UI thread. Each read runs on a thread started for it
// and left to end alone; that thread touches nothing of this object, only the copies it
// was given and the state they share.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ScriptFolder.h"
#include "ui/WindowThreadTasks.h"

namespace app {

class BackgroundFolderReads {
public:
    // Runs on the UI thread with the scripts of the folder that was read.
    using Deliver = std::function<void(std::vector<ListedScript> scripts)>;

    // `reader` reads a folder on the read's thread; `uiThread` is the thread that
    // started it, which the result goes back to.
    BackgroundFolderReads(ScriptFolderReader reader, ui::TaskTarget uiThread);
    // Drops a result still to come.
    ~BackgroundFolderReads();
    BackgroundFolderReads(const BackgroundFolderReads&) = delete;
    BackgroundFolderReads& operator=(const BackgroundFolderReads&) = delete;

    // Reads `folder` on a new thread; `deliver` runs with its scripts on the UI thread
    // unless the read was overtaken meanwhile. A read whose thread cannot be started is
    // made at once, and `deliver` runs before Start returns. A reader that fails delivers
    // no scripts, as a folder that cannot be read.
    void Start(const std::wstring& folder, Deliver deliver);
    // Drops the result of the read under way, if any.
    void Cancel();
    // True from Start until its result was delivered or dropped.
    bool IsReading() const;

private:
    struct Shared;

    ScriptFolderReader reader_;
    ui::TaskTarget uiThread_;
    std::shared_ptr<Shared> shared_;  // with every read's thread
};

}  // namespace app
