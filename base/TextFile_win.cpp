// Reading and writing whole text files.
#include "base/TextFile.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "base/FileWrite.h"
#include "base/ScopedHandle_win.h"
#include "base/Utf.h"

namespace base {
namespace {

// ReadFile takes a 32-bit count; large files are read in pieces.
constexpr size_t kLargestRead = size_t{1} << 30;

ScopedFileHandle OpenForReading(const std::wstring& path) {
    return ScopedFileHandle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::optional<unsigned long long> FileSize(const ScopedFileHandle& file) {
    LARGE_INTEGER size{};
    if (!file.IsValid() || !GetFileSizeEx(file.Get(), &size)) return std::nullopt;
    return static_cast<unsigned long long>(size.QuadPart);
}

// Up to `limit` bytes from the start of the open file; nothing when it cannot be read.
// A file that shrinks while being read gives what was there.
std::optional<std::string> ReadFileBytes(const ScopedFileHandle& file, unsigned long long limit) {
    const std::optional<unsigned long long> fileSize = FileSize(file);
    if (!fileSize) return std::nullopt;
    std::string bytes(static_cast<size_t>(std::min(*fileSize, limit)), '\0');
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

std::optional<std::string> ReadFileBytes(const std::wstring& path, unsigned long long limit) {
    return ReadFileBytes(OpenForReading(path), limit);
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

std::optional<unsigned long long> ScriptFileTooLarge(const std::wstring& path) {
    const std::optional<unsigned long long> size = FileSize(OpenForReading(path));
    if (!size || *size <= kLargestScriptBytes) return std::nullopt;
    return size;
}

// The size is taken from the handle the bytes are read through, so a file that grows
// in between is still read no further than the limit.
std::optional<ScriptText> ReadScriptFile(const std::wstring& path) {
    const ScopedFileHandle file = OpenForReading(path);
    const std::optional<unsigned long long> size = FileSize(file);
    if (!size) return std::nullopt;
    if (*size > kLargestScriptBytes) return ScriptText{std::wstring(), TextFileEncoding::Ansi, 0, *size};
    const auto bytes = ReadFileBytes(file, kLargestScriptBytes);
    if (!bytes) return std::nullopt;
    const TextFileEncoding encoding = DetectScriptEncoding(*bytes);
    return ScriptText{DecodeText(*bytes, encoding), encoding, UnreadBytesFrom(*bytes, encoding), std::nullopt};
}

std::wstring TooLargeScriptText(unsigned long long bytes) {
    return L"文件有 " + std::to_wstring(bytes) + L" 个字节,超过脚本的上限 " + std::to_wstring(kLargestScriptBytes) +
           L" 个字节";
}

std::wstring UnreadScriptText(const ScriptText& script) {
    if (script.tooLargeBytes) return TooLargeScriptText(*script.tooLargeBytes);
    return L"文件从第 " + std::to_wstring(script.unreadFrom.value_or(0) + 1) + L" 个字节起无法读成文字";
}

std::string UnreadScriptReport(const std::wstring& path, const ScriptText& script) {
    return WStringToUtf8(path + L": " + UnreadScriptText(script) + L",没有运行");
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
