// Reads text resources of a module: the prelude script among them.
#pragma once
#include <optional>
#include <string>

namespace resources {

inline constexpr int kPreludeResourceId = 105;
inline constexpr wchar_t kPreludeResourceType[] = L"jsfile";

// The bytes of a resource of the given module (null: the executable itself), exactly
// as many as the resource holds; nothing when the module has no such resource.
std::optional<std::string> LoadResourceBytes(void* module, int id, const wchar_t* type);

// The prelude script of the running executable as UTF-8 (its byte-order mark kept);
// empty when the executable carries none. Read on the first call and read-only
// afterwards, so any thread may call it.
const std::string& LoadPreludeText();

}  // namespace resources
