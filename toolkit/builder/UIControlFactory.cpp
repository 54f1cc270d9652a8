// The element table: one row per layout element the toolkit builds itself. Each control
// class adds its row (and its header) here.
#include "toolkit/builder/UIControlFactory.h"

#include <cwchar>

#include "toolkit/builder/UIChildLayout.h"
#include "toolkit/controls/UIActiveX.h"
#include "toolkit/controls/UIButton.h"
#include "toolkit/controls/UICombo.h"
#include "toolkit/controls/UIComboBox.h"
#include "toolkit/controls/UIDateTime.h"
#include "toolkit/controls/UIEdit.h"
#include "toolkit/controls/UIHotKeyEdit.h"
#include "toolkit/controls/UILabel.h"
#include "toolkit/controls/UIList.h"
#include "toolkit/controls/UIListElement.h"
#include "toolkit/controls/UIListHeader.h"
#include "toolkit/controls/UIOption.h"
#include "toolkit/controls/UIProgress.h"
#include "toolkit/controls/UIRichEdit.h"
#include "toolkit/controls/UISlider.h"
#include "toolkit/controls/UIText.h"
#include "toolkit/controls/UITreeNode.h"
#include "toolkit/controls/UITreeView.h"
#include "toolkit/controls/UIWebBrowser.h"
#include "toolkit/core/UIControl.h"
#include "toolkit/layouts/UIContainer.h"
#include "toolkit/layouts/UILayouts.h"
#include "toolkit/layouts/UIScrollBar.h"

namespace DuiLib {
namespace {

// One creation function per class lets every row hold a plain function pointer. The caller owns
// the control it returns.
template <class T>
CControlUI* Make() {
    return new T;
}

// A row pairs an element name, compared with letter case, with the function that makes its
// control.
struct ElementRow {
    const wchar_t* element;
    CControlUI* (*create)();
};

// Searched from the front, so if two rows shared a name the earlier one would win.
// ControlElementNames lists the names in this same order. A new control class needs a row here and
// its header among the includes above.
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

CControlUI* CreateControlForElement(LPCTSTR elementName) {
    // A null name matches no row and returns null before wcscmp is reached.
    if (elementName == nullptr) return nullptr;
    for (const ElementRow& row : kElements) {
        // The match is exact: "Button" finds its row, while "button" finds none and falls through
        // to null.
        if (std::wcscmp(row.element, elementName) == 0) return row.create();
    }
    // An unknown name allocates nothing; the builder then turns to its callback.
    return nullptr;
}

std::vector<std::wstring> ControlElementNames() {
    std::vector<std::wstring> names;
    // Each name is copied into its own std::wstring, one per row.
    for (const ElementRow& row : kElements) names.push_back(row.element);
    return names;
}

}  // namespace DuiLib
