// CDialogBuilder: turns a layout document into controls. It reads the document (a module
// resource, a layout text, or a name read from a resource location), lets the paint
// manager take the "Image", "Font" and "Default" elements and the "Window" root's
// attributes, and builds the control tree: element names through the control factory,
// then the callback; "Include" inserts other layouts; "TreeNode" builds trees.
//
// A build is limited in nesting, in the controls it creates and in the layouts it reads
// (LayoutBuildScope.h); passing a limit fails it as a whole with the limit's reason.
//
// Threads: a builder is used on the thread of the window it builds for.
#pragma once
#include <windows.h>

#include "toolkit/UIString.h"
#include "toolkit/builder/LayoutBuildScope.h"
#include "toolkit/builder/Markup.h"
#include "toolkit/core/UIControl.h"
#include "toolkit/core/UIEvents.h"

namespace DuiLib {

class CPaintManagerUI;
struct ResourceLocation;

// A layout named by a resource number (below 0x10000) or by a text.
class STRINGorID {
public:
    STRINGorID(LPCTSTR lpString) : m_lpstr(lpString) {}  // NOLINT: implicit on purpose
    STRINGorID(UINT nID) : m_lpstr(MAKEINTRESOURCEW(nID)) {}  // NOLINT
    LPCTSTR m_lpstr;
};

class CDialogBuilder {
public:
    // Reads names from the location of the manager it builds for (the process-wide one
    // without a manager).
    CDialogBuilder() = default;
    // Reads names from folder + "\" + name, or from the archive folder + "\" + archiveName
    // when that is not empty. The resource type is kept but decides nothing.
    CDialogBuilder(const CDuiString& folder, int resourceType, const CDuiString& archiveName);
    CDialogBuilder(const CDialogBuilder&) = delete;
    CDialogBuilder& operator=(const CDialogBuilder&) = delete;

    // Loads the layout and builds it: `xml` is a resource number of type `type` in the
    // toolkit's resource module, a layout text beginning with "<", or a layout name. The
    // first control built at the top level is returned (the caller owns it unless it
    // joined `pParent`); further top-level controls join `pParent` and are deleted when
    // there is none. Null when nothing could be loaded or built; the reason is then in
    // GetLastErrorMessage (empty when the document simply held no control).
    CControlUI* Create(STRINGorID xml, LPCTSTR type = nullptr, IDialogBuilderCallback* pCallback = nullptr,
                       CPaintManagerUI* pManager = nullptr, CControlUI* pParent = nullptr);

    CMarkup* GetMarkup() { return &markup_; }
    const CDuiString& GetLastErrorMessage() const { return markup_.GetLastErrorMessage(); }
    const CDuiString& GetLastErrorLocation() const { return markup_.GetLastErrorLocation(); }

private:
    bool Load(STRINGorID xml, LPCTSTR type, CPaintManagerUI* manager);
    bool LoadResource(unsigned id, LPCTSTR type);
    CControlUI* Build(CPaintManagerUI* manager, CControlUI* parent);
    CControlUI* Failed(STRINGorID xml);

    CDuiString folder_;
    int resourceType_ = 0;
    CDuiString archiveName_;
    CMarkup markup_;
    IDialogBuilderCallback* callback_ = nullptr;  // not owned
    CDuiString resourceTypeText_;                 // set when the document is a module resource
};

}  // namespace DuiLib
