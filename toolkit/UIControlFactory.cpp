// The element table: one row per layout element the toolkit builds itself. Each control
// class adds its row (and its header) here.
#include "toolkit/UIControlFactory.h"

#include <cwchar>

#include "toolkit/UIActiveX.h"
#include "toolkit/UIContainer.h"
#include "toolkit/UIControl.h"
#include "toolkit/UIButton.h"
#include "toolkit/UICombo.h"
#include "toolkit/UIComboBox.h"
#include "toolkit/UIDateTime.h"
#include "toolkit/UIEdit.h"
#include "toolkit/UIHotKeyEdit.h"
#include "toolkit/UILabel.h"
#include "toolkit/UILayouts.h"
#include "toolkit/UIList.h"
#include "toolkit/UIListElement.h"
#include "toolkit/UIListHeader.h"
#include "toolkit/UIScrollBar.h"
#include "toolkit/UISlider.h"
#include "toolkit/UIOption.h"
#include "toolkit/UIProgress.h"
#include "toolkit/UIRichEdit.h"
#include "toolkit/UIText.h"
#include "toolkit/UITreeNode.h"
#include "toolkit/UITreeView.h"
#include "toolkit/UIWebBrowser.h"

namespace DuiLib {
namespace {

// One function per class, so the table can hold plain function pointers. Each call returns a new
// control that the caller owns.
template <class T>
CControlUI* Make() {
    return new T;
}

struct ElementRow {
    const wchar_t* element;
    CControlUI* (*create)();
};

// The order of rows is the order in which ControlElementNames lists the elements. A name matches
// only if it is spelled exactly and with the same case, and the first matching row wins.
constexpr ElementRow kElements[] = {
    {L"Control", Make<CControlUI>},
    {L"Container", Make<CContainerUI>},
    {L"VerticalLayout", Make<CVerticalLayoutUI>},
    {L"HorizontalLayout", Make<CHorizontalLayoutUI>},
    {L"TileLayout", Make<CTileLayoutUI>},
    {L"TabLayout", Make<CTabLayoutUI>},
    {L"ChildLayout", Make<CChildLayoutUI>},
    {L"ScrollBar", Make<CScrollBarUI>},
    {L"Label", Make<CLabelUI>},
    {L"Text", Make<CTextUI>},
    {L"Button", Make<CButtonUI>},
    {L"Option", Make<COptionUI>},
    {L"CheckBox", Make<CCheckBoxUI>},
    {L"Progress", Make<CProgressUI>},
    {L"Slider", Make<CSliderUI>},
    {L"Edit", Make<CEditUI>},
    {L"DateTime", Make<CDateTimeUI>},
    {L"List", Make<CListUI>},
    {L"ListHeader", Make<CListHeaderUI>},
    {L"ListHeaderItem", Make<CListHeaderItemUI>},
    {L"ListLabelElement", Make<CListLabelElementUI>},
    {L"ListTextElement", Make<CListTextElementUI>},
    {L"ListContainerElement", Make<CListContainerElementUI>},
    {L"HotKeyEdit", Make<CHotKeyEditUI>},
    {L"TreeView", Make<CTreeViewUI>},
    {L"TreeNode", Make<CTreeNodeUI>},
    {L"Combo", Make<CComboUI>},
    {L"ComboBox", Make<CComboBoxUI>},
    {L"RichEdit", Make<CRichEditUI>},
    {L"ActiveX", Make<CActiveXUI>},
    {L"WebBrowser", Make<CWebBrowserUI>},
};

}  // namespace

// A null, unknown or differently cased name, for example "button", returns null and creates
// nothing.
CControlUI* CreateControlForElement(LPCTSTR elementName) {
    if (elementName == nullptr) return nullptr;
    for (const ElementRow& row : kElements) {
        if (std::wcscmp(row.element, elementName) == 0) return row.create();
    }
    return nullptr;
}

// Builds a fresh copy of every element name on each call, in the order of the table.
std::vector<std::wstring> ControlElementNames() {
    std::vector<std::wstring> names;
    for (const ElementRow& row : kElements) names.push_back(row.element);
    return names;
}

}  // namespace DuiLib
