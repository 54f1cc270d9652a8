// LoadLibrary, CallProcAddress and GetModuleFileName with the fixture extension, which
// lies in Extensions\ beside the test executable as extensions lie beside the product.
#include <windows.h>

#include <thread>

#include "engine/PublishedEngine.h"
#include "tests/natives_process/ProcessScripts.h"

namespace {

// ext is the fixture's module number, exe the executable's path.
const std::string kLoad = R"(
var exeRecord = new OutString();
GetModuleFileName(null, exeRecord, null);
var exe = exeRecord.Value;
var extensionPath = exe.substring(0, exe.lastIndexOf('\\')) + '\\Extensions\\fixture-extension.dll';
var ext = LoadLibrary(extensionPath);
)";

// The executable path as Windows gives it, in UTF-8, for comparing with what scripts read. The
// buffer holds MAX_PATH characters.
std::string ExecutablePath() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return base::WStringToUtf8(path);
}

// CallProcAddress(module, export, text) returns the export's text result. Without a third argument
// the export gets the empty text, while an explicit undefined is passed as the text undefined. The
// loop's last call passes 1999, giving echo:1999. Module 0, ext + 100 and a missing export all
// give undefined rather than an error.
TEST(ExtensionCalls, CallsExportsWithOneTextInAndOneTextOut) {
    std::vector<tests::ScriptCase> cases = {
        {"a text", "log(CallProcAddress(ext, 'Echo', 'abc'));", "echo:abc"},
        {"two arguments pass the empty text", "log(CallProcAddress(ext, 'Echo'));", "echo:"},
        {"Chinese and characters above U+FFFF", "log(CallProcAddress(ext, 'Echo', '中文😀'));", "echo:中文😀"},
        {"numbers as their text", "log(CallProcAddress(ext, 'Echo', 1.5));", "echo:1.5"},
        {"null as its text", "log(CallProcAddress(ext, 'Echo', null));", "echo:null"},
        {"explicit undefined is a third argument", "log(CallProcAddress(ext, 'Echo', undefined));", "echo:undefined"},
        {"stdcall export", "log(CallProcAddress(ext, 'EchoStdcall', 'x'));", "stdcall:x"},
        {"many calls in a row", "var s = ''; for (var i = 0; i < 2000; ++i) s = CallProcAddress(ext, 'Echo', i); log(s);",
         "echo:1999"},
        {"null result gives the empty string", "log('[' + CallProcAddress(ext, 'ReturnNull', 'x') + ']');", "[]"},
        {"missing export gives undefined", "log(String(CallProcAddress(ext, 'NoSuchExport', 'x')));", "undefined"},
        {"unknown module number gives undefined", "log(String(CallProcAddress(ext + 100, 'Echo', 'x')));", "undefined"},
        {"module 0 gives undefined", "log(String(CallProcAddress(0, 'Echo', 'x')));", "undefined"},
    };
    // Every case's source starts with kLoad, so ext, exe and extensionPath exist in each script.
    for (tests::ScriptCase& row : cases) row.source = kLoad + row.source;
    tests::ExpectLogs(cases);
}

// The path is compared without regard to case, and the returned count must equal the length of the
// text read.
TEST(Libraries, GivesModuleNumbersThatGetModuleFileNameAccepts) {
    std::vector<tests::ScriptCase> cases = {
        {"a loaded library has a number", "log(ext > 0);", "true"},
        {"the same library twice gives the same number", "log(LoadLibrary(extensionPath) === ext);", "true"},
        {"a missing library gives 0", "log(LoadLibrary(extensionPath + '.missing'));", "0"},
        {"the library's path",
         "var o = new OutString(); var n = GetModuleFileName(ext, o, null);"
         " log((o.Value.toLowerCase() === extensionPath.toLowerCase()) + ',' + (n === o.Value.length));",
         "true,true"},
    };
    for (tests::ScriptCase& row : cases) row.source = kLoad + row.source;
    tests::ExpectLogs(cases);
}

TEST(ModulePaths, ReadsOnlyWhatWindowsWrote) {
    // Expected texts are built from ExecutablePath. A null size reads the whole path, while a
    // missing or negative size reads nothing. Size 5 returns 5 and leaves at most five characters,
    // which must be a prefix of the path.
    const std::string exe = ExecutablePath();
    tests::ExpectLogs({
        {"null module and size: the executable",
         "var o = new OutString(); var n = GetModuleFileName(null, o, null); log(o.Value + '|' + n);",
         exe + "|" + std::to_string(exe.size())},
        {"module 0 is the executable too", "var o = new OutString(); GetModuleFileName(0, o, 260); log(o.Value);", exe},
        {"a size too small cuts the path",
         "var o = new OutString(); var n = GetModuleFileName(null, o, 5); log(n + '|' + (o.Value.length <= 5) + '|' +"
         " (o.Value === '" + tests::JsPath(base::Utf8ToWString(exe)) + "'.substring(0, o.Value.length)));",
         "5|true|true"},
        {"missing size reads nothing", "var o = new OutString(); log(GetModuleFileName(null, o) + '[' + o.Value + ']');",
         "0[]"},
        {"negative size reads nothing",
         "var o = new OutString(); GetModuleFileName(null, o, null); log(GetModuleFileName(null, o, -1) + '[' + o.Value + ']');",
         "0[]"},
        {"absurd size is bounded", "var o = new OutString(); GetModuleFileName(null, o, 0x7fffffff); log(o.Value);", exe},
        {"unknown module number", "var o = new OutString(); log(GetModuleFileName(12345, o, null) + '[' + o.Value + ']');",
         "0[]"},
    });
}

// The engine lives only inside the braces and the receiver outside them, so the receiver outlives
// it. The fixture is loaded twice while the engine runs. Once the engine ends, GetModuleHandleW no
// longer finds the fixture, so both loads were released.
TEST(Libraries, EngineReleasesItsLibrariesWhenItEnds) {
    tests::CapturingReceiver receiver;
    {
        engine::ScriptEngine engine(natives::StandardRegistrars());
        engine.SetLogReceiver(&receiver);
        engine.Run("C:/t/test.js", (kLoad + "log(ext); LoadLibrary(extensionPath);").c_str());
        EXPECT_NE(GetModuleHandleW(L"fixture-extension.dll"), nullptr) << receiver.All();
    }
    EXPECT_EQ(GetModuleHandleW(L"fixture-extension.dll"), nullptr);
}

// The log must stay exactly calling and the result must be Stopped: the script ends when
// SleepThenEcho returns, so ' went on' is never logged.
TEST(ExtensionCalls, StopDuringACallEndsTheScriptWhenTheCallReturns) {
    const tests::StoppedRun run = tests::RunScriptStoppedInside(
        kLoad + "log('calling'); CallProcAddress(ext, 'SleepThenEcho', 'x'); log(' went on');", "calling");
    ASSERT_TRUE(run.reached) << run.log;
    EXPECT_EQ(run.result, engine::RunResult::Stopped);
    EXPECT_EQ(run.log, "calling");
}

}  // namespace
