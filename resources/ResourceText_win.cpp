// Reads resources of a module with the resource functions of the loader.
#include "resources/ResourceText.h"

#include <windows.h>

namespace resources {

std::optional<std::string> LoadResourceBytes(void* module, int id, const wchar_t* type) {
    HMODULE handle = static_cast<HMODULE>(module);
    HRSRC info = FindResourceW(handle, MAKEINTRESOURCEW(id), type);
    if (!info) return std::nullopt;
    HGLOBAL loaded = LoadResource(handle, info);
    const DWORD size = SizeofResource(handle, info);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return std::nullopt;
    return std::string(static_cast<const char*>(bytes), size);
}

const std::string& LoadPreludeText() {
    // Thread-safe first load; the executable's resources do not change while it runs.
    static const std::string text =
        LoadResourceBytes(nullptr, kPreludeResourceId, kPreludeResourceType).value_or(std::string());
    return text;
}

}  // namespace resources
