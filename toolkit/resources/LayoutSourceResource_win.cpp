// Layout and image bytes from module resources.
#include "toolkit/resources/LayoutSourceResource_win.h"

#include "toolkit/resources/LayoutSourceLimits.h"

namespace DuiLib {
namespace {

std::wstring ResourceLabel(unsigned id, const wchar_t* type) {
    // The label is "type/id", for example L"XML" and 5 give "XML/5"; a null type gives "/5". It is
    // used only as the reported location.
    return std::wstring(type != nullptr ? type : L"") + L"/" + std::to_wstring(id);
}

}  // namespace

LoadedBytes LoadModuleResourceBytes(HMODULE module, unsigned id, const wchar_t* type, std::uint64_t maxBytes) {
    const std::wstring label = ResourceLabel(id, type);
    // These checks run before FindResourceW because MAKEINTRESOURCEW carries only 16 bits and 0 is
    // no resource number; a null type would have no meaning to the lookup.
    if (id == 0 || id > 0xFFFF || type == nullptr) return LoadFailure(kErrorResourceMissing, label);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    // Resource memory belongs to the module: nothing to free after the copy.
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) return LoadFailure(kErrorResourceMissing, label);
    // SizeofResource returns a DWORD; a zero-size resource is refused as empty by SizeRefusal.
    const DWORD size = SizeofResource(module, found);
    if (const wchar_t* refusal = SizeRefusal(size, maxBytes)) return LoadFailure(refusal, label);
    // The bytes are copied out of the module's memory, so the result does not depend on the module
    // staying loaded.
    return LoadedBytes{std::string(static_cast<const char*>(data), size), std::wstring(), label};
}

}  // namespace DuiLib
