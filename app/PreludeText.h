// The prelude every run of the workbench starts with: read once from the executable's
// resources and read-only afterwards. Any thread.
#pragma once

#include <string>

namespace app {

// UTF-8 with its byte-order mark; empty when the executable carries no prelude.
const std::string& PreludeText();

}  // namespace app
