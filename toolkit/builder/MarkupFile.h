// Reading a layout document from where a resource location or a module's resources say,
// and recording the loader's failure in the document. Each load first empties the
// document; on failure the document holds the reason (GetLastErrorMessage, with the file,
// archive or resource as GetLastErrorLocation).
//
// Threads: any thread; the document belongs to the caller.
#pragma once

#include <string_view>

#include "toolkit/builder/Markup.h"
#include "toolkit/resources/ResourceLocation.h"

namespace DuiLib {

// `name` read from `location` (a plain file, or an entry of its archive) and parsed.
bool LoadFromFile(CMarkup& markup, std::wstring_view name, int encoding, const ResourceLocation& location);

// The form of a builder with a folder and archive name of its own: folder + "\" + name, or
// the entry `name` of folder + "\" + archiveName when that is not empty. The resource type
// is kept by the caller but decides nothing. `context` is the location of the window the
// load works for; its held-open archive is used when it is that same file.
bool LoadFromFile(CMarkup& markup, std::wstring_view name, int encoding, const CDuiString& folder,
                  const CDuiString& archiveName, const ResourceLocation& context);

}  // namespace DuiLib
