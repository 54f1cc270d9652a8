// ActiveX host controls: a class COM can create is hosted and reported, any other leaves
// an empty control; the web browser control only keeps its settings until it is placed.
#include <gtest/gtest.h>

#include <objbase.h>
#include <shlobj.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/controls/UIWebBrowser.h"
#include "toolkit/core/UIManager.h"

using namespace DuiLib;

namespace {

// Records each notification as "type:sender name", so a whole sequence can be compared with one
// vector equality.
class Notes : public INotifyUI {
public:
    void Notify(TNotifyUI& msg) override { types.push_back(msg.sType + L":" + msg.pSender->GetName()); }
    std::vector<std::wstring> types;
};

// Holds a single-threaded COM apartment for the test's scope. Copying is deleted so that the one
// CoInitializeEx is matched by exactly one CoUninitialize.
class ComApartment {
public:
    ComApartment() { ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComApartment() { ::CoUninitialize(); }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
};

// Each row builds a fresh manager, notifier and tree, so a created object or a notification cannot
// carry over from one row to the next.
TEST(UIActiveX, CreatesTheClassOrStaysEmpty) {
    ComApartment com;
    // Only the first row expects an object. The last row names the same class but leaves out
    // delaycreate, so creation waits until the control is placed in a window.
    const struct {
        const wchar_t* attributes;
        bool created;
        const char* note;
    } rows[] = {
        {L"clsid=\"{00021401-0000-0000-C000-000000000046}\" delaycreate=\"false\"", true, "a class the system has"},
        {L"clsid=\"{6D5A1C0E-8B0E-4C59-9A51-2F4B0D7E9C11}\" delaycreate=\"false\"", false, "a class nobody registered"},
        {L"clsid=\"not a class\" delaycreate=\"false\"", false, "a text that is no class id"},
        {L"clsid=\"{00021401-0000-0000-C000-000000000046}\" modulename=\"no-such-library.dll\" delaycreate=\"false\"",
         false, "a library that cannot be loaded"},
        {L"clsid=\"{00021401-0000-0000-C000-000000000046}\"", false, "delayed until placed in a window"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        CPaintManagerUI manager;
        Notes notes;
        manager.AddNotifier(&notes);
        const std::wstring layout = std::wstring(L"<Window><ActiveX name=\"ax\" ") + row.attributes + L"/></Window>";
        CDialogBuilder builder;
        CControlUI* root = builder.Create(layout.c_str(), nullptr, nullptr, &manager);
        ASSERT_NE(root, nullptr);
        // The manager has no window here. A row that turns delay off still expects its object to
        // exist once the tree is attached.
        manager.AttachDialog(root);
        auto* ax = static_cast<CActiveXUI*>(root->GetInterface(L"ActiveX"));
        ASSERT_NE(ax, nullptr);
        EXPECT_EQ(ax->IsCreated(), row.created);
        // The out pointer starts as a non-null marker. The check below can then tell that a failed
        // GetControl writes null instead of leaving the caller's value.
        IShellLinkW* link = reinterpret_cast<IShellLinkW*>(1);
        const HRESULT hr = ax->GetControl(IID_IShellLinkW, reinterpret_cast<void**>(&link));
        EXPECT_EQ(SUCCEEDED(hr), row.created);
        EXPECT_EQ(link != nullptr, row.created) << "null when there is no object";
        // A successful query returns a counted reference. It is released here so the object's
        // count is balanced before the apartment closes.
        if (link) link->Release();
        // A created control sends exactly one "showactivex". Every failure, including the delayed
        // row, sends nothing.
        EXPECT_EQ(notes.types, row.created ? std::vector<std::wstring>{L"showactivex:ax"} : std::vector<std::wstring>{});
        // notes is declared after manager, so it is destroyed first. Unregistering it here keeps
        // the manager from holding a pointer to a destroyed notifier.
        manager.RemoveNotifier(&notes);
    }
}

// This tree is built with no manager, so the unique_ptr owns it and deletes it at the end of the
// test.
TEST(UIActiveX, WebBrowserKeepsItsSettings) {
    CDialogBuilder builder;
    std::unique_ptr<CControlUI> root(builder.Create(
        L"<Window><WebBrowser homepage=\"about:blank\" autonavi=\"true\" bkcolor=\"#FF000000\"/></Window>"));
    ASSERT_NE(root, nullptr);
    auto* browser = static_cast<CWebBrowserUI*>(root->GetInterface(L"WebBrowser"));
    ASSERT_NE(browser, nullptr);
    EXPECT_STREQ(browser->GetClass(), L"WebBrowserUI");
    EXPECT_NE(browser->GetInterface(L"ActiveX"), nullptr);
    EXPECT_EQ(browser->GetHomePage(), L"about:blank");
    EXPECT_TRUE(browser->IsAutoNavigation());
    EXPECT_TRUE(browser->IsDelayCreate());
    EXPECT_FALSE(browser->IsCreated()) << "nothing is created outside a window";
    // No browser object exists yet, so there is nothing to navigate and Navigate reports failure.
    EXPECT_FALSE(browser->Navigate(L"about:blank"));
    // The colour given as "#FF000000" reads back in lower-case hex, the same text form the colour
    // round-trip test expects.
    EXPECT_EQ(browser->GetAttribute(L"bkcolor"), L"#ff000000") << "control attributes pass through";
}

}  // namespace
