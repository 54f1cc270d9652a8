// The per-thread slot of an exception thrown inside a window procedure.
#include "toolkit/core/UIWindowErrors.h"

namespace DuiLib {
namespace {

// A plain pointer, set only while an error waits: with mingw-w64's emulated TLS, a
// thread_local with a destructor is destroyed after its storage was freed when the
// thread ends, which corrupts the heap.
thread_local std::exception_ptr* t_pending = nullptr;

}  // namespace

void KeepWindowCallbackError() noexcept {
    if (t_pending) return;
    try {
        t_pending = new std::exception_ptr(std::current_exception());
    } catch (...) {
        // Out of memory: the error is lost, as a second one would be.
    }
}

std::exception_ptr TakeWindowCallbackError() noexcept {
    if (!t_pending) return nullptr;
    const std::exception_ptr error = *t_pending;
    delete t_pending;
    t_pending = nullptr;
    return error;
}

void RethrowWindowCallbackError() {
    if (const std::exception_ptr error = TakeWindowCallbackError()) std::rethrow_exception(error);
}

}  // namespace DuiLib
