// Folder junctions (links to another folder) for tests of code that must not follow
// links.
#pragma once
#include <string>

namespace tests {

// Makes `link` a new folder that is a junction to `target`; false when the file system
// cannot (the folder may then be left as a plain empty folder).
bool MakeJunction(const std::wstring& link, const std::wstring& target);

}  // namespace tests
