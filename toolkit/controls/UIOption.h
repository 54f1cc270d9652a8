// COptionUI: a button that is selected or not; options of one group in a window are
// selected one at a time. CCheckBoxUI: an option read and set as a check mark.
// UI thread of the owning window only.
#pragma once
#include <cstdint>

#include "toolkit/controls/UIButton.h"

namespace DuiLib {

class COptionUI : public CButtonUI {
public:
    COptionUI();
    ~COptionUI() override;

    LPCTSTR GetClass() const override;               // "OptionUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "Option", then the button's names

    // The group joins the window's option group while the option has a paint manager.
    void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true) override;
    CDuiString GetGroup() const;
    void SetGroup(LPCTSTR pStrGroupName);

    bool IsSelected() const;
    // Selecting a grouped option deselects the others of its group. "selectchanged" goes out
    // (with a paint manager) for a grouped option when it becomes selected, for an
    // ungrouped one on every change.
    virtual void Selected(bool bSelected);
    bool Activate() override;  // "click", then select (grouped) or toggle (ungrouped)

    CDuiString GetSelectedImage() const;
    void SetSelectedImage(LPCTSTR pStrImage);
    CDuiString GetSelectedHotImage() const;
    void SetSelectedHotImage(LPCTSTR pStrImage);
    uint32_t GetSelectedBkColor() const;
    void SetSelectedBkColor(uint32_t dwColor);
    uint32_t GetSelectedTextColor() const;
    void SetSelectedTextColor(uint32_t dwColor);

    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    void PaintStatusImage(HDC hDC) override;

protected:
    uint32_t CurrentTextColor() const override;

    bool m_bSelected = false;
    CDuiString m_sGroupName;
    CDuiString m_sSelectedImage;
    CDuiString m_sSelectedHotImage;
    uint32_t m_dwSelectedBkColor = 0;
    uint32_t m_dwSelectedTextColor = 0;

private:
    // Keeps the group registration equal to (paint manager, group name): no manager ever
    // holds a pointer to an option that left it or was destroyed.
    void SyncGroupRegistration();
    void DeselectGroupMembers();
    bool PaintSelectedImage(HDC hDC);

    CPaintManagerUI* m_pGroupManager = nullptr;  // not owned: where m_sRegisteredGroup is held
    CDuiString m_sRegisteredGroup;
};

class CCheckBoxUI : public COptionUI {
public:
    LPCTSTR GetClass() const override;               // "CheckBoxUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "CheckBox", then the option's names
    void SetCheck(bool bCheck);
    bool GetCheck() const;
};

}  // namespace DuiLib
