// Unpacking a package beyond the limits, as a published executable meets it at start:
// one entry claiming 3 GB unpacked (a bomb) and 100,000 empty entries, each refused
// before anything is written. Goal: each refusal under 100 ms.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchFigures.h"
#include "publish/PackageArchive.h"
#include "tests/support/TempFolder.h"
#include "tests/toolkit/ZipTestArchives.h"

namespace {

constexpr int kIterations = 10;

std::string Bomb() {
    std::string zip = tests::MakeZip({{"Package/", ""}, {"Package/bomb.bin", std::string(1 << 20, '\0')}});
    tests::DeclareUnpackedSize(zip, 1, 3u << 30);
    return zip;
}

// Milliseconds of each refusal; the program fails when the package was not refused.
std::vector<double> TimeRefusals(const tests::TempFolder& folder, const std::string& zip) {
    const std::wstring archive = folder / L"package.zip";
    tests::WriteBytes(archive, zip);
    std::vector<double> samples;
    for (int i = 0; i < kIterations; ++i) {
        const bench::Clock::time_point start = bench::Clock::now();
        if (publish::UnzipToDir(archive, folder / L"out")) {
            std::fprintf(stderr, "bench_package_limits: a package beyond the limits was unpacked\n");
            std::exit(1);
        }
        samples.push_back(bench::MicrosecondsSince(start) / 1000.0);
    }
    return samples;
}

}  // namespace

int main() {
    tests::TempFolder folder;
    bench::PrintRow("package claiming 3 GB unpacked: refused (goal 100)",
                    bench::Summarize(TimeRefusals(folder, Bomb())), "ms");
    bench::PrintRow("package of 100,000 entries: refused (goal 100)",
                    bench::Summarize(TimeRefusals(folder, tests::MakeManyEntryZip(100000, "Package/"))), "ms");
    return 0;
}
