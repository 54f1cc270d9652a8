// The publish options of one script and their section "Publish" in the script's ini
// file. Portable apart from the ini calls behind base/Ini.h. Safe on any thread.
#pragma once

#include <string>

namespace publish {

// What the publisher window shows and the publish procedure follows.
struct PublishOptions {
    std::wstring iconPath;        // empty: the published executable keeps the system's icon
    std::wstring profile;         // shown by the published executable's window; lines end with "\r"
    bool packExtensions = false;  // the folder "Extensions" goes into the package
    bool packExecutable = true;   // the result is handed to "upx.exe"
    bool directExecute = false;   // the published executable runs the script without its window
};

// The options as the ini file holds them: "IsZip" is true unless exactly "false", the
// other two flags only when exactly "true"; an absent key reads as empty. The profile
// comes back whole however long it is, its markers turned back into "\r".
PublishOptions ReadPublishSettings(const std::wstring& iniPath);

// Writes the five keys (creating the file when needed). False when a write failed.
bool SavePublishSettings(const std::wstring& iniPath, const PublishOptions& options);

// Every line end of `text` ("\r\n", "\n" or "\r") as one "\r": the rich edit hands out
// "\r\n", while the published window and the ini value want "\r".
std::wstring ToProfileLineEnds(std::wstring text);

// The profile as one ini value, each line end replaced by a marker (an ini value cannot
// hold a line end), and back.
std::wstring ProfileToIniValue(const std::wstring& profile);
std::wstring ProfileFromIniValue(std::wstring value);

}  // namespace publish
