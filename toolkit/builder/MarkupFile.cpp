// Layout documents from files and archive entries, over the byte loaders.
#include "toolkit/builder/MarkupFile.h"

#include "toolkit/resources/LayoutSource.h"

namespace DuiLib {

bool LoadFromFile(CMarkup& markup, std::wstring_view name, int encoding, const ResourceLocation& location) {
    // Emptying first means a failed loader leaves no tree from an earlier load.
    markup.Release();
    const LoadedBytes loaded = LoadLocatedBytes(location, name);
    if (!loaded.Ok()) {
        // The loader's message and location go to the document, since no parse happened.
        markup.SetLastError(loaded.error, loaded.location);
        return false;
    }
    // The encoding is checked only here, by LoadFromMem, after the bytes have been read.
    return markup.LoadFromMem(loaded.bytes.data(), loaded.bytes.size(), encoding);
}

bool LoadFromFile(CMarkup& markup, std::wstring_view name, int encoding, const CDuiString& folder,
                  const CDuiString& archiveName, const ResourceLocation& context) {
    // Only builds the location from the folder, archive and context, then shares the path above.
    return LoadFromFile(markup, name, encoding, BuilderResourceLocation(folder, archiveName, context));
}

}  // namespace DuiLib
