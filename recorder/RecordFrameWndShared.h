// What the two source files of CRecordFrameWnd share: its texts, the record button's two
// looks, and the process-wide message numbers and hotkey ids. UI thread only.
#pragma once
#include <windows.h>

namespace record_frame {

inline constexpr wchar_t kWarningCaption[] = L"警告";
inline constexpr wchar_t kHookFailedText[] = L"无法安装录制钩子，不能开始录制";
inline constexpr wchar_t kPromptPrefix[] = L"按住【";
inline constexpr wchar_t kPromptSuffix[] = L"】开始录制";
inline constexpr wchar_t kCountPrefix[] = L"已录制";
inline constexpr wchar_t kCountSuffix[] = L"个动作";
inline constexpr wchar_t kPauseText[] = L"暂停";
inline constexpr wchar_t kContinueText[] = L"继续";

struct ButtonLook {
    const wchar_t* normalImage;
    const wchar_t* hotImage;
    const wchar_t* pushedImage;
};

// While recording the button offers to pause; while paused, to continue.
inline constexpr ButtonLook kPauseLook{L"file='btnpausenormal.png' dest='14,12,30,28'",
                                       L"file='btnpausehot.png' dest='14,12,30,28'",
                                       L"file='btnpausenormal.png' dest='14,12,30,28'"};
inline constexpr ButtonLook kRecordLook{L"file='btnrecordnormal.png' dest='14,12,30,28'",
                                        L"file='btnrecordhot.png' dest='14,12,30,28'",
                                        L"file='btnrecordnormal.png' dest='14,12,30,28'"};

// The hook library's registered messages and the ids of the two hotkeys, made once.
UINT HookMouseMessage();
UINT HookKeyboardMessage();
ATOM RecordHotKeyAtom();
ATOM PauseHotKeyAtom();

}  // namespace record_frame
