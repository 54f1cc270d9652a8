// The per-thread counts of the layout build in progress.
#include "toolkit/builder/LayoutBuildScope.h"

#include <algorithm>
#include <cwchar>
#include <type_traits>
#include <utility>

namespace DuiLib {
namespace {

// Longer layout names are cut in the failure report.
constexpr size_t kLocationCapacity = 1024;

struct BuildCounts {
    int nesting = 0;
    int controls = 0;
    int loads = 0;
    long long text = 0;
    const wchar_t* failure = nullptr;   // the first limit passed
    wchar_t location[kLocationCapacity] = {};
};

// Both are trivially destructible on purpose. With mingw-w64's emulated TLS a thread_local
// with a destructor registers a process-wide key whose removal at exit can wait forever on
// the key lock of the threads library: run-script.exe then hung after its run had ended.
static_assert(std::is_trivially_destructible_v<BuildCounts>);
thread_local BuildCounts t_build;
thread_local const std::function<bool()>* t_stop = nullptr;

bool Fail(const wchar_t* reason) {
    if (t_build.failure == nullptr) t_build.failure = reason;
    return false;
}

template <class Counter>
bool Count(Counter& counter, Counter amount, Counter limit, const wchar_t* reason) {
    if (t_build.failure != nullptr) return false;
    if (t_stop != nullptr && (*t_stop)()) return Fail(kErrorBuildStopped);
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

std::wstring LayoutBuildScope::FailureLocation() { return t_build.location; }

void LayoutBuildScope::NoteFailureLocation(const std::wstring& layout) {
    if (t_build.failure == nullptr || t_build.location[0] != L'\0') return;
    const size_t length = std::min(layout.size(), kLocationCapacity - 1);
    std::wmemcpy(t_build.location, layout.data(), length);
    t_build.location[length] = L'\0';
}

LayoutBuildStopCheck::LayoutBuildStopCheck(std::function<bool()> stop) : stop_(std::move(stop)), previous_(t_stop) {
    t_stop = &stop_;
}

LayoutBuildStopCheck::~LayoutBuildStopCheck() { t_stop = previous_; }

}  // namespace DuiLib
