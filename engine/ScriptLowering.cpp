// The process's lowered texts: a set of quick hashes tells whether a source may have
// been lowered before, so that the MD5 is computed only then or when lowering. The texts
// kept are bounded by their total size: the least recently used go first.
#include "engine/ScriptLowering.h"

#include <functional>
#include <list>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/Md5.h"
#include "engine/LanguageRuntime.h"
#include "engine/es2015/Lowering.h"

namespace engine {
namespace {

// What an entry costs besides its text: the digest, the list and map nodes.
constexpr size_t kEntryOverhead = 128;

struct Kept {
    std::string digest;  // MD5 of the source
    size_t quickHash = 0;
    LoweredText lowered;
    size_t Bytes() const { return lowered->size() + kEntryOverhead; }
};

// All guarded by gMutex.
std::mutex gMutex;
std::list<Kept> gKept;  // the most recently used first
std::unordered_map<std::string, std::list<Kept>::iterator> gByDigest;
std::unordered_multiset<size_t> gQuickHashes;  // one per entry of gKept
size_t gKeptBytes = 0;
size_t gBudget = kKeptLoweringBudget;

size_t QuickHash(const std::string& source) {
    return std::hash<std::string_view>()(source);
}

std::string Digest(const std::string& source) {
    base::MD5 md5;
    md5.Update(source.data(), source.size());
    return md5.ToString();
}

// Called under gMutex.
void Drop(std::list<Kept>::iterator entry) {
    gKeptBytes -= entry->Bytes();
    gQuickHashes.erase(gQuickHashes.find(entry->quickHash));
    gByDigest.erase(entry->digest);
    gKept.erase(entry);
}

// Called under gMutex.
void DropOverBudget() {
    while (gKeptBytes > gBudget) Drop(std::prev(gKept.end()));
}

}  // namespace

LoweredText KeptLowering(const std::string& source) {
    const size_t quick = QuickHash(source);
    {
        std::lock_guard<std::mutex> lock(gMutex);
        if (!gQuickHashes.count(quick)) return nullptr;
    }
    const std::string digest = Digest(source);
    std::lock_guard<std::mutex> lock(gMutex);
    auto found = gByDigest.find(digest);
    if (found == gByDigest.end()) return nullptr;
    gKept.splice(gKept.begin(), gKept, found->second);
    return found->second->lowered;
}

LoweredText LowerSource(const std::string& source) {
    auto lowered = std::make_shared<const std::string>(es2015::LowerToEs5(source));
    Kept kept{Digest(source), QuickHash(source), lowered};
    std::lock_guard<std::mutex> lock(gMutex);
    auto found = gByDigest.find(kept.digest);
    if (found != gByDigest.end()) Drop(found->second);
    gKeptBytes += kept.Bytes();
    gQuickHashes.insert(kept.quickHash);
    gKept.push_front(std::move(kept));
    gByDigest[gKept.front().digest] = gKept.begin();
    DropOverBudget();
    return lowered;
}

size_t KeptLoweringBytes() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gKeptBytes;
}

void SetKeptLoweringBudget(size_t bytes) {
    std::lock_guard<std::mutex> lock(gMutex);
    gBudget = bytes;
    DropOverBudget();
}

void ForgetLanguageCaches() {
    {
        std::lock_guard<std::mutex> lock(gMutex);
        gKept.clear();
        gByDigest.clear();
        gQuickHashes.clear();
        gKeptBytes = 0;
    }
    ForgetCompiledRuntime();
}

}  // namespace engine
