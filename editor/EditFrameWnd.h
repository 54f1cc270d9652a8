// CEditFrameWnd: the window in which one script is edited. The script's text sits in a
// Scintilla window (CSciLexerUI "slEditer") with the typing aids of EditingAids; "btnSave"
// and Ctrl+S save it in the encoding it was read in; a left menu switches between the
// script page and the help page. A new script (see IsNewScriptPath) is named through the
// namer on its first save. Whatever way the window closes, a script modified since its
// last load or save (and a new one) gets the question whether to save it.
//
// Created with new, Create, CenterWindow, ShowModal and deleted by its creator (see
// OpenScriptEditor). UI thread only.
#pragma once
#include <windows.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "base/TextCodec.h"
#include "editor/EditingAids.h"
#include "editor/SciSender.h"
#include "ui/XMLWnd.h"

class CEditFrameWnd : public CXMLWnd {
public:
    static constexpr wchar_t kCaption[] = L"编辑脚本";
    static constexpr wchar_t kSaveFailedText[] = L"保存失败";
    static constexpr wchar_t kErrorCaption[] = L"错误";
    static constexpr wchar_t kUnsavedQuestion[] = L"当前有未保存的脚本,是否保存";
    static constexpr wchar_t kWarningCaption[] = L"警告";

    // Asks the name of a new script that goes into `folder` (ending with a separator),
    // in a dialog owned by `parent`: the new script's full path, or nothing when the
    // dialog was cancelled.
    using ScriptNamer = std::function<std::optional<std::wstring>(HWND parent, const std::wstring& folder)>;

    // `initialText` (UTF-8, may be null) is shown for a new script; the caller keeps it
    // alive until the window has closed.
    CEditFrameWnd(const std::wstring& path, const char* initialText, ScriptNamer namer);
    ~CEditFrameWnd() override;

    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // Sets up the editing window and loads the script, creates the help browser, fills
    // the version labels.
    void InitWindow() override;
    void OnClick(DuiLib::TNotifyUI& msg) override;  // "btnSave"
    void Notify(DuiLib::TNotifyUI& msg) override;   // the left menu
    // The layout element "SciLexer" (any letter case).
    DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
    // Ctrl+S in the editing window saves; the key goes no further.
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

    // Writes the text to the script (asking a new script's name first). False, with a
    // message for a failure, when nothing was written: no editing window, the name was
    // not given, or the file could not be written.
    bool SaveScript();

    // The script's path with '/' separators; a new script's changes when it is named.
    const std::wstring& GetScriptPath() const { return m_strPath; }
    const editor::SciSender& GetEditing() const { return m_sci; }

    DUI_DECLARE_MESSAGE_MAP()

protected:
    // Every way of closing: the closing question, then the editing window is destroyed.
    LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

private:
    void LoadScript();
    void OnScintillaNotify(const NMHDR& header);
    void OnLeftMenu(DuiLib::CControlUI* option);
    bool NameNewScript();

    std::wstring m_strPath;
    const char* m_pInitialText;  // not owned
    ScriptNamer m_namer;
    // The encoding the script was read in, used again when it is written (ANSI for a
    // new or unreadable script); a byte-order mark is part of it, never of the text.
    base::TextFileEncoding m_encoding = base::TextFileEncoding::Ansi;
    editor::SciSender m_sci;  // no window until InitWindow found one
    editor::EditingAids m_aids{editor::SciSender()};
};

namespace editor {

// Opens the editor on `path` (or on a new script with `initialText`) as a modal window
// owned by `owner`, with the caption "编辑脚本", and returns when it has closed. While its
// modal loop runs the window is in `openWindows` (when given), so that the owner can close
// it together with its other children.
void OpenScriptEditor(HWND owner, const std::wstring& path, const char* initialText,
                      CEditFrameWnd::ScriptNamer namer, std::set<DuiLib::CWindowWnd*>* openWindows = nullptr);

}  // namespace editor
