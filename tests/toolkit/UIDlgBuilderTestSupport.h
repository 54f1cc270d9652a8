// Test helpers for built control trees: a compact dump, a control that records the
// attributes it is given, and a builder callback that answers chosen element names.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/layouts/UIContainer.h"

namespace builder_test {

// A control as Class:name, a container's children in brackets: "ContainerUI:a[ControlUI:b]".
inline std::wstring Dump(DuiLib::CControlUI* control) {
    if (control == nullptr) return L"(null)";
    std::wstring out = std::wstring(control->GetClass()) + L":" + control->GetName();
    auto* container = static_cast<DuiLib::IContainerUI*>(control->GetInterface(L"IContainer"));
    if (container == nullptr) return out;
    out += L'[';
    for (int i = 0; i < container->GetCount(); ++i) {
        if (i > 0) out += L',';
        out += Dump(container->GetItemAt(i));
    }
    return out + L']';
}

// A control of a chosen class that records every SetAttribute as "name=value" in its own
// log (and in `sequence`, shared by several controls, when given), and whether a manager
// was lent meanwhile.
template <class Base>
class Recording : public Base {
public:
    explicit Recording(std::wstring className, std::wstring* sequence = nullptr)
        : className_(std::move(className)), sequence_(sequence) {}
    LPCTSTR GetClass() const override { return className_.c_str(); }
    void SetAttribute(LPCTSTR name, LPCTSTR value) override {
        const std::wstring entry = std::wstring(name) + L"=" + value;
        Append(log, entry);
        if (sequence_ != nullptr) Append(*sequence_, entry);
        sawManager = sawManager || this->GetManager() != nullptr;
        Base::SetAttribute(name, value);
    }
    std::wstring log;
    bool sawManager = false;

private:
    static void Append(std::wstring& to, const std::wstring& entry) { to += (to.empty() ? L"" : L";") + entry; }
    std::wstring className_;
    std::wstring* sequence_;
};
using RecordingControl = Recording<DuiLib::CControlUI>;
using RecordingContainer = Recording<DuiLib::CContainerUI>;

// Answers "Fake" (a RecordingControl of class "FakeUI") and names in `extra`; records
// every name it is asked.
class FakeCallback : public DuiLib::IDialogBuilderCallback {
public:
    DuiLib::CControlUI* CreateControl(LPCTSTR name) override {
        asked.push_back(name);
        if (std::wstring(name) == L"Fake") return new RecordingControl(L"FakeUI", sequence);
        const auto found = extra.find(name);
        return found != extra.end() ? found->second() : nullptr;
    }
    std::vector<std::wstring> asked;
    std::wstring* sequence = nullptr;  // handed to the Fake controls
    std::map<std::wstring, std::function<DuiLib::CControlUI*()>> extra;
};

}  // namespace builder_test
