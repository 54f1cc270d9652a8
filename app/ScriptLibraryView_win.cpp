// CDuiFrameWnd: the folder list and the script list.
#include <windows.h>

#include <cwchar>
#include <functional>
#include <initializer_list>
#include <utility>

#include "app/DuiFrameWnd.h"
#include "app/MainWindowTexts.h"
#include "app/ScriptRow.h"
#include "base/PathParts.h"
#include "base/ScopedHandle_win.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/controls/UIButton.h"
#include "toolkit/controls/UIListElement.h"
#include "toolkit/controls/UIOption.h"
#include "toolkit/layouts/UILayouts.h"

namespace {

using Attributes = std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>;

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

bool IsDotEntry(const wchar_t* name) { return std::wcscmp(name, L".") == 0 || std::wcscmp(name, L"..") == 0; }

// Calls `visit` for every entry of `folder` but "." and "..", in file-system order.
void ForEachEntry(const std::wstring& folder, const std::function<void(const WIN32_FIND_DATAW&)>& visit) {
    WIN32_FIND_DATAW entry{};
    const base::ScopedFindHandle find(::FindFirstFileW((folder + L"\\*.*").c_str(), &entry));
    if (!find.IsValid()) return;
    do {
        if (!IsDotEntry(entry.cFileName)) visit(entry);
    } while (::FindNextFileW(find.Get(), &entry));
}

bool IsDirectory(const WIN32_FIND_DATAW& entry) { return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

bool IsListedScript(const WIN32_FIND_DATAW& entry) {
    return !IsDirectory(entry) && entry.cFileName[0] != L'_' &&
           (base::IsExtensionInList(entry.cFileName, L".js;") || base::IsExtensionInList(entry.cFileName, L".coffee;"));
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
    ForEachEntry(m_options.scriptsRoot, [&](const WIN32_FIND_DATAW& entry) {
        if (!IsDirectory(entry) || entry.cFileName[0] == L'_') return;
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
    DuiLib::CListUI* list = ScriptList();
    if (list == nullptr) return;
    list->RemoveAll();
    ForEachEntry(shown, [&](const WIN32_FIND_DATAW& entry) {
        if (!IsListedScript(entry)) return;
        if (DuiLib::CListContainerElementUI* row = BuildScriptRow(shown, entry)) list->Add(row);
    });
}

// One row from "ScriptListItem.xml" of the skin; null when the layout gives none.
DuiLib::CListContainerElementUI* CDuiFrameWnd::BuildScriptRow(const std::wstring& folder,
                                                              const WIN32_FIND_DATAW& file) {
    DuiLib::CDialogBuilder builder(GetSkinFolder(), GetResourceType(), GetZIPFileName());
    DuiLib::CControlUI* built = builder.Create(L"ScriptListItem.xml", nullptr, this, nullptr);
    auto* row = built != nullptr
                    ? static_cast<DuiLib::CListContainerElementUI*>(built->GetInterface(L"ListContainerElement"))
                    : nullptr;
    if (row == nullptr) {
        delete built;
        return nullptr;
    }
    row->SetUserData((folder + L"\\" + file.cFileName).c_str());
    row->SetTag(++m_lastRowId);
    if (DuiLib::CControlUI* name = app::FindChild(row, L"lblSLIScriptName")) name->SetText(file.cFileName);
    ShowItemHotKeys(row);
    if (DuiLib::CControlUI* time = app::FindChild(row, L"lblSLIScriptModifyTime")) {
        time->SetText(ModifyTimeText(file.ftLastWriteTime).c_str());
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
    if (row == nullptr) return;
    const std::wstring path = row->GetUserData();
    if (DuiLib::CControlUI* start = app::FindChild(row, L"lblSLIStartHotKey")) {
        start->SetText(HotKeyLabel(app::texts::kStartHotKeyLabel, app::ReadScriptHotKeyText(path, L"Start")).c_str());
    }
    if (DuiLib::CControlUI* stop = app::FindChild(row, L"lblSLIStopHotKey")) {
        stop->SetText(HotKeyLabel(app::texts::kStopHotKeyLabel, app::ReadScriptHotKeyText(path, L"Stop")).c_str());
    }
}

void CDuiFrameWnd::OnRefreshFileList(DuiLib::TNotifyUI& msg) {
    DuiLib::CControlUI* dirRow = msg.pSender->GetParent();
    if (DuiLib::CControlUI* option = app::FindChild(dirRow, L"optDirName")) option->SetAttribute(L"selected", L"true");
    LoadScriptList(m_currentFolder.c_str());
}

void CDuiFrameWnd::OnRefreshDirList(DuiLib::TNotifyUI&) { LoadDirList(); }

void CDuiFrameWnd::OnFolderSelected(DuiLib::TNotifyUI& msg) { LoadScriptList(msg.pSender->GetUserData().c_str()); }

void CDuiFrameWnd::OnLeftMenuSelected(DuiLib::TNotifyUI& msg) {
    DuiLib::CControlUI* control = m_PaintManager.FindControl(L"switch");
    auto* pages = control != nullptr ? static_cast<DuiLib::CTabLayoutUI*>(control->GetInterface(L"TabLayout")) : nullptr;
    if (pages == nullptr) return;
    const DuiLib::CDuiString name = msg.pSender->GetName();
    if (name == L"myscriptoption") pages->SelectItem(0);
    if (name == L"quickguidoption") pages->SelectItem(1);
}
