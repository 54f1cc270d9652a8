// The script function require: runs a module file in the caller's context.
#pragma once
#include <string>

#include "duktape.h"

namespace natives {

duk_ret_t NativeRequire(duk_context* ctx);

// The file a module name refers to: an absolute name as it is, a relative one
// against the folder of the requiring file. Backslashes become slashes.
std::wstring ResolveModulePath(const std::wstring& requiringOrigin, const std::wstring& module);

// The form under which two paths of one file compare equal: '\' as '/', "." and ".."
// folders resolved, ASCII letters lower-cased (Windows file names ignore case).
std::wstring ModuleIdentity(const std::wstring& path);

}  // namespace natives
