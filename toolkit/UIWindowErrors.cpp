// The per-thread slot of an exception thrown inside a window procedure.
#include "toolkit/UIWindowErrors.h"

#include <exception>

namespace DuiLib {
namespace {

thread_local std::exception_ptr t_pending;

}  // namespace

void KeepWindowCallbackError() noexcept {
    if (!t_pending) t_pending = std::current_exception();
}

void RethrowWindowCallbackError() {
    if (!t_pending) return;
    std::exception_ptr error = t_pending;
    t_pending = nullptr;
    std::rethrow_exception(error);
}

}  // namespace DuiLib
