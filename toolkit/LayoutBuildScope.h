// The limits of one layout build, counted per thread across everything the build sets off:
// layouts inside layouts ("Include"), child layouts built while their controls are
// initialised, callbacks that build layouts. A build that passes a limit fails as a whole,
// so a layout that includes itself, directly or through child layouts, a huge "Include"
// count or includes that fan out all end in bounded time with a reason.
//
// Threads: each thread counts its own builds.
#pragma once

#include <string>

namespace DuiLib {

// Builds and element levels one thread may be inside at once.
inline constexpr int kMaxLayoutNesting = 128;
// Controls one build may create; far above any real window.
inline constexpr int kMaxLayoutControls = 100000;
// Layouts one build may read (itself, its includes, its child layouts). Each read costs a
// file or archive access and, for a "Window" root, resizing the window: about a
// millisecond under Wine, so this bounds such a build to a few seconds.
inline constexpr int kMaxLayoutLoads = 2000;

inline constexpr wchar_t kErrorNestingTooDeep[] = L"Layout nesting too deep";
inline constexpr wchar_t kErrorTooManyControls[] = L"Layout makes too many controls";
inline constexpr wchar_t kErrorTooManyLoads[] = L"Layout includes too many layouts";

// Held over each build, each element level and each child layout's initialisation. The
// outermost scope of a thread starts a fresh build; the failure it ends with stays
// readable until the next one starts.
class LayoutBuildScope {
public:
    LayoutBuildScope();
    ~LayoutBuildScope();
    LayoutBuildScope(const LayoutBuildScope&) = delete;
    LayoutBuildScope& operator=(const LayoutBuildScope&) = delete;

    // Counts a control about to be created / a layout about to be read; false when that
    // passes its limit or the build has failed already.
    static bool CountControl();
    static bool CountLoad();

    // The current build has failed: the first limit passed, with the layout that was being
    // read then (null and empty while it has not).
    static const wchar_t* Failure();
    static const std::wstring& FailureLocation();
    // Names the layout where the failure arose, unless one is named already.
    static void NoteFailureLocation(const std::wstring& layout);
};

}  // namespace DuiLib
