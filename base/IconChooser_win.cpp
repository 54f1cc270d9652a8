// The icon-file open dialog.
#include "base/IconChooser.h"

#include <windows.h>
#include <commdlg.h>

namespace base {

std::optional<std::wstring> ChooseIconFile() {
    static constexpr wchar_t kFilter[] = L"图标文件(*.ico)\0*.ico\0";  // the literal adds the final zero
    // The buffer starts empty, so the dialog opens with no file name filled in; it holds at most
    // MAX_PATH - 1 characters plus the terminator.
    wchar_t fileName[MAX_PATH] = {};
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.lpstrFilter = kFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = fileName;
    dialog.nMaxFile = MAX_PATH;
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    // A zero result also covers failures other than a cancel, and those give nothing as well.
    if (!GetOpenFileNameW(&dialog)) return std::nullopt;
    return std::wstring(fileName);
}

}  // namespace base
