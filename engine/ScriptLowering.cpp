// The process's lowered texts: a set of quick hashes tells whether a source may have
// been lowered before, so that the MD5 is computed only then or when lowering.
#include "engine/ScriptLowering.h"

#include <functional>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/Md5.h"
#include "engine/LanguageRuntime.h"
#include "engine/es2015/Lowering.h"

namespace engine {
namespace {

std::mutex gMutex;
std::unordered_set<size_t> gQuickHashes;                  // guarded by gMutex
std::unordered_map<std::string, std::string> gLowerings;  // by MD5 of the source; guarded by gMutex

size_t QuickHash(const std::string& source) {
    return std::hash<std::string_view>()(source);
}

std::string Digest(const std::string& source) {
    base::MD5 md5;
    md5.Update(source.data(), source.size());
    return md5.ToString();
}

}  // namespace

std::optional<std::string> KeptLowering(const std::string& source) {
    const size_t quick = QuickHash(source);
    {
        std::lock_guard<std::mutex> lock(gMutex);
        if (!gQuickHashes.count(quick)) return std::nullopt;
    }
    const std::string digest = Digest(source);
    std::lock_guard<std::mutex> lock(gMutex);
    auto found = gLowerings.find(digest);
    if (found == gLowerings.end()) return std::nullopt;
    return found->second;
}

std::string LowerSource(const std::string& source) {
    std::string lowered = es2015::LowerToEs5(source);
    const std::string digest = Digest(source);
    std::lock_guard<std::mutex> lock(gMutex);
    gQuickHashes.insert(QuickHash(source));
    gLowerings[digest] = lowered;
    return lowered;
}

void ForgetLanguageCaches() {
    {
        std::lock_guard<std::mutex> lock(gMutex);
        gQuickHashes.clear();
        gLowerings.clear();
    }
    ForgetCompiledRuntime();
}

}  // namespace engine
