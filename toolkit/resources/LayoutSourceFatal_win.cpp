// The end of the process when one of the system's own windows cannot load its layout.
#include <windows.h>

#include "base/MessageBox.h"
#include "toolkit/resources/LayoutSource.h"

namespace DuiLib {

void ExitOnWindowLayoutFailure() {
    base::ShowMessageBox(L"加载资源文件失败", L"Duilib", MB_ICONERROR);
    ExitProcess(1);
}

}  // namespace DuiLib
