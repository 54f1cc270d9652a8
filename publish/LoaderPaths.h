// Where a published executable puts its package when it starts: a working folder named
// after a new GUID below "Velquarin" in the user's application-data folder, holding the
// unpacked "Package" folder. Portable: no Windows headers. Pure functions, safe on any
// thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace publish {

// The folder below the application-data folder that holds every working folder.
inline constexpr wchar_t kWorkingFoldersName[] = L"Velquarin";
// The package archive as it is written into the working folder before it is unpacked.
inline constexpr wchar_t kPackageTempName[] = L"tmp.zip";
// The folder every package entry lies in.
inline constexpr wchar_t kPackageFolderName[] = L"Package";
// The loader window's skin archive inside the package folder.
inline constexpr wchar_t kLoaderSkinArchive[] = L"ScriptLoaderSkin.dll";

// The fields of a GUID as Windows keeps them.
struct GuidFields {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};
};

// "{XXXXXXXX-XXXX-xxxx-XXXX-XXXXXXXXXXXX}": hexadecimal digits, those of the third group
// in lower case and all others in upper case.
std::wstring WorkingFolderName(const GuidFields& guid);

// True only for a name WorkingFolderName makes, letter case included: the start removes
// nothing below "Velquarin" that it did not make.
bool IsWorkingFolderName(std::wstring_view name);

// The file beside each working folder that its start holds open while it uses the
// folder: the folder's name followed by this.
inline constexpr wchar_t kWorkingFolderLockSuffix[] = L".lock";

// workingFolder + "\Package".
std::wstring PackageFolder(const std::wstring& workingFolder);

// workingFolder + "\Package\" + scriptName + ".js": the packaged script.
std::wstring PackagedScriptPath(const std::wstring& workingFolder, const std::wstring& scriptName);

}  // namespace publish
