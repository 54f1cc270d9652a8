// The limits of one layout build, counted per thread across everything the build sets off:
// layouts inside layouts ("Include"), child layouts built while their controls are
// initialised, callbacks that build layouts. A build that passes a limit fails as a whole,
// so a layout that includes itself, directly or through child layouts, a huge "Include"
// count, includes that fan out or a large layout included again and again all end in
// bounded time and memory with a reason. A stop check can end a build early.
//
// Threads: each thread counts its own builds.
#pragma once

#include <functional>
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
// Characters of all the layouts one build reads: four of the largest layout files. A
// large layout included again and again would otherwise fill the memory.
inline constexpr long long kMaxLayoutText = 16LL * 1024 * 1024;

inline constexpr wchar_t kErrorNestingTooDeep[] = L"Layout nesting too deep";
inline constexpr wchar_t kErrorTooManyControls[] = L"Layout makes too many controls";
inline constexpr wchar_t kErrorTooManyLoads[] = L"Layout includes too many layouts";
inline constexpr wchar_t kErrorTooMuchText[] = L"Layout includes too much text";
inline constexpr wchar_t kErrorBuildStopped[] = L"Layout build stopped";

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
    // passes its limit, the build has failed already or the stop check says stop.
    static bool CountControl();
    static bool CountLoad();
    // Counts the characters of a layout just read, as CountControl.
    static bool CountText(long long characters);

    // The current build has failed: the first limit passed, with the layout that was being
    // read then (null and empty while it has not).
    static const wchar_t* Failure();
    static std::wstring FailureLocation();
    // Names the layout where the failure arose, unless one is named already.
    static void NoteFailureLocation(const std::wstring& layout);
};

// While it lives, builds on its thread also end when `stop` returns true (asked at each
// control and each layout read), failing with kErrorBuildStopped: the caller can end a
// build that another thread was asked to stop. Nested checks: the innermost holds.
class LayoutBuildStopCheck {
public:
    explicit LayoutBuildStopCheck(std::function<bool()> stop);
    ~LayoutBuildStopCheck();
    LayoutBuildStopCheck(const LayoutBuildStopCheck&) = delete;
    LayoutBuildStopCheck& operator=(const LayoutBuildStopCheck&) = delete;

private:
    const std::function<bool()> stop_;
    const std::function<bool()>* previous_;
};

}  // namespace DuiLib
