// The publish procedure: turns one script of the library into a standalone copy of the
// system's executable that carries the script's package and options as resources.
// Shows nothing itself (the publisher window reports the outcome). UI thread of the
// publisher: it waits for the packer without a time-out.
#pragma once

#include <string>

#include "publish/PublishSettings.h"

namespace publish {

struct PublishRequest {
    std::wstring scriptPath;     // full path of the script file
    std::wstring programFolder;  // where "Velquarin.exe", "ScriptLoaderSkin.dll", "Extensions",
                                 // "upx.exe" and the output folder "Publish" are; ending with '\'
    PublishOptions options;
};

enum class PublishOutcome {
    kPublished,    // the output folder holds the published executable alone; options saved
    kIconMissing,  // an icon path is set but names no file; nothing was touched
    kScriptTooLarge,  // the script is larger than any runner reads; nothing was touched
    kFailed,       // nothing published: the earlier output as it was, options not saved
    kBusy,         // another publish of the script is under way; nothing was touched
};

struct PublishResult {
    PublishOutcome outcome = PublishOutcome::kFailed;
    std::wstring outputFolder;  // programFolder + "Publish\" + script name, when published
    std::wstring executable;    // outputFolder + "\" + script name + ".exe", when published
    unsigned long long scriptBytes = 0;  // the script's size, when it is too large
};

// Assembles the package folder (the script as N.js, its layouts folder "_N", its ini
// file, "Extensions" when asked, "ScriptLoaderSkin.dll"), zips it, copies
// "Velquarin.exe" and writes icon, profile, package, script name and run mode into the
// copy's resources; then packs the copy when asked (a missing packer is skipped) and
// saves the options into the script's ini file. Every step before the packing must
// succeed, every file of the layouts and extensions folders included. The new
// executable replaces the earlier output only when it is complete; the output folder
// then holds it alone (read-only copies of read-only sources go too). A script whose
// name could not be a folder of "Publish" (empty, only dots), or a script larger than
// base::kLargestScriptBytes (which no published executable would run), is refused
// before anything is touched, and so is a script that another publish (another
// workbench) is publishing at the time: each publish holds the script's publish lock to
// its end.
PublishResult PublishScript(const PublishRequest& request);

}  // namespace publish
