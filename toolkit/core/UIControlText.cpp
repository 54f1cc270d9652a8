// A control's text by its name.
#include "toolkit/core/UIControlText.h"

#include "toolkit/core/UIManager.h"

namespace DuiLib {

std::wstring ControlTextByName(const CPaintManagerUI& manager, const wchar_t* name) {
    const CControlUI* control = manager.FindControl(name);
    return control != nullptr ? std::wstring(control->GetText()) : std::wstring();
}

}  // namespace DuiLib
