// The per-thread counts of the layout build in progress.
#include "toolkit/LayoutBuildScope.h"

namespace DuiLib {
namespace {

// The counts of one outermost build. Nesting returns to 0 as its last scope ends, while the other
// fields keep their values until the next outermost scope resets them.
struct BuildCounts {
    int nesting = 0;
    int controls = 0;
    int loads = 0;
    const wchar_t* failure = nullptr;  // the first limit passed
    std::wstring location;
};

thread_local BuildCounts t_build;

bool Fail(const wchar_t* reason) {
    if (t_build.failure == nullptr) t_build.failure = reason;
    return false;
}

// Refuses every count once the build has failed. Otherwise the counter goes up first, so with a
// limit of 2000 the 2000th call passes and the 2001st fails, recording its reason only if none is
// recorded yet.
bool Count(int& counter, int limit, const wchar_t* reason) {
    if (t_build.failure != nullptr) return false;
    return ++counter <= limit || Fail(reason);
}

}  // namespace

LayoutBuildScope::LayoutBuildScope() {
    if (t_build.nesting == 0) t_build = BuildCounts{};
    // Nesting is raised even past the limit, so the destructor's decrement always balances it.
    if (++t_build.nesting > kMaxLayoutNesting) Fail(kErrorNestingTooDeep);
}

LayoutBuildScope::~LayoutBuildScope() { --t_build.nesting; }

bool LayoutBuildScope::CountControl() { return Count(t_build.controls, kMaxLayoutControls, kErrorTooManyControls); }

bool LayoutBuildScope::CountLoad() { return Count(t_build.loads, kMaxLayoutLoads, kErrorTooManyLoads); }

const wchar_t* LayoutBuildScope::Failure() { return t_build.failure; }

const std::wstring& LayoutBuildScope::FailureLocation() { return t_build.location; }

void LayoutBuildScope::NoteFailureLocation(const std::wstring& layout) {
    if (t_build.failure != nullptr && t_build.location.empty()) t_build.location = layout;
}

}  // namespace DuiLib
