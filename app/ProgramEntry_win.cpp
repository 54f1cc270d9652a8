// The program entry's guard: an unexpected error is told to the user, and the exit code
// says that the program failed.
#include "app/ProgramEntry.h"

#include <string>

#include "app/MainWindowTexts.h"
#include "base/MessageBox.h"
#include "base/UnexpectedError.h"

namespace app {

int RunProgramEntry(const std::function<void()>& work) {
    return base::RunReportingExceptions(
        [&work] {
            work();
            return 0;
        },
        [](const std::wstring& description) {
            const std::wstring text = std::wstring(texts::kUnexpectedError) + L"\r\n\r\n" + description;
            base::ShowMessageBox(text.c_str(), texts::kCaptionError, base::kMessageBoxOk);
        });
}

}  // namespace app
