// What a published executable says about its script: the name, the profile its window
// shows and whether it runs at once without that window. Read from the module's string
// blocks; nothing is shown; safe on any thread.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace publish {

struct PublishedScript {
    std::wstring name;        // the script's file name without folder and extension
    std::wstring profile;     // lines separated by "\r"
    bool directMode = false;  // run at once, without the loader window
};

// Only the exact text "true" asks for the direct mode ("TRUE", "false", empty: window).
inline bool IsDirectModeText(std::wstring_view text) {
    return text == L"true";
}

// The blocks of `module` (an absent block reads as empty).
PublishedScript ReadPublishedScript(HMODULE module);

}  // namespace publish
