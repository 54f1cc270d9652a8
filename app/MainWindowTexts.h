// The texts the main window and its run worker show, in one place.
#pragma once

namespace app::texts {

inline constexpr wchar_t kWindowTitle[] = L"Tessavond";

inline constexpr wchar_t kCaptionWarning[] = L"警告";
inline constexpr wchar_t kCaptionError[] = L"错误";
inline constexpr wchar_t kCaptionNone[] = L"";

inline constexpr wchar_t kNoScriptSelected[] = L"没有选择任何脚本";

inline constexpr wchar_t kThreadCreateFailed[] = L"Thread Creat Failed";
inline constexpr wchar_t kRunPending[] = L"有脚本正在运行";
inline constexpr wchar_t kRunEnded[] = L"脚本执行结束";

inline constexpr wchar_t kStartHotKeyLabel[] = L"启动: ";
inline constexpr wchar_t kStopHotKeyLabel[] = L"停止: ";
inline constexpr wchar_t kNoHotKey[] = L"无";

// Shown with what went wrong before the program ends on an error nothing else handled.
inline constexpr wchar_t kUnexpectedError[] = L"程序出现意外错误，即将退出";

}  // namespace app::texts
