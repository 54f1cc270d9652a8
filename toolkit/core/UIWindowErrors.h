// An exception that a window handler threw, kept per thread until the Windows call that
// ran the handler (CreateWindowExW, DispatchMessageW) has returned, so no exception
// unwinds through system frames.
#pragma once

#include <exception>

namespace DuiLib {

// Keeps the current exception (call inside a catch block); the first one kept wins
// until it is taken.
void KeepWindowCallbackError() noexcept;

// The kept exception, which is forgotten; null when none was kept.
std::exception_ptr TakeWindowCallbackError() noexcept;

// Throws the kept exception, if any, and forgets it.
void RethrowWindowCallbackError();

}  // namespace DuiLib
