// The element table: one row per layout element the toolkit builds itself. Each control
// class adds its row (and its header) here.
#include "toolkit/UIControlFactory.h"

#include <cwchar>

#include "toolkit/UIContainer.h"
#include "toolkit/UIControl.h"
#include "toolkit/UIButton.h"
#include "toolkit/UIEdit.h"
#include "toolkit/UILabel.h"
#include "toolkit/UILayouts.h"
#include "toolkit/UIScrollBar.h"
#include "toolkit/UIOption.h"
#include "toolkit/UIProgress.h"
#include "toolkit/UIText.h"

namespace DuiLib {
namespace {

template <class T>
CControlUI* Make() {
    return new T;
}

struct ElementRow {
    const wchar_t* element;
    CControlUI* (*create)();
};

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
    {L"Edit", Make<CEditUI>},
};

}  // namespace

CControlUI* CreateControlForElement(LPCTSTR elementName) {
    if (elementName == nullptr) return nullptr;
    for (const ElementRow& row : kElements) {
        if (std::wcscmp(row.element, elementName) == 0) return row.create();
    }
    return nullptr;
}

}  // namespace DuiLib
