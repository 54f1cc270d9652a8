// Describing and reporting the exceptions that reach a program's entry.
#include "base/UnexpectedError.h"

#include <new>

#include "base/Utf.h"

namespace base {

std::wstring DescribeException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return L"内存不足";
    } catch (const std::exception& e) {
        return Utf8ToWString(e.what());
    } catch (...) {
        return L"未知错误";
    }
}

int RunReportingExceptions(const std::function<int()>& body, const std::function<void(const std::wstring&)>& report) {
    std::exception_ptr error;
    try {
        return body();
    } catch (...) {
        error = std::current_exception();
    }
    try {
        report(DescribeException(error));
    } catch (...) {
        // Nothing is left to tell the user with.
    }
    return kUnexpectedErrorExitCode;
}

}  // namespace base
