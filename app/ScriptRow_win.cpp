// Navigation inside the main window's rows.
#include "app/ScriptRow.h"

#include "toolkit/layouts/UIContainer.h"

namespace app {

DuiLib::CControlUI* ScriptRowOf(DuiLib::CControlUI* cellControl) {
    // Each step up may be missing; a missing cell or row gives null.
    DuiLib::CControlUI* cell = cellControl != nullptr ? cellControl->GetParent() : nullptr;
    return cell != nullptr ? cell->GetParent() : nullptr;
}

DuiLib::CControlUI* FindChild(DuiLib::CControlUI* container, const wchar_t* name) {
    // A control that does not answer to the "Container" interface has no children to search, so
    // the result is null.
    auto* owner = container != nullptr ? static_cast<DuiLib::CContainerUI*>(container->GetInterface(L"Container"))
                                       : nullptr;
    return owner != nullptr ? owner->FindSubControl(name) : nullptr;
}

void SetRunButtonsEnabled(DuiLib::CControlUI* runButton, bool enabled) {
    if (runButton == nullptr) return;
    runButton->SetEnabled(enabled);
    // Edit and Delete are searched for among the Run button's parent's children; a missing one is
    // skipped.
    for (const wchar_t* name : {L"btnSLIEdit", L"btnSLIDel"}) {
        if (DuiLib::CControlUI* button = FindChild(runButton->GetParent(), name)) button->SetEnabled(enabled);
    }
}

}  // namespace app
