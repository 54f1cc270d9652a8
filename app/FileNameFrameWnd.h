// CFileNameFrameWnd: asks the name of a new script (typed without extension) for the
// editor, checks it and leaves the full path of the new ".js" file. Opened modal by the
// editor, which owns it and deletes it after the modal loop. UI thread only.
#pragma once
#include <string>

#include "ui/XMLWnd.h"

class CFileNameFrameWnd : public CXMLWnd {
public:
    static constexpr wchar_t kCaption[] = L"设置文件名";
    // Result codes.
    static constexpr int kNothingChosen = 0;  // still open, or closed by "closebtn"
    static constexpr int kConfirmed = 1;      // GetResultPath holds the new script's path
    static constexpr int kCancelled = 2;

    // `folder`: where the new script goes, ending with '\'.
    explicit CFileNameFrameWnd(const std::wstring& folder);
    ~CFileNameFrameWnd() override;

    void InitWindow() override;  // nothing: no version labels
    // "btnConfirm" checks the name (NameRefusal) and closes with the path, or shows
    // the refusal in a box it owns (no second 确定 underneath) and stays open;
    // "btnCancel" closes with kCancelled.
    void OnClick(DuiLib::TNotifyUI& msg) override;

    DUI_DECLARE_MESSAGE_MAP()

public:
    int GetResultCode() const { return m_nResultCode; }
    const std::wstring& GetResultPath() const { return m_strResultPath; }

    // The refusal of `name` for a new script in `folder`, or nullptr when it passes.
    // In this order: empty "文件名不能为空"; holds '.' "文件名不能包含.号";
    // "newemptyscript" (exact) "newemptyscript为保留名称不能使用"; no valid file name
    // "文件名包含非法字符"; folder + name + ".js" exists "已存在同名文件".
    static const wchar_t* NameRefusal(const std::wstring& folder, const std::wstring& name);

private:
    void Confirm();

    const std::wstring m_strFolder;
    std::wstring m_strResultPath;
    int m_nResultCode = kNothingChosen;
};
