// Reading and writing whole text files.
#include "base/TextFile.h"

#include <windows.h>

#include <algorithm>

#include "base/FileWrite.h"
#include "base/ScopedHandle_win.h"
#include "base/Utf.h"

namespace base {
namespace {

// ReadFile takes a 32-bit count; large files are read in pieces.
constexpr size_t kLargestRead = size_t{1} << 30;

// Up to `limit` bytes from the start of the file; nothing when it cannot be opened or
// read. A file that shrinks while being read gives what was there.
std::optional<std::string> ReadFileBytes(const std::wstring& path, size_t limit) {
    const ScopedFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file.IsValid() || !GetFileSizeEx(file.Get(), &size)) return std::nullopt;
    const auto fileSize = static_cast<unsigned long long>(size.QuadPart);
    std::string bytes(static_cast<size_t>(std::min<unsigned long long>(fileSize, limit)), '\0');
    size_t total = 0;
    while (total < bytes.size()) {
        const auto chunk = static_cast<DWORD>(std::min(bytes.size() - total, kLargestRead));
        DWORD read = 0;
        if (!ReadFile(file.Get(), bytes.data() + total, chunk, &read, nullptr)) return std::nullopt;
        if (read == 0) break;
        total += read;
    }
    bytes.resize(total);
    return bytes;
}

}  // namespace

TextFileEncoding GetFileEncoding(const std::wstring& path) {
    const auto head = ReadFileBytes(path, 3);
    return head ? DetectTextEncoding(*head) : TextFileEncoding::Ansi;
}

std::optional<std::wstring> ReadTextFile(const std::wstring& path) {
    // The encoding comes from the same bytes, so a rewrite in between cannot mix them up.
    const auto bytes = ReadFileBytes(path, SIZE_MAX);
    if (!bytes) return std::nullopt;
    return DecodeText(*bytes, DetectTextEncoding(*bytes));
}

std::optional<ScriptText> ReadScriptFile(const std::wstring& path) {
    const auto bytes = ReadFileBytes(path, SIZE_MAX);
    if (!bytes) return std::nullopt;
    const TextFileEncoding encoding = DetectScriptEncoding(*bytes);
    return ScriptText{DecodeText(*bytes, encoding), encoding, UnreadBytesFrom(*bytes, encoding)};
}

std::wstring UnreadScriptText(size_t unreadFrom) {
    return L"文件从第 " + std::to_wstring(unreadFrom + 1) + L" 个字节起无法读成文字";
}

std::string UnreadScriptReport(const std::wstring& path, size_t unreadFrom) {
    return WStringToUtf8(path + L": " + UnreadScriptText(unreadFrom) + L",没有运行");
}

std::wstring ReadTextFileString(const std::wstring& path) {
    return ReadTextFile(path).value_or(std::wstring());
}

bool WriteTextFile(const std::wstring& path, std::wstring_view text) {
    if (path.empty()) return false;
    return WriteTextFile(path, text, GetFileEncoding(path));
}

bool WriteTextFile(const std::wstring& path, std::wstring_view text, TextFileEncoding encoding) {
    if (path.empty()) return false;
    return ReplaceFileContent(path, EncodeTextForFile(text, encoding).bytes);
}

}  // namespace base
