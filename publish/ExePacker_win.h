// Handing a published executable to the outside packer "upx.exe". UI thread of the
// publisher: it waits for the packer without a time-out.
#pragma once

#include <string>

namespace publish {

// Starts `packerPath` with "-6 -v" and the quoted short form of `executable`, and waits
// for it to end; the packer rewrites the file in place. Skipped when either short form
// cannot be had (no packer there) or does not fit MAX_PATH. The packer's outcome is
// not consulted.
void PackExecutable(const std::wstring& packerPath, const std::wstring& executable);

}  // namespace publish
