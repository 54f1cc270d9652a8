// Builds one of the system's layouts from the skin archive the build makes
// (bin\Skin\default.dll), as its window would, without showing a window: the layouts a
// window builds for its own element names are built by a callback the test names.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/core/UIControl.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/resources/ResourceLocation.h"

namespace tests {

class SystemLayout : private DuiLib::IDialogBuilderCallback {
public:
    // `elements`: element names of the window's own (for example "Caption") and the
    // layout each stands for; an element name mapped to an empty text becomes a plain
    // control (a host the window fills in itself, such as the script editor).
    // `folder` and `archiveName`: another skin archive than the system windows' one.
    SystemLayout(const wchar_t* layout, std::map<std::wstring, std::wstring> elements = {},
                 const std::wstring& folder = BinFolder() + L"Skin", const wchar_t* archiveName = L"default.dll")
        : elements_(std::move(elements)) {
        location_.folder = DuiLib::AsResourcePath(folder);
        location_.archiveName = archiveName;
        manager_.Init(nullptr, location_);
        root_ = Build(layout);
        if (root_) manager_.AttachDialog(root_);
    }

    DuiLib::CControlUI* Root() const { return root_; }
    DuiLib::CPaintManagerUI& Manager() { return manager_; }

    // Every name is a control of the built layout whose class is `className` (any class
    // when null).
    void ExpectControls(const std::vector<std::wstring>& names, const wchar_t* className = nullptr) {
        for (const std::wstring& name : names) {
            SCOPED_TRACE(testing::Message() << "control " << std::string(name.begin(), name.end()));
            DuiLib::CControlUI* control = manager_.FindControl(name.c_str());
            ASSERT_NE(control, nullptr);
            if (className) EXPECT_STREQ(control->GetClass(), className);
        }
    }

private:
    DuiLib::CControlUI* Build(const wchar_t* layout) {
        DuiLib::CDialogBuilder builder(location_.folder, DuiLib::UILIB_ZIP, location_.archiveName);
        return builder.Create(layout, nullptr, this, &manager_);
    }

    DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override {
        auto element = elements_.find(pstrClass);
        if (element == elements_.end()) return nullptr;
        if (element->second.empty()) return new DuiLib::CControlUI;
        return Build(element->second.c_str());
    }

    std::map<std::wstring, std::wstring> elements_;
    DuiLib::ResourceLocation location_;
    DuiLib::CPaintManagerUI manager_;
    DuiLib::CControlUI* root_ = nullptr;
};

}  // namespace tests
