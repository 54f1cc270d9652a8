// CDuiFrameWnd: the folder list and the script list.
#include <windows.h>

#include <cwchar>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/DuiFrameWnd.h"
#include "app/MainWindowTexts.h"
#include "app/ScriptFolder.h"
#include "app/ScriptRow.h"
#include "base/Utf.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/controls/UIButton.h"
#include "toolkit/controls/UIListElement.h"
#include "toolkit/controls/UIOption.h"
#include "toolkit/layouts/UILayouts.h"
#include "toolkit/resources/LayoutSource.h"

namespace {

using Attributes = std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>;

constexpr wchar_t kByteOrderMark = 0xFEFF;

void ApplyAttributes(DuiLib::CControlUI& control, Attributes attributes) {
    for (const auto& [name, value] : attributes) control.SetAttribute(name, value);
}

// A button of a folder row, placed over the row by its "pos".
void AddFloatingButton(DuiLib::CContainerUI& row, Attributes attributes) {
    auto* button = new DuiLib::CButtonUI;
    ApplyAttributes(*button, attributes);
    button->SetAttribute(L"float", L"true");
    row.Add(button);
}

// The text of the skin's script row layout, read once per listing: every row is built
// from it without going back to the skin archive. Empty when the skin lacks it.
std::wstring ScriptRowLayoutText(const DuiLib::ResourceLocation& skin) {
    const DuiLib::LoadedBytes layout = DuiLib::LoadLocatedBytes(skin, L"ScriptListItem.xml");
    if (!layout.Ok()) return {};
    std::wstring text = base::Utf8ToWString(layout.bytes);
    if (!text.empty() && text.front() == kByteOrderMark) text.erase(0, 1);
    return text;
}

// The last change in local time as "year-month-day hour:minute", without zero padding.
std::wstring ModifyTimeText(const FILETIME& lastWrite) {
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    if (!::FileTimeToSystemTime(&lastWrite, &utc) || !::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
        return std::wstring();
    }
    wchar_t text[64] = {};
    std::swprintf(text, 64, L"%d-%d-%d %d:%d", local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute);
    return text;
}

// A shown list has the window repaint its area for each row it takes (a call to the
// window system per row, a thousand for a large folder); a hidden one waits for the
// single repaint of being shown again.
class HiddenWhileFilled {
public:
    explicit HiddenWhileFilled(DuiLib::CControlUI& list) : list_(list) { list_.SetVisible(false); }
    ~HiddenWhileFilled() { list_.SetVisible(true); }
    HiddenWhileFilled(const HiddenWhileFilled&) = delete;
    HiddenWhileFilled& operator=(const HiddenWhileFilled&) = delete;

private:
    DuiLib::CControlUI& list_;
};

std::wstring HotKeyLabel(const wchar_t* prefix, const std::wstring& hotKey) {
    return prefix + (hotKey.empty() ? std::wstring(app::texts::kNoHotKey) : hotKey);
}

}  // namespace

DuiLib::CListUI* CDuiFrameWnd::ScriptList() const {
    DuiLib::CControlUI* list = m_PaintManager.FindControl(L"lstScripts");
    return list != nullptr ? static_cast<DuiLib::CListUI*>(list->GetInterface(L"List")) : nullptr;
}

DuiLib::CContainerUI* CDuiFrameWnd::DirList() const {
    DuiLib::CControlUI* list = m_PaintManager.FindControl(L"vlDirList");
    return list != nullptr ? static_cast<DuiLib::CContainerUI*>(list->GetInterface(L"Container")) : nullptr;
}

void CDuiFrameWnd::LoadDirList() {
    DuiLib::CContainerUI* dirList = DirList();
    if (dirList == nullptr) return;
    dirList->RemoveAll();
    DuiLib::CControlUI* rootRow = CreateDirItem(app::kUncategorisedFolderName, m_options.scriptsRoot);
    dirList->Add(rootRow);
    // Selecting sends "selectchanged" at once: the root's scripts are listed.
    if (DuiLib::CControlUI* option = app::FindChild(rootRow, L"optDirName")) option->SetAttribute(L"selected", L"true");
    app::ForEachFolderEntry(m_options.scriptsRoot, [&](const WIN32_FIND_DATAW& entry) {
        if (!app::IsDirectoryEntry(entry) || entry.cFileName[0] == L'_') return;
        dirList->Add(CreateDirItem(entry.cFileName, m_options.scriptsRoot + L"\\" + entry.cFileName));
    });
}

DuiLib::CControlUI* CDuiFrameWnd::CreateDirItem(const wchar_t* name, const std::wstring& folder) {
    auto* row = new DuiLib::CHorizontalLayoutUI;
    row->SetAttribute(L"height", L"28");
    auto* option = new DuiLib::COptionUI;
    ApplyAttributes(*option, {{L"foreimage", L"file='oifolder.png' dest='4,3,20,19'"},
                              {L"name", L"optDirName"},
                              {L"selectedtextcolor", L"#ffffffff"},
                              {L"hotbkcolor", L"#fffff7ea"},
                              {L"textpadding", L"28,6"},
                              {L"selectedbkcolor", L"#ff62819b"},
                              {L"align", L"left"},
                              {L"text", name},
                              {L"group", L"dirlist"},
                              {L"dbclicknotify", L"true"}});  // the name editor opens on a double click
    option->SetUserData(folder.c_str());
    row->Add(option);
    AddFloatingButton(*row, {{L"name", L"btnRefreshFileList"},
                             {L"pos", L"152,0,180,28"},
                             {L"normalimage", L"file='btnrefreshnormal1.png' dest='6,6,22,22'"},
                             {L"hotimage", L"file='btnrefreshnormal.png' dest='6,6,22,22'"},
                             {L"pushedimage", L"file='btnrefreshnormal1.png' dest='6,6,22,22'"}});
    if (std::wcscmp(name, app::kUncategorisedFolderName) == 0) return row;
    AddFloatingButton(*row, {{L"name", L"btnDelDir"},
                             {L"pos", L"130,0,158,28"},
                             {L"normalimage", L"file='btnredelnormal.png' dest='6,6,22,22'"},
                             {L"hotimage", L"file='btndelnormal.png' dest='6,6,22,22'"},
                             {L"pushedimage", L"file='btnredelnormal.png' dest='6,6,22,22'"}});
    return row;
}

void CDuiFrameWnd::LoadScriptList(const wchar_t* folder) {
    const std::wstring shown = folder != nullptr ? std::wstring(folder) : m_options.scriptsRoot;
    m_currentFolder = shown;
    m_folderReads.Cancel();
    FillScriptList(shown, m_readScriptFolder(shown));
}

// The list stays empty until the rows come: no row of the folder shown before remains to
// be clicked, and no handler can be holding a row when the new ones replace it.
void CDuiFrameWnd::ListScriptsInBackground(const std::wstring& folder) {
    m_currentFolder = folder;
    if (DuiLib::CListUI* list = ScriptList()) list->RemoveAll();
    m_folderReads.Start(folder,
                        [this, folder](std::vector<app::ListedScript> scripts) { FillScriptList(folder, scripts); });
}

void CDuiFrameWnd::FillScriptList(const std::wstring& folder, const std::vector<app::ListedScript>& scripts) {
    DuiLib::CListUI* list = ScriptList();
    if (list == nullptr) return;
    list->RemoveAll();
    if (scripts.empty()) return;
    const std::wstring layout = ScriptRowLayoutText(m_PaintManager.GetResourceLocation());
    if (layout.empty()) return;
    const HiddenWhileFilled hidden(*list);
    for (const app::ListedScript& script : scripts) {
        if (DuiLib::CListContainerElementUI* row = BuildScriptRow(layout, folder, script)) list->Add(row);
    }
}

// One row from the row layout's text; null when the layout gives none. Built without
// this window's defaults (see the layout).
DuiLib::CListContainerElementUI* CDuiFrameWnd::BuildScriptRow(const std::wstring& layout, const std::wstring& folder,
                                                              const app::ListedScript& script) {
    DuiLib::CDialogBuilder builder;
    DuiLib::CControlUI* built = builder.Create(layout.c_str(), nullptr, this, nullptr);
    auto* row = built != nullptr
                    ? static_cast<DuiLib::CListContainerElementUI*>(built->GetInterface(L"ListContainerElement"))
                    : nullptr;
    if (row == nullptr) {
        delete built;
        return nullptr;
    }
    row->SetUserData((folder + L"\\" + script.fileName).c_str());
    row->SetTag(++m_lastRowId);
    if (DuiLib::CControlUI* name = app::FindChild(row, L"lblSLIScriptName")) name->SetText(script.fileName.c_str());
    ShowHotKeyTexts(row, script.hotKeys);
    if (DuiLib::CControlUI* time = app::FindChild(row, L"lblSLIScriptModifyTime")) {
        time->SetText(ModifyTimeText(script.lastWrite).c_str());
    }
    if (DuiLib::CListUI* list = ScriptList()) row->SetHeader(list->GetHeader());
    return row;
}

DuiLib::CListContainerElementUI* CDuiFrameWnd::FindScriptRow(
    const std::function<bool(const DuiLib::CControlUI& row)>& matches) const {
    DuiLib::CListUI* list = ScriptList();
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i) {
        DuiLib::CControlUI* row = list->GetItemAt(i);
        if (matches(*row)) {
            return static_cast<DuiLib::CListContainerElementUI*>(row->GetInterface(L"ListContainerElement"));
        }
    }
    return nullptr;
}

DuiLib::CListContainerElementUI* CDuiFrameWnd::FindSelectedItem() const {
    return FindScriptRow([this](const DuiLib::CControlUI& row) { return row.GetUserData() == m_selectedScript; });
}

// A row is recognised by its serial, never by its address: a rebuilt list may put a new
// row where a deleted one was.
DuiLib::CListContainerElementUI* CDuiFrameWnd::FindRowById(std::uintptr_t rowId) const {
    return FindScriptRow([rowId](const DuiLib::CControlUI& row) { return row.GetTag() == rowId; });
}

void CDuiFrameWnd::ShowItemHotKeys(DuiLib::CControlUI* row) {
    if (row != nullptr) ShowHotKeyTexts(row, app::ReadScriptHotKeyTexts(row->GetUserData()));
}

void CDuiFrameWnd::ShowHotKeyTexts(DuiLib::CControlUI* row, const app::ScriptHotKeyTexts& texts) {
    if (DuiLib::CControlUI* start = app::FindChild(row, L"lblSLIStartHotKey")) {
        start->SetText(HotKeyLabel(app::texts::kStartHotKeyLabel, texts.start).c_str());
    }
    if (DuiLib::CControlUI* stop = app::FindChild(row, L"lblSLIStopHotKey")) {
        stop->SetText(HotKeyLabel(app::texts::kStopHotKeyLabel, texts.stop).c_str());
    }
}

void CDuiFrameWnd::OnRefreshFileList(DuiLib::TNotifyUI& msg) {
    DuiLib::CControlUI* dirRow = msg.pSender->GetParent();
    if (DuiLib::CControlUI* option = app::FindChild(dirRow, L"optDirName")) option->SetAttribute(L"selected", L"true");
    ListScriptsInBackground(m_currentFolder);
}

void CDuiFrameWnd::OnRefreshDirList(DuiLib::TNotifyUI&) { LoadDirList(); }

void CDuiFrameWnd::OnFolderSelected(DuiLib::TNotifyUI& msg) { ListScriptsInBackground(msg.pSender->GetUserData()); }

void CDuiFrameWnd::OnLeftMenuSelected(DuiLib::TNotifyUI& msg) {
    DuiLib::CControlUI* control = m_PaintManager.FindControl(L"switch");
    auto* pages = control != nullptr ? static_cast<DuiLib::CTabLayoutUI*>(control->GetInterface(L"TabLayout")) : nullptr;
    if (pages == nullptr) return;
    const DuiLib::CDuiString name = msg.pSender->GetName();
    if (name == L"myscriptoption") pages->SelectItem(0);
    if (name == L"quickguidoption") pages->SelectItem(1);
}
