// Folder reads off the UI thread.
#include "app/BackgroundFolderReads.h"

#include <system_error>
#include <thread>
#include <utility>

namespace app {

// Touched on the UI thread only: a read's thread holds it just to hand it back there.
struct BackgroundFolderReads::Shared {
    std::uint64_t newestRead = 0;  // the serial of the read whose result counts; 0: none
    std::uint64_t lastSerial = 0;
};

namespace {

std::vector<ListedScript> ReadOrNothing(const ScriptFolderReader& reader, const std::wstring& folder) {
    try {
        return reader(folder);
    } catch (...) {
        return {};
    }
}

}  // namespace

BackgroundFolderReads::BackgroundFolderReads(ScriptFolderReader reader, ui::TaskTarget uiThread)
    : reader_(std::move(reader)), uiThread_(uiThread), shared_(std::make_shared<Shared>()) {}

BackgroundFolderReads::~BackgroundFolderReads() {
    Cancel();
}

void BackgroundFolderReads::Cancel() {
    shared_->newestRead = 0;
}

bool BackgroundFolderReads::IsReading() const {
    return shared_->newestRead != 0;
}

void BackgroundFolderReads::Start(const std::wstring& folder, Deliver deliver) {
    const std::uint64_t serial = ++shared_->lastSerial;
    shared_->newestRead = serial;
    // The result comes back as a task on the UI thread, where only the newest read's
    // result is delivered. A window already gone takes no task: the result is dropped.
    auto hand = [shared = shared_, serial, deliver = std::move(deliver)](std::vector<ListedScript> scripts) {
        if (shared->newestRead != serial) return;
        shared->newestRead = 0;
        deliver(std::move(scripts));
    };
    try {
        std::thread([reader = reader_, folder, uiThread = uiThread_, hand]() mutable {
            try {
                std::vector<ListedScript> scripts = ReadOrNothing(reader, folder);
                uiThread.Send([&] { hand(std::move(scripts)); });
            } catch (...) {
                // The delivery failed on the UI thread; nothing is left to do here.
            }
        }).detach();
    } catch (const std::system_error&) {
        hand(ReadOrNothing(reader_, folder));
    }
}

}  // namespace app
