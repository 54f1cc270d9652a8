// The binding layer under natives: conversions, record lifetime and type tags,
// protected calls.
#include <gtest/gtest.h>

#include "engine/Binding.h"
#include "tests/engine/ScriptHarness.h"

namespace {

using engine::RunResult;

// A test record that counts its live instances in alive, so tests can see when the engine frees
// records.
struct Probe : engine::Record {
    static const engine::RecordType kType;
    static int alive;
    Probe() : Record(kType) { ++alive; }
    ~Probe() override { --alive; }
    int32_t n = 7;
};
// The type tag a Probe carries, given both to its Record base and to RegisterRecordClass.
const engine::RecordType Probe::kType{"Probe"};
int Probe::alive = 0;

duk_ret_t ConstructProbe(duk_context* ctx) {
    duk_push_this(ctx);
    // The new Probe is attached to the object being constructed; the unique_ptr hands it over, so
    // the engine decides when it is destroyed.
    engine::AttachRecord(ctx, -1, std::make_unique<Probe>());
    return 0;
}
duk_ret_t GetN(duk_context* ctx, Probe& probe) {
    duk_push_int(ctx, probe.n);
    return 1;
}
duk_ret_t SetN(duk_context* ctx, Probe& probe) {
    // The setter converts its first argument by the same ToInt32 rule that EchoInt32 shows, so
    // kept.n = 12 stores 12.
    probe.n = engine::ToInt32(ctx, 0);
    return 0;
}
const engine::RecordAccessor kProbeAccessors[] = {
    {"n", engine::RecordMethod<Probe, GetN>, engine::RecordMethod<Probe, SetN>},
};

// int32(value) and uint32(value) echo the conversions; text(value) the text rule.
duk_ret_t EchoInt32(duk_context* ctx) {
    duk_push_int(ctx, engine::ToInt32(ctx, 0));
    return 1;
}
duk_ret_t EchoUint32(duk_context* ctx) {
    duk_push_uint(ctx, engine::ToUint32(ctx, 0));
    return 1;
}
duk_ret_t EchoText(duk_context* ctx) {
    engine::PushUtf8(ctx, engine::ToUtf8(ctx, 0));
    return 1;
}
// protect(fn): calls fn in protected mode, as a Windows callback would, and gives
// "ok:" and its result or "error:" and the error.
duk_ret_t Protect(duk_context* ctx) {
    // TryCall gets the copy on top of the stack with zero arguments; afterwards the result or the
    // error sits at index -1 either way.
    duk_dup(ctx, 0);
    const bool ok = engine::TryCall(ctx, 0);
    const std::string text = (ok ? "ok:" : "error:") + engine::ToUtf8(ctx, -1);
    engine::PushUtf8(ctx, text);
    return 1;
}
// probeN(record): reads a Probe argument, refusing other records.
duk_ret_t ProbeN(duk_context* ctx) {
    // RequireRecord throws a TypeError for an argument that is not a Probe, so a wrong record ends
    // the script as Failed.
    duk_push_int(ctx, engine::RequireRecord<Probe>(ctx, 0).n);
    return 1;
}

void RegisterTestNatives(engine::ScriptEngine&, duk_context* ctx) {
    static const engine::NativeFunction kNatives[] = {
        {"int32", EchoInt32, 1}, {"uint32", EchoUint32, 1}, {"text", EchoText, 1},
        {"protect", Protect, 1}, {"probeN", ProbeN, 1},
    };
    engine::RegisterGlobalFunctions(ctx, kNatives);
    // The 1 is the number of entries in kProbeAccessors.
    engine::RegisterRecordClass(ctx, {"Probe", &Probe::kType, ConstructProbe, kProbeAccessors, 1});
}

std::string RunWithTestNatives(const std::string& source, RunResult expected = RunResult::Completed) {
    tests::CapturingReceiver receiver;
    // The standard natives come first, so log and OutString exist alongside the test ones.
    std::vector<engine::Registrar> registrars = natives::StandardRegistrars();
    registrars.push_back(RegisterTestNatives);
    engine::ScriptEngine engine(registrars);
    engine.SetLogReceiver(&receiver);
    EXPECT_EQ(engine.Run("C:/t/b.js", source.c_str()), expected) << receiver.All();
    // Returns everything logged, including the run's error text when it fails, which the refusal
    // test searches.
    return receiver.All();
}

TEST(Binding, NumberConversionsWrapLikeJavaScript) {
    // Worked: 4294967301 is 2^32 + 5 and gives 5; 3.9 and -3.9 truncate toward zero; 2147483648
    // wraps to -2147483648; a missing argument, null and NaN give 0.
    EXPECT_EQ(RunWithTestNatives("log([int32(), int32(null), int32(NaN), int32(3.9), int32(-3.9), int32(4294967295),"
                                 "int32(4294967301), int32('12'), int32(2147483648)].join());"),
              "0,0,0,3,-3,-1,5,12,-2147483648");
    // -10 wraps to 2^32 - 10 = 4294967286, and 2^32 itself wraps to 0.
    EXPECT_EQ(RunWithTestNatives("log([uint32(-1), uint32(-10), uint32(4294967296)].join());"),
              "4294967295,4294967286,0");
}

TEST(Binding, TextRuleFallsBackWhenTheConversionThrows) {
    EXPECT_EQ(RunWithTestNatives("log([text(), text(null), text(1.5), text('中'), "
                                 "text({toString: function () { throw new Error('no'); }})].join('|'));"),
              "undefined|null|1.5|中|<string conversion failed>");
}

TEST(Binding, RecordsAreReleasedWhenDroppedAndWithTheEngine) {
    // alive is static and shared by every run, so it is reset first.
    Probe::alive = 0;
    EXPECT_EQ(RunWithTestNatives("for (var i = 0; i < 100; i++) new Probe();"
                                 "var kept = new Probe(); kept.n = 12; log(kept.n + ' ' + probeN(kept));"),
              "12 12");
    EXPECT_EQ(Probe::alive, 0);  // the kept one went with its engine
    // Reading n where no Probe is attached, on the prototype or on an object inheriting from one,
    // gives undefined rather than an error.
    const std::string log = RunWithTestNatives(
        "var p = new Probe(); for (var i = 0; i < 1000; i++) { var q = new Probe(); }"
        "log(String(Probe.prototype.n) + ' ' + Object.create(p).n);");
    EXPECT_EQ(log, "undefined undefined");
}

TEST(Binding, RecordsOfAnotherKindAreRefused) {
    const std::string log = RunWithTestNatives("probeN(new OutString());", RunResult::Failed);
    EXPECT_NE(log.find("TypeError: argument 1 is not a Probe record"), std::string::npos) << log;
}

TEST(Binding, ProtectedCallsKeepErrorsInsteadOfThrowing) {
    // protect(1) shows that a value that cannot be called also becomes an error text rather than a
    // thrown exception.
    EXPECT_EQ(RunWithTestNatives("log(protect(function () { return 5; }) + ' ' +"
                                 "protect(function () { throw new Error('inner'); }) + ' ' + protect(1));"),
              "ok:5 error:Error: inner error:TypeError: 1 not callable");
}

}  // namespace
