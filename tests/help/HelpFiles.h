// Where the help tests find the reference and its sources: the reference shipped beside
// the test executables (bin\Help\index.html), the examples the generator wrote beside
// bin (help-examples\), and the checked-in interface list (TV_HELP_SOURCE_DIR, a path
// Wine maps to drive Z:). Test thread only.
#pragma once
#include <string>

namespace tests {

std::wstring ReferencePath();
std::wstring ExamplesFolder();     // ends with '\'
std::wstring InterfaceListPath();  // docs\help\interface.txt of the source tree

// The reference as UTF-8; empty when it is missing.
const std::string& ReferenceText();

// Whether the reference has an element with this id.
bool ReferenceHasAnchor(const std::string& id);

}  // namespace tests
