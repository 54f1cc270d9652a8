// What the builder asks of tree nodes and tree views when it builds "TreeNode" elements.
// A tree node answers GetInterface(kTreeNodeBuildInterface) with its ITreeNodeBuildUI, a
// tree view GetInterface(kTreeViewBuildInterface) with its ITreeViewBuildUI.
#pragma once

#include "toolkit/core/UIControl.h"

namespace DuiLib {

inline constexpr wchar_t kTreeNodeBuildInterface[] = L"ITreeNodeBuild";
inline constexpr wchar_t kTreeViewBuildInterface[] = L"ITreeViewBuild";

class ITreeNodeBuildUI {
public:
    // Adds a nested node; takes ownership when it returns true.
    virtual bool AddChildNode(CControlUI* node) = 0;
    // Adds a control to the node's row; takes ownership when it returns true.
    virtual bool AddRowControl(CControlUI* control) = 0;

protected:
    ~ITreeNodeBuildUI() = default;
};

class ITreeViewBuildUI {
public:
    // Adds a top-level node; takes ownership when it returns true.
    virtual bool AddRootNode(CControlUI* node) = 0;

protected:
    ~ITreeViewBuildUI() = default;
};

}  // namespace DuiLib
