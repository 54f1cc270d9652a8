// CChildLayoutUI: a layout element whose children come from a layout file of its own.
// It builds through the builder, so it lives beside it rather than with the layouts.
// UI thread of the owning window only.
#pragma once
#include <vector>

#include "toolkit/layouts/UIContainer.h"

namespace DuiLib {

// A container whose only child is built from the layout file "xmlfile" when it is
// initialised, through its window's paint manager.
class CChildLayoutUI : public CContainerUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void DoInit() override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    CDuiString GetChildLayoutXML() const;
    void SetChildLayoutXML(LPCTSTR pstrXml);

private:
    CDuiString m_pstrXMLFile;
};

}  // namespace DuiLib
