// Stream natives over the C runtime, behind a per-engine table of stream ids.
#include "natives/FileStreams.h"

#include <cstdint>
#include <cstdio>
#include <map>

#include "engine/Binding.h"
#include "engine/ScriptEngine.h"
#include "natives/OutString.h"

namespace natives {
namespace {

// fread refuses requests above this many bytes before allocating.
constexpr int64_t kMaxReadBytes = 256LL * 1024 * 1024;

// Per-engine table from script-visible ids to open C streams; ids come from a counter that only
// grows, so a closed id is not handed out again while it runs.
class StreamTable : public engine::EngineSlot {
public:
    // Closes each stream still in the table when the table itself is destroyed, so streams a
    // script never closed are still closed then.
    ~StreamTable() override {
        for (auto& entry : streams_) std::fclose(entry.second);
    }
    uint32_t Add(FILE* stream) {
        const uint32_t id = nextId_++;
        streams_[id] = stream;
        return id;
    }
    FILE* Find(uint32_t id) const {
        auto found = streams_.find(id);
        return found == streams_.end() ? nullptr : found->second;
    }
    // An unknown id gives null and erases nothing, so closing one id twice closes its stream once.
    FILE* Remove(uint32_t id) {
        FILE* stream = Find(id);
        streams_.erase(id);
        return stream;
    }

private:
    std::map<uint32_t, FILE*> streams_;
    uint32_t nextId_ = 1;  // 0 stays the failure result of fopen
};

StreamTable& Streams(duk_context* ctx) { return engine::ScriptEngine::Of(ctx).Slot<StreamTable>(); }

// An id of 0 or one not in the table gives null, which each native below answers with its failure
// result.
FILE* StreamArgument(duk_context* ctx, duk_idx_t index) { return Streams(ctx).Find(engine::ToUint32(ctx, index)); }

}  // namespace

// The first character must be r, w or a; the rest may hold at most one '+' and one of 'b' or 't',
// in any order: "rb+" passes, "r++" and "rbt" fail.
bool IsValidStreamMode(std::wstring_view mode) {
    if (mode.empty() || (mode[0] != L'r' && mode[0] != L'w' && mode[0] != L'a')) return false;
    int plus = 0, binary = 0, text = 0;
    for (wchar_t c : mode.substr(1)) {
        if (c == L'+') ++plus;
        else if (c == L'b') ++binary;
        else if (c == L't') ++text;
        else return false;
    }
    return plus <= 1 && binary + text <= 1;
}

duk_ret_t NativeFopen(duk_context* ctx) {
    const std::wstring path = engine::ToWide(ctx, 0);
    const std::wstring mode = engine::ToWide(ctx, 1);
    // A rejected mode never reaches _wfopen and yields id 0 like a failed open.
    FILE* stream = IsValidStreamMode(mode) ? _wfopen(path.c_str(), mode.c_str()) : nullptr;
    duk_push_uint(ctx, stream ? Streams(ctx).Add(stream) : 0);
    return 1;
}

duk_ret_t NativeFtell(duk_context* ctx) {
    FILE* stream = StreamArgument(ctx, 0);
    duk_push_number(ctx, stream ? static_cast<double>(_ftelli64(stream)) : -1.0);
    return 1;
}

duk_ret_t NativeFseek(duk_context* ctx) {
    FILE* stream = StreamArgument(ctx, 0);
    const int32_t offset = engine::ToInt32(ctx, 1);
    const int32_t origin = engine::ToInt32(ctx, 2);
    const bool validOrigin = origin == SEEK_SET || origin == SEEK_CUR || origin == SEEK_END;
    // The origin is checked before fseek; an unknown stream or origin gives -1.
    duk_push_int(ctx, stream && validOrigin ? std::fseek(stream, offset, origin) : -1);
    return 1;
}

duk_ret_t NativeRewind(duk_context* ctx) {
    if (FILE* stream = StreamArgument(ctx, 0)) std::rewind(stream);
    return 0;
}

duk_ret_t NativeFread(duk_context* ctx) {
    const int32_t size = engine::ToInt32(ctx, 1);
    const int32_t count = engine::ToInt32(ctx, 2);
    FILE* stream = StreamArgument(ctx, 3);
    OutStringData& record = engine::RequireRecord<OutStringData>(ctx, 0);  // after the conversions
    // Computed in 64 bits, so two positive 32-bit ints cannot overflow it: size 4096 and count
    // 65536 give exactly 268435456 bytes, the cap, and are allowed.
    const int64_t total = static_cast<int64_t>(size) * count;
    if (!stream || size <= 0 || count <= 0 || total > kMaxReadBytes) {
        duk_push_int(ctx, 0);
        return 1;
    }
    std::string buffer(static_cast<size_t>(total), '\0');
    const size_t items = std::fread(buffer.data(), static_cast<size_t>(size), static_cast<size_t>(count), stream);
    // The record holds all `total` bytes, zeros past what fread filled; the returned item count
    // tells how many are read.
    record.text = std::move(buffer);
    duk_push_int(ctx, static_cast<duk_int_t>(items));
    return 1;
}

duk_ret_t NativeFclose(duk_context* ctx) {
    if (FILE* stream = Streams(ctx).Remove(engine::ToUint32(ctx, 0))) std::fclose(stream);
    return 0;
}

}  // namespace natives
