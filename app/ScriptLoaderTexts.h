// The texts a published executable shows when it starts and in its window, in one place;
// its title and captions are the main window's (MainWindowTexts.h).
#pragma once

namespace app::loader_texts {

inline constexpr wchar_t kThreadCreateFailed[] = L"Script Run Thread Creat Failed";
// Followed by a line end and the folder, when its name is known.
inline constexpr wchar_t kWorkingFolderFailed[] = L"无法创建脚本的工作文件夹";
inline constexpr wchar_t kPackageFailed[] = L"脚本包损坏，无法解压";
// Followed by a line end and what the layout reader found.
inline constexpr wchar_t kLayoutFailed[] = L"加载资源文件失败";

}  // namespace app::loader_texts
