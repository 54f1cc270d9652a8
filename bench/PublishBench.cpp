// Publishing a script whose package is about 1 MB (its layouts folder holds 1 MB of
// bytes that do not compress): package folder, archive, copy of the workbench's
// executable with its resources, clean-up and saved options. No packer.
#include <windows.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/DirTree.h"
#include "base/FileWrite.h"
#include "base/Paths.h"
#include "bench/BenchFigures.h"
#include "publish/ScriptPublisher.h"

namespace {

constexpr int kWarmUp = 1;
constexpr int kIterations = 10;
constexpr std::size_t kPackageBytes = 1 << 20;

std::string IncompressibleBytes(std::size_t size) {
    std::mt19937 random(20240601);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// A program folder with the built executable and loader skin, and a library with one
// script; false when something could not be put there.
bool Prepare(const std::wstring& root, publish::PublishRequest& request) {
    const std::wstring bin = base::GetModuleDirString();
    request.programFolder = root + L"program\\";
    const std::wstring library = root + L"Scripts\\";
    request.scriptPath = library + L"bench.js";
    request.options.packExecutable = false;
    return CreateDirectoryW(root.c_str(), nullptr) && CreateDirectoryW(request.programFolder.c_str(), nullptr) &&
           CreateDirectoryW(library.c_str(), nullptr) && CreateDirectoryW((library + L"_bench").c_str(), nullptr) &&
           CopyFileW((bin + L"Velquarin.exe").c_str(), (request.programFolder + L"Velquarin.exe").c_str(), FALSE) &&
           CopyFileW((bin + L"ScriptLoaderSkin.dll").c_str(), (request.programFolder + L"ScriptLoaderSkin.dll").c_str(),
                     FALSE) &&
           base::ReplaceFileContent(request.scriptPath, "log('bench');\n") &&
           base::ReplaceFileContent(library + L"_bench\\data.bin", IncompressibleBytes(kPackageBytes));
}

// Milliseconds of one publish; nothing when it failed.
std::optional<double> OnePublish(const publish::PublishRequest& request) {
    const bench::Clock::time_point start = bench::Clock::now();
    if (publish::PublishScript(request).outcome != publish::PublishOutcome::kPublished) return std::nullopt;
    return bench::MicrosecondsSince(start) / 1000.0;
}

// The samples after the warm-up; nothing when a publish failed.
std::optional<std::vector<double>> TimePublishes(const publish::PublishRequest& request) {
    std::vector<double> samples;
    for (int i = 0; i < kWarmUp + kIterations; ++i) {
        const std::optional<double> ms = OnePublish(request);
        if (!ms) return std::nullopt;
        if (i >= kWarmUp) samples.push_back(*ms);
    }
    return samples;
}

}  // namespace

int main() {
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    const std::wstring root = std::wstring(temp) + L"tv_bench_publish_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    publish::PublishRequest request;
    const std::optional<std::vector<double>> samples =
        Prepare(root, request) ? TimePublishes(request) : std::nullopt;
    base::DeleteDir(root);
    if (!samples) {
        std::fprintf(stderr, "bench_publish: the publish failed\n");
        return 1;
    }
    bench::PrintRow("publish: script with a 1 MB package", bench::Summarize(*samples), "ms");
    return 0;
}
