// An exception that a window handler threw, kept per thread until the Windows call that
// ran the handler (CreateWindowExW, DispatchMessageW) has returned, so no exception
// unwinds through system frames.
#pragma once

namespace DuiLib {

// Keeps the current exception (call inside a catch block); the first one kept wins
// until it is thrown again.
void KeepWindowCallbackError() noexcept;

// Throws the kept exception, if any, and forgets it.
void RethrowWindowCallbackError();

}  // namespace DuiLib
