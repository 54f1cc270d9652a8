// The last stop of an exception that nothing else handled: each program entry runs its
// work through RunReportingExceptions, which turns such an exception into a report for
// the user and an exit code, instead of the run-time library's abrupt termination.
// Portable; safe on any thread.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace base {

// The exit code of a program that ended on an unexpected error.
inline constexpr int kUnexpectedErrorExitCode = 1;

// What the exception was, in words for the user: "内存不足" for std::bad_alloc, the
// message of any other std::exception (read as UTF-8), "未知错误" for anything else.
std::wstring DescribeException(const std::exception_ptr& error);

// Returns what `body` returns; when an exception leaves it, hands DescribeException's
// text to `report` and returns kUnexpectedErrorExitCode. An exception thrown by
// `report` itself is dropped.
int RunReportingExceptions(const std::function<int()>& body, const std::function<void(const std::wstring&)>& report);

}  // namespace base
