// The guard around the program entry's work, for every start mode of Velquarin.exe (the
// workbench and a published script alike). Entry thread only.
#pragma once

#include <functional>

namespace app {

// Runs `work` and returns 0. An exception that leaves it (a window handler's error comes
// out of the modal loop that ran the handler, after the loop has destroyed its window)
// is shown in a box, "程序出现意外错误，即将退出" with what it was, under the caption
// "错误"; the result is then base::kUnexpectedErrorExitCode.
int RunProgramEntry(const std::function<void()>& work);

}  // namespace app
