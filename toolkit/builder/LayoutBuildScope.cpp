// The per-thread counts of the layout build in progress.
#include "toolkit/builder/LayoutBuildScope.h"

#include <utility>

namespace DuiLib {
namespace {

struct BuildCounts {
    int nesting = 0;
    int controls = 0;
    int loads = 0;
    long long text = 0;
    const wchar_t* failure = nullptr;  // the first limit passed
    std::wstring location;
};

thread_local BuildCounts t_build;
thread_local std::function<bool()> t_stop;

bool Fail(const wchar_t* reason) {
    if (t_build.failure == nullptr) t_build.failure = reason;
    return false;
}

template <class Counter>
bool Count(Counter& counter, Counter amount, Counter limit, const wchar_t* reason) {
    if (t_build.failure != nullptr) return false;
    if (t_stop && t_stop()) return Fail(kErrorBuildStopped);
    counter += amount;
    return counter <= limit || Fail(reason);
}

}  // namespace

LayoutBuildScope::LayoutBuildScope() {
    if (t_build.nesting == 0) t_build = BuildCounts{};
    if (++t_build.nesting > kMaxLayoutNesting) Fail(kErrorNestingTooDeep);
}

LayoutBuildScope::~LayoutBuildScope() { --t_build.nesting; }

bool LayoutBuildScope::CountControl() { return Count(t_build.controls, 1, kMaxLayoutControls, kErrorTooManyControls); }

bool LayoutBuildScope::CountLoad() { return Count(t_build.loads, 1, kMaxLayoutLoads, kErrorTooManyLoads); }

bool LayoutBuildScope::CountText(long long characters) {
    return Count(t_build.text, characters, kMaxLayoutText, kErrorTooMuchText);
}

const wchar_t* LayoutBuildScope::Failure() { return t_build.failure; }

const std::wstring& LayoutBuildScope::FailureLocation() { return t_build.location; }

void LayoutBuildScope::NoteFailureLocation(const std::wstring& layout) {
    if (t_build.failure != nullptr && t_build.location.empty()) t_build.location = layout;
}

LayoutBuildStopCheck::LayoutBuildStopCheck(std::function<bool()> stop) : previous_(std::move(t_stop)) {
    t_stop = std::move(stop);
}

LayoutBuildStopCheck::~LayoutBuildStopCheck() { t_stop = std::move(previous_); }

}  // namespace DuiLib
