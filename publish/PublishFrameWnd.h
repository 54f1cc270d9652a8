// CPublishFrameWnd ("发布"): the publish options of one script, kept in section
// "Publish" of the script's ini file, the icon chooser and the button that publishes the
// script (publish/ScriptPublisher.h). Opened modal by the main window, which owns it
// and deletes it after the modal loop. UI thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "publish/PublishSettings.h"
#include "ui/XMLWnd.h"

class CPublishFrameWnd : public CXMLWnd {
public:
    static constexpr wchar_t kCaption[] = L"发布";

    // What the window reaches outside itself; tests replace the parts that would show
    // a dialog or start Explorer, and the folder that would be the build's.
    struct Environment {
        std::wstring programFolder;  // ending with '\'; the executable's folder by default
        std::function<std::optional<std::wstring>()> chooseIcon;  // the open-file dialog
        std::function<void(const std::wstring& parameters)> showInExplorer;  // starts Explorer
    };
    static Environment DefaultEnvironment();

    explicit CPublishFrameWnd(std::wstring scriptPath, Environment environment = DefaultEnvironment());
    ~CPublishFrameWnd() override;

    // Shows the options the script's ini file holds (no version labels).
    void InitWindow() override;
    // "btnSelectFile" puts the chosen icon path into "edtIconFilePath" (cancelling clears
    // it); "btnPublish" publishes: "ICON图标文件不存在" for an icon path naming no file
    // (the click then goes no further), "发布失败" owned by this window when publishing
    // failed, "该脚本正在发布，请稍后再试" likewise when another publish of the script
    // (another workbench's) is under way, Explorer on the output folder when it
    // succeeded. The window stays open.
    void OnClick(DuiLib::TNotifyUI& msg) override;

    DUI_DECLARE_MESSAGE_MAP()

public:
    // The options as the controls show them; the profile with "\r" line ends.
    publish::PublishOptions ShownOptions();

private:
    void ShowOptions(const publish::PublishOptions& options);
    void ChooseIcon();
    // False when the click must go no further.
    bool Publish();

    const std::wstring m_strScriptPath;
    const Environment m_environment;
};

// Explorer's parameters that open the folder holding `path` with `path` selected.
std::wstring MakeSelectArgument(const std::wstring& path);
