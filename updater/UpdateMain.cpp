// Update.exe: the updater the workbench starts, hidden, at every start and from each
// window's "btnCheckUpdate", with the command line "cmd <product version>". The product
// has no update service to ask, so it checks its arguments and ends: it reads and
// writes no file and opens no connection.
// Exit code: 0 for "cmd" followed by a version (possibly empty), 2 for anything else.
#include <cwchar>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 2;

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // "cmd " with an empty version text arrives as the one argument "cmd".
    if (argc < 2 || argc > 3 || std::wcscmp(argv[1], L"cmd") != 0) return kExitUsage;
    return kExitOk;
}
