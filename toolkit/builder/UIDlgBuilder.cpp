// CDialogBuilder: choosing where a layout is read from, and the outer frame of a build.
#include "toolkit/builder/UIDlgBuilder.h"

#include "toolkit/builder/MarkupFile.h"
#include "toolkit/builder/UIDlgBuilderLevel.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/layouts/UIContainer.h"
#include "toolkit/resources/LayoutSourceResource_win.h"

namespace DuiLib {
namespace {

// With a manager, names resolve against that manager's resource location. Without one, they
// resolve against ProcessResourceLocation::Snapshot().
ResourceLocation LocationFor(CPaintManagerUI* manager) {
    return manager != nullptr ? manager->GetResourceLocation() : ProcessResourceLocation::Snapshot();
}

// Gives a short label of the layout for failure locations. Resource 130 reads "#130", a layout
// text reads "(layout text)" rather than being copied, and a name stands as given.
CDuiString Describe(STRINGorID xml) {
    if (IS_INTRESOURCE(xml.m_lpstr)) return L"#" + std::to_wstring(LOWORD(reinterpret_cast<ULONG_PTR>(xml.m_lpstr)));
    if (xml.m_lpstr[0] == L'<') return L"(layout text)";
    return xml.m_lpstr;
}

// Takes back what a failed build left: the result without a parent, else whatever it
// added to the parent container.
class BuildUndo {
public:
    // container_ must be declared before countBefore_ because members initialise in declaration
    // order. The count taken here lets Undo remove only what the build appended.
    explicit BuildUndo(CControlUI* parent)
        : container_(parent != nullptr ? static_cast<IContainerUI*>(parent->GetInterface(L"IContainer")) : nullptr),
          parent_(parent),
          countBefore_(container_ != nullptr ? container_->GetCount() : 0) {}

    // Without a parent, the result is deleted. With a container parent, children are removed from
    // the end down to the count recorded at the start: 3 before and 5 after removes index 4, then
    // index 3.
    void Undo(CControlUI* result) const {
        if (parent_ == nullptr) delete result;
        if (container_ == nullptr) return;
        for (int i = container_->GetCount() - 1; i >= countBefore_; --i) container_->RemoveAt(i);
    }

private:
    IContainerUI* container_;
    CControlUI* parent_;
    int countBefore_;
};

}  // namespace

CDialogBuilder::CDialogBuilder(const CDuiString& folder, int resourceType, const CDuiString& archiveName)
    : folder_(folder), resourceType_(resourceType), archiveName_(archiveName) {}

CControlUI* CDialogBuilder::Create(STRINGorID xml, LPCTSTR type, IDialogBuilderCallback* pCallback,
                                   CPaintManagerUI* pManager, CControlUI* pParent) {
    // The scope is held over the whole load and build, so the counts below and any builders nested
    // inside share its limits and its failure state.
    const LayoutBuildScope scope;
    // Each layout read counts against the build's limit before anything is loaded. Passing the
    // limit goes through Failed, so the layout is named.
    if (!LayoutBuildScope::CountLoad()) return Failed(xml);
    // A load failure returns null without Failed, keeping the reason Load left in the markup.
    if (!Load(xml, type, pManager)) return nullptr;
    // The text length can be counted only once the document is loaded.
    if (!LayoutBuildScope::CountText(static_cast<long long>(markup_.GetTextLength()))) return Failed(xml);
    callback_ = pCallback;
    CControlUI* result = Build(pManager, pParent);
    // A failure anywhere inside, including nested builders, makes the result null. Build has
    // already taken back what it added.
    return LayoutBuildScope::Failure() ? Failed(xml) : result;
}

// The innermost builder names the layout where the build failed; every builder around it
// reports the same.
CControlUI* CDialogBuilder::Failed(STRINGorID xml) {
    // Copies the scope's reason and location into this builder's markup, so GetLastErrorMessage
    // and GetLastErrorLocation report them.
    LayoutBuildScope::NoteFailureLocation(Describe(xml));
    markup_.SetLastError(LayoutBuildScope::Failure(), LayoutBuildScope::FailureLocation());
    return nullptr;
}

bool CDialogBuilder::Load(STRINGorID xml, LPCTSTR type, CPaintManagerUI* manager) {
    // Cleared first, so a builder reused for a text or a name does not keep an earlier resource's
    // type. That kept type would make its Include sources read as resource numbers.
    resourceTypeText_.Empty();
    // Resource numbers lie below 0x10000, so LOWORD keeps the whole number.
    if (IS_INTRESOURCE(xml.m_lpstr)) return LoadResource(LOWORD(reinterpret_cast<ULONG_PTR>(xml.m_lpstr)), type);
    if (xml.m_lpstr[0] == L'<') return markup_.Load(xml.m_lpstr);
    // Without a folder, the name resolves through the location alone; otherwise the folder and
    // archive name take part.
    if (folder_.empty()) return LoadFromFile(markup_, xml.m_lpstr, kMarkupEncodingUtf8, LocationFor(manager));
    return LoadFromFile(markup_, xml.m_lpstr, kMarkupEncodingUtf8, folder_, archiveName_, LocationFor(manager));
}

bool CDialogBuilder::LoadResource(unsigned id, LPCTSTR type) {
    // Released first, so a failed resource load leaves no earlier document behind.
    markup_.Release();
    const LoadedBytes loaded = LoadModuleResourceBytes(CPaintManagerUI::GetResourceDll(), id, type);
    if (!loaded.Ok()) {
        markup_.SetLastError(loaded.error, loaded.location);
        return false;
    }
    // The bytes are decoded as UTF-8. On failure the markup keeps its own error, and
    // resourceTypeText_ stays empty.
    if (!markup_.LoadFromMem(loaded.bytes.data(), loaded.bytes.size(), kMarkupEncodingUtf8)) return false;
    resourceTypeText_ = type != nullptr ? type : L"";
    return true;
}

CControlUI* CDialogBuilder::Build(CPaintManagerUI* manager, CControlUI* parent) {
    const CMarkupNode root = markup_.GetRoot();
    // A document without a root sets no failure, so Create returns null with an empty error
    // message.
    if (!root.IsValid()) return nullptr;
    // Fonts, images and "Default" lists are in place before any control is built and takes its
    // attributes.
    if (manager != nullptr) ApplyLayoutResources(root, *manager);
    LevelContext context;
    context.callback = callback_;
    context.manager = manager;
    // Only a document loaded from a module resource passes a type; its Include sources are then
    // resource numbers of that type.
    context.resourceType = resourceTypeText_.empty() ? nullptr : resourceTypeText_.c_str();
    // Taken before BuildLevel, so the recorded child count excludes everything this build adds.
    const BuildUndo undo(parent);
    // The root element itself builds no control; its children form the first level.
    CControlUI* result = BuildLevel(context, root.GetChild(), parent);
    if (LayoutBuildScope::Failure()) {
        undo.Undo(result);
        return nullptr;
    }
    return result;
}

}  // namespace DuiLib
