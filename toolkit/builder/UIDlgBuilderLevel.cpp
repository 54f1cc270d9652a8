// Building the control tree level by level: element order, joining parents, "Default"
// lists and attributes, "Include" and "TreeNode".
#include "toolkit/builder/UIDlgBuilderLevel.h"

#include <optional>
#include <string_view>

#include "toolkit/builder/UIControlFactory.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/controls/UITreeBuildInterfaces.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"
#include "toolkit/layouts/UIContainer.h"
#include "toolkit/resources/LayoutSource.h"

namespace DuiLib {
namespace {

// Include sources longer than 499 characters are cut to that length before being read.
constexpr size_t kMaxIncludeSourceLength = 499;

// kEndLevel drops the remaining siblings of the current level; kNext goes on to the next one.
enum class Step { kNext, kEndLevel };

// A null control gives null, so a missing parent can be probed without a check.
template <class T>
T* InterfaceOf(CControlUI* control, const wchar_t* name) {
    return control != nullptr ? static_cast<T*>(control->GetInterface(name)) : nullptr;
}

class LevelBuilder {
public:
    explicit LevelBuilder(const LevelContext& context) : context_(context) {}

    // Each level holds its own LayoutBuildScope. The loop stops at the first failure, so nothing
    // more is created once a limit has been passed.
    CControlUI* Build(CMarkupNode node, CControlUI* parent) {
        const LayoutBuildScope scope;
        CControlUI* first = nullptr;
        for (; node.IsValid() && !LayoutBuildScope::Failure(); node = node.GetSibling()) {
            if (BuildElement(node, parent, first) == Step::kEndLevel) break;
        }
        return first;
    }

private:
    Step BuildElement(CMarkupNode node, CControlUI* parent, CControlUI*& first) {
        const std::wstring_view name = node.GetName();
        // These elements were handed to the manager by ApplyLayoutResources before the build, so
        // here they build nothing.
        if (name == L"Image" || name == L"Font" || name == L"Default") return Step::kNext;
        if (name == L"Include") {
            BuildInclude(node, parent);
            return Step::kNext;
        }
        if (name == L"TreeNode") return BuildTreeNode(node, parent);
        return BuildControl(node, parent, first);
    }

    // The children are built into the control before it joins its parent, so the parent receives a
    // complete subtree.
    Step BuildControl(CMarkupNode node, CControlUI* parent, CControlUI*& first) {
        CControlUI* control = Create(node.GetName());
        if (control == nullptr) return Step::kNext;  // nobody knows the name: skipped with its children
        // The returned first child is not needed here, since every child has already joined the
        // control.
        if (node.HasChildren()) Build(node.GetChild(), control);
        // The discarded control was still created with its children, and those count towards the
        // build's limits.
        if (parent == nullptr && first != nullptr) {
            delete control;  // a further top-level control without a parent to join
            return Step::kNext;
        }
        // Join may delete the control and null the pointer. That control then gets no attributes
        // and is never returned as first.
        const Step joined = Join(control, parent);
        if (joined == Step::kEndLevel || control == nullptr) return joined;
        // Attributes come after joining, so the SetManager calls are handed the control's actual
        // parent.
        ApplyAttributes(control, node);
        if (first == nullptr) first = control;
        return Step::kNext;
    }

    // Adds the control to its parent; deletes it (and clears the pointer) when refused.
    static Step Join(CControlUI*& control, CControlUI* parent) {
        // A tree-node parent is asked first and takes the control as a row. A parent that is
        // neither a tree node nor a container ends the level, since no sibling could join it
        // either.
        if (parent == nullptr) return Step::kNext;
        bool added = false;
        if (auto* node = InterfaceOf<ITreeNodeBuildUI>(parent, kTreeNodeBuildInterface)) {
            added = node->AddRowControl(control);
        } else if (auto* container = InterfaceOf<IContainerUI>(parent, L"IContainer")) {
            added = container->Add(control);
        } else {
            delete control;
            control = nullptr;
            return Step::kEndLevel;
        }
        if (!added) {
            delete control;
            control = nullptr;
        }
        return Step::kNext;
    }

    CControlUI* Create(const wchar_t* name) const {
        // The control is counted before it is created, so even a name nobody knows uses up the
        // limit.
        if (!LayoutBuildScope::CountControl()) return nullptr;
        CControlUI* control = CreateControlForElement(name);
        // The callback is asked only for names the factory table lacks.
        if (control == nullptr && context_.callback != nullptr) control = context_.callback->CreateControl(name);
        return control;
    }

    // The "Default" list of the element, then its own attributes in document order, with
    // the manager lent for the time; a control already in a live tree keeps its manager.
    void ApplyAttributes(CControlUI* control, CMarkupNode node) const {
        CPaintManagerUI* manager = context_.manager;
        // The manager is lent only while attributes are set, and the earlier one is put back
        // afterwards.
        CPaintManagerUI* before = control->GetManager();
        if (manager != nullptr) {
            control->SetManager(manager, control->GetParent(), false);
            // The element's "Default" list is applied before its own attributes, so its own
            // attributes override those defaults.
            const wchar_t* defaults = manager->GetDefaultAttributeList(node.GetName());
            if (defaults != nullptr && *defaults != 0) control->ApplyAttributeList(defaults);
        }
        for (int i = 0; i < node.GetAttributeCount(); ++i) {
            control->SetAttribute(node.GetAttributeName(i), node.GetAttributeValue(i));
        }
        if (manager != nullptr) control->SetManager(before, control->GetParent(), false);
    }

    void BuildInclude(CMarkupNode node, CControlUI* parent) const {
        // "count" defaults to 1, and a repeated attribute overrides the earlier one. A count of 0
        // or below includes nothing.
        int count = 1;
        std::optional<CDuiString> source;
        for (int i = 0; i < node.GetAttributeCount(); ++i) {
            const std::wstring_view name = node.GetAttributeName(i);
            const std::wstring_view value = node.GetAttributeValue(i);
            if (name == L"count") count = ParseInt(value);
            if (name == L"source") source = CDuiString(value.substr(0, kMaxIncludeSourceLength));
        }
        // An Include without "source" is ignored.
        if (!source) return;
        // Repeating stops once any include has recorded a failure.
        for (int i = 0; i < count && !LayoutBuildScope::Failure(); ++i) IncludeOnce(*source, parent);
    }

    void IncludeOnce(const CDuiString& source, CControlUI* parent) const {
        CDialogBuilder builder;
        CControlUI* built = nullptr;
        if (context_.resourceType != nullptr) {
            // In a resource-loaded document the source must parse as a resource number; otherwise
            // that include is skipped.
            const std::optional<unsigned> id = ParseResourceNumber(source);
            if (!id) return;
            // A fresh builder for each include shares the callback, manager and parent, so the
            // included controls join the parent directly.
            built = builder.Create(STRINGorID(*id), context_.resourceType, context_.callback, context_.manager, parent);
        } else {
            built = builder.Create(source.c_str(), nullptr, context_.callback, context_.manager, parent);
        }
        // With a parent, the result has already joined it, so only a top-level result is deleted
        // here.
        if (parent == nullptr) delete built;  // nothing to join at the top level
    }

    Step BuildTreeNode(CMarkupNode node, CControlUI* parent) {
        CControlUI* treeNode = Create(node.GetName());
        if (treeNode == nullptr) return Step::kNext;
        auto* parentNode = InterfaceOf<ITreeNodeBuildUI>(parent, kTreeNodeBuildInterface);
        // Under a tree node, the new node joins as a child node before it takes its attributes and
        // children. If it is refused, it is deleted before any child is built.
        if (parentNode != nullptr && !parentNode->AddChildNode(treeNode)) {
            delete treeNode;
            return Step::kNext;
        }
        // Unlike BuildControl, attributes are set here before the children are built.
        ApplyAttributes(treeNode, node);
        if (node.HasChildren()) Build(node.GetChild(), treeNode);
        if (parentNode != nullptr) return Step::kNext;
        // A top-level tree node needs a tree-view parent. Any other parent deletes the node and
        // ends the level.
        auto* view = InterfaceOf<ITreeViewBuildUI>(parent, kTreeViewBuildInterface);
        if (view == nullptr) {
            delete treeNode;
            return Step::kEndLevel;
        }
        if (!view->AddRootNode(treeNode)) delete treeNode;
        return Step::kNext;
    }

    const LevelContext& context_;
};

}  // namespace

// A fresh LevelBuilder per call; it keeps only a reference to the context, which outlives it.
CControlUI* BuildLevel(const LevelContext& context, CMarkupNode first, CControlUI* parent) {
    return LevelBuilder(context).Build(first, parent);
}

}  // namespace DuiLib
