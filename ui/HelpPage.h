// The address of the help page: the script reference beside the running executable,
// as a file URL that the system's web browser control opens offline.
#pragma once
#include <string>
#include <string_view>

namespace ui {

// "file:///" + the path of Help\index.html in `exeFolder` (a folder with or without its
// last separator), in the form Windows itself gives file URLs: '/' between folders,
// "%20" for a blank, "%25" for '%' and "%23" for '#' (which would start a fragment),
// every other character as it stands (Chinese too); a UNC folder gives
// "file://server/share/...".
std::wstring HelpPageUrlIn(std::wstring_view exeFolder);

// HelpPageUrlIn of the running executable's folder. Any thread.
std::wstring HelpPageUrl();

}  // namespace ui
