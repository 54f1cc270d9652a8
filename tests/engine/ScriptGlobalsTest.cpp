// The first native table: records, streams, whole files, modules, key names, the
// running script's folder and name, commands, message boxes and exit.
#include <windows.h>

#include <gtest/gtest.h>

#include "base/MessageBox.h"
#include "base/TextFile.h"
#include "natives/FileStreams.h"
#include "natives/ModuleLoader.h"
#include "tests/engine/ScriptHarness.h"

namespace {

using engine::RunResult;
using tests::RunScript;

using tests::ExpectLogs;

// ExpectLogs takes rows of note, source and expected log, plus an optional origin path used as the
// script's name. The rows check that Value reads empty on a new record and ignores assignment even
// in strict code. They also check that only instances made by the constructor carry a record, not
// the prototype or objects inheriting from it.
TEST(OutStringRecord, HoldsTextThatScriptsReadButCannotWrite) {
    ExpectLogs({
        {"new record reads empty", "log('[' + new OutString().Value + ']');", "[]"},
        {"assignment ignored, no error", "'use strict'; var o = new OutObject(); o.Value = 'x'; log('[' + o.Value + ']');",
         "[]"},
        {"both classes exist", "log(typeof OutString + typeof OutObject);", "functionfunction"},
        {"prototype holds no record", "log(String(OutString.prototype.Value));", "undefined"},
        {"plain object with the record prototype holds none",
         "var o = Object.create(new OutString()); log(String(o.Value));", "undefined"},
    });
}

TEST(OutStringRecord, RefusesMisuse) {
    struct Case {
        const char* note;
        const char* source;
        const char* error;
    } const cases[] = {
        {"class called without new", "OutString();", "TypeError: OutString and OutObject need new"},
        {"plain object where a record is expected", "fread({}, 1, 1, 1);", "TypeError: argument 1 is not an OutString record"},
        {"number where a record is expected", "fread(5, 1, 1, 1);", "TypeError: argument 1 is not an OutString record"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        const tests::ScriptRun run = RunScript(row.source);
        EXPECT_EQ(run.result, RunResult::Failed);
        // The report begins with the origin and line, so only the error text is searched for.
        EXPECT_NE(run.log.find(row.error), std::string::npos) << run.log;
    }
}

TEST(FileStreams, ReadSeekTellAndCloseThroughStreamIds) {
    tests::TempFolder folder;
    const std::wstring path = folder / L"数据.txt";  // a name outside plain ASCII
    tests::WriteBytes(path, "abcd");
    // JsPath gives the path in a form that is placed inside the single-quoted script literals
    // below.
    const std::string p = tests::JsPath(path);
    // A read of count 10 from the 4-byte file returns 4 items of size 1. Seeking to 2 with origin
    // 0 returns 0 and tell gives 2; rewind brings tell back to 0, and origin 7 is refused with -1.
    // In the third row 4 bytes hold one whole 3-byte item and 1 byte left over. fread returns 1,
    // yet Value holds all four bytes.
    ExpectLogs({
        {"read a 4-byte file with count 10",
         "var f = fopen('" + p + "', 'rb'); var o = new OutString();"
         "log(f > 0 ? 'open ' : 'closed '); log(fread(o, 1, 10, f) + ' ' + o.Value); fclose(f);",
         "open 4 abcd"},
        {"seek and tell",
         "var f = fopen('" + p + "', 'rb'); log(fseek(f, 2, 0) + ' ' + ftell(f) + ' ');"
         "rewind(f); log(ftell(f) + ' '); log(fseek(f, 0, 7)); fclose(f);",
         "0 2 0 -1"},
        {"items smaller than the rest are not counted",
         "var f = fopen('" + p + "', 'rb'); var o = new OutString(); log(fread(o, 3, 2, f) + ' ' + o.Value); fclose(f);",
         "1 abcd"},
        {"fclose and rewind give undefined", "log(String(fclose(0)) + String(rewind(0)));", "undefinedundefined"},
    });
}

TEST(FileStreams, RefusesUnknownStreamsBadModesAndHugeReads) {
    tests::TempFolder folder;
    const std::wstring path = folder / L"a.txt";
    tests::WriteBytes(path, "abcd");
    const std::string p = tests::JsPath(path);
    // Failures are signalled by return values, never by thrown errors. fopen gives 0, ftell and
    // fseek give -1, and fread gives 0. In the last row size times count is 65536 × 65536 =
    // 4294967296 bytes, over the read limit, so the call returns 0.
    ExpectLogs({
        {"missing file", "log(fopen('" + tests::JsPath(folder / L"missing.txt") + "', 'r'));", "0"},
        {"missing mode", "log(fopen('" + p + "'));", "0"},
        {"unknown mode letters", "log(fopen('" + p + "', 'rz'));", "0"},
        {"stream 0 and unknown ids", "log(ftell(0) + ' ' + fseek(12345, 0, 0) + ' ' + fread(new OutString(), 1, 1, 99));",
         "-1 -1 0"},
        {"closed stream", "var f = fopen('" + p + "', 'r'); fclose(f); log(ftell(f) + ' ' + fread(new OutString(), 1, 1, f));",
         "-1 0"},
        {"size or count not positive",
         "var f = fopen('" + p + "', 'r'); var o = new OutString(); log(fread(o, 0, 5, f) + ' ' + fread(o, 1, -1, f)); fclose(f);",
         "0 0"},
        {"product above the limit refused before allocating",
         "var f = fopen('" + p + "', 'r'); log(fread(new OutString(), 65536, 65536, f)); fclose(f);", "0"},
    });
}

// Per the rows, a valid mode is one of r, w or a, optionally followed by + and one of b or t in
// either order. Doubled +, both b and t, an empty mode, other letters and a ccs= suffix are all
// refused.
TEST(FileStreams, ModeCheck) {
    struct Case {
        const wchar_t* mode;
        bool valid;
    } const cases[] = {
        {L"r", true},   {L"w+", true},   {L"ab", true},  {L"r+b", true}, {L"rb+", true}, {L"wt", true},
        {L"", false},   {L"x", false},   {L"rbt", false}, {L"r++", false}, {L"undefined", false},
        {L"r,ccs=UTF-8", false},
    };
    for (const Case& row : cases) {
        // The wide mode is narrowed character by character for the trace label; all modes in the
        // table are ASCII.
        SCOPED_TRACE(std::string(row.mode, row.mode + wcslen(row.mode)));
        EXPECT_EQ(natives::IsValidStreamMode(row.mode), row.valid);
    }
}

TEST(FileStreams, StreamsLeftOpenAreClosedWithTheEngine) {
    tests::TempFolder folder;
    const std::wstring path = folder / L"a.txt";
    tests::WriteBytes(path, "x");
    // RunScript ends its engine before returning, and the stream fopen left open must be closed by
    // then.
    RunScript("fopen('" + tests::JsPath(path) + "', 'r');");
    // An open handle without delete sharing would make this fail.
    EXPECT_TRUE(DeleteFileW(path.c_str()));
}

TEST(WholeTextFiles, ReadAndWriteThroughTheEncodingOfTheFile) {
    tests::TempFolder folder;
    const std::wstring utf8 = folder / L"u8.txt";
    // The file holds the UTF-8 byte-order mark followed by two Chinese characters.
    tests::WriteBytes(utf8, "\xEF\xBB\xBF" "中文");
    const std::wstring utf16 = folder / L"u16.txt";
    // The explicit length 6 keeps the embedded zero bytes, which would otherwise end the literal.
    // This gives the UTF-16LE mark FF FE followed by A and B.
    tests::WriteBytes(utf16, std::string("\xFF\xFE" "A\0B\0", 6));
    const std::wstring created = folder / L"new.txt";
    // readFile drops the mark from the text, so the UTF-8 file reads as length 2. writeFile
    // returns true or false rather than throwing, and a missing file reads as an empty string.
    ExpectLogs({
        {"missing file reads empty", "log('[' + readFile('" + tests::JsPath(folder / L"none.txt") + "') + ']');", "[]"},
        {"the UTF-8 mark is no text", "var t = readFile('" + tests::JsPath(utf8) + "'); log(t.length + t);", "2中文"},
        {"the UTF-16 mark neither", "log(readFile('" + tests::JsPath(utf16) + "'));", "AB"},
        {"a file read and written back keeps its mark",
         "log(String(writeFile('" + tests::JsPath(utf8) + "', readFile('" + tests::JsPath(utf8) + "'))));", "true"},
        {"write then read back", "log(String(writeFile('" + tests::JsPath(created) + "', '写入 ok')));"
         "log(readFile('" + tests::JsPath(created) + "'));", "true写入 ok"},
        {"write into a missing folder fails",
         "log(String(writeFile('" + tests::JsPath(folder / L"no\\such\\f.txt") + "', 'x')));", "false"},
    });
    // A file created by writeFile gets no byte-order mark.
    EXPECT_EQ(tests::ReadBytes(created), "\xD0\xB4\xC8\xEB ok");  // code page 936
    // Writing the UTF-8 file back with its own text left the original bytes, mark included.
    EXPECT_EQ(tests::ReadBytes(utf8), "\xEF\xBB\xBF" "中文");
}

// The lookup ignores case. Per the rows it gives the Windows virtual-key codes: 13 for Enter, 65
// for A, 118 for F7 and 222 for the apostrophe key. Unknown, empty, missing and non-ASCII names
// all give 4294967295.
TEST(KeyNames, LookUpVirtualKeyCodesByNameWithoutRegardToCase) {
    ExpectLogs({
        {"Enter in three spellings", "log([getVirtualKeyKey('ENTER'), getVirtualKeyKey('enter'), getVirtualKeyKey('Enter')].join());",
         "13,13,13"},
        {"letters, F keys, punctuation", "log([getVirtualKeyKey('A'), getVirtualKeyKey('f7'), getVirtualKeyKey(\"'\")].join());",
         "65,118,222"},
        {"unknown names give 2^32 - 1", "log([getVirtualKeyKey('Ctrl'), getVirtualKeyKey(''), getVirtualKeyKey()].join());",
         "4294967295,4294967295,4294967295"},
        {"non-ASCII names match nothing", "log(getVirtualKeyKey('回车'));", "4294967295"},
    });
}

TEST(RunningScript, FolderAndNameComeFromTheCallingScript) {
    // The folder always comes with Windows separators, so that a name appended after
    // its closing '\\' makes one path.
    ExpectLogs({{"backslash path", "log(getCurrentScriptPath() + '|' + getCurrentScriptName());", "C:\\s\\|main"}},
               "C:\\s\\main.js");
    // A slash-separated origin still yields the folder with backslashes and the name without its
    // .js extension.
    ExpectLogs({{"slash path", "log(getCurrentScriptPath() + '|' + getCurrentScriptName());", "C:\\s\\|main"}},
               "C:/s/main.js");
    // Called from a prelude function, both still describe the script.
    tests::CapturingReceiver receiver;
    engine::ScriptEngine engine(natives::StandardRegistrars());
    engine.SetLogReceiver(&receiver);
    // The prelude defines where() in the shared context, and the script run after it calls that
    // function.
    engine.Run("C:/s/main.jscommon", "function where() { return getCurrentScriptPath() + '|' + getCurrentScriptName(); }");
    engine.Run("C:/s/main.js", "log(where());");
    EXPECT_EQ(receiver.All(), "C:\\s\\|main");
}

TEST(RunningScript, AModuleInASubfolderGetsItsOwnFolderWithWindowsSeparators) {
    tests::TempFolder folder;
    CreateDirectoryW((folder / L"sub").c_str(), nullptr);
    tests::WriteBytes(folder / L"sub\\m.js", "log(getCurrentScriptPath() + '|' + getCurrentScriptName());");
    // folder.Path() ends with a separator, so names can be appended to dir directly.
    const std::string dir = base::WStringToUtf8(folder.Path());
    // The folder is the module's own sub folder, not the origin's, and it comes with a backslash
    // whichever separator the require string used.
    ExpectLogs({{"slash", "require('sub/m.js');", dir + "sub\\|m"},
                {"backslash", "require('sub\\\\m.js');", dir + "sub\\|m"}},
               dir + "main.js");
}

// Identity lowercases the path, turns backslashes into slashes, removes "." segments and empty
// segments, and lets ".." drop the segment before it. A leading ".." with nothing to drop is kept.
TEST(Modules, IdentityIgnoresCaseSeparatorsAndDotFolders) {
    struct Case {
        const wchar_t* path;
        const wchar_t* identity;
    } const cases[] = {
        {L"C:\\S\\Main.js", L"c:/s/main.js"},
        {L"C:/s/./lib/../main.js", L"c:/s/main.js"},
        {L"C:/s//lib/x.js", L"c:/s/lib/x.js"},
        {L"/m/a.js", L"/m/a.js"},
        {L"../a.js", L"../a.js"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(base::WStringToUtf8(row.path));
        EXPECT_EQ(natives::ModuleIdentity(row.path), row.identity);
    }
}

// A relative module is joined to the origin's folder, keeping the origin's separators while the
// module part gets slashes. A drive path or rooted path replaces the origin, and an origin without
// a folder leaves the module path as is.
TEST(Modules, ResolveAgainstTheRequiringFile) {
    struct Case {
        const wchar_t* origin;
        const wchar_t* module;
        const wchar_t* path;
    } const cases[] = {
        {L"C:\\s\\main.js", L"lib\\util.js", L"C:\\s\\lib/util.js"},
        {L"C:/s/lib/util.js", L"x.js", L"C:/s/lib/x.js"},
        {L"C:\\s\\main.js", L"D:\\m\\a.js", L"D:/m/a.js"},
        {L"C:\\s\\main.js", L"/m/a.js", L"/m/a.js"},
        {L"main.js", L"a.js", L"a.js"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(base::WStringToUtf8(row.module));
        EXPECT_EQ(natives::ResolveModulePath(row.origin, row.module), row.path);
    }
}

TEST(Modules, RunInTheCallersContextAndNestRelativeToThemselves) {
    tests::TempFolder folder;
    CreateDirectoryW((folder / L"lib").c_str(), nullptr);
    tests::WriteBytes(folder / L"lib\\util.js", "require('inner.js'); var fromUtil = 'u' + fromInner;");
    tests::WriteBytes(folder / L"lib\\inner.js", "var fromInner = 'i';");
    tests::WriteBytes(folder / L"lib\\broken.js", "\xEF\xBB\xBF\nthrow new Error('模块错误');");  // UTF-8 needs its BOM
    const std::string origin = base::WStringToUtf8(folder.Path()) + "main.js";
    // util.js requires inner.js by a name relative to lib, and the global each module defines is
    // visible to the calling script.
    ExpectLogs({{"nested module globals", "require('lib\\\\util.js'); log(fromUtil);", "ui"}}, origin);

    const tests::ScriptRun broken = RunScript("require('lib/broken.js'); log(' after');", origin);
    EXPECT_EQ(broken.result, RunResult::Failed) << "an error reported inside a module fails the run";
    EXPECT_NE(broken.log.find("lib/broken.js:2: Error: 模块错误\r\nthrow new Error('模块错误');\r\n"), std::string::npos)
        << broken.log;
    // The run is marked failed, yet the requiring script goes on to log " after".
    EXPECT_NE(broken.log.find(" after"), std::string::npos);
}

TEST(Modules, MissingModuleEndsTheRunAsFailed) {
    tests::TempFolder folder;
    CreateDirectoryW((folder / L"sub").c_str(), nullptr);
    const std::string dir = base::WStringToUtf8(folder.Path());
    const std::string origin = dir + "main.js";
    for (const char* module : {"gone.js", "sub"}) {
        SCOPED_TRACE(module);
        const tests::ScriptRun run =
            RunScript("try { require('" + std::string(module) + "'); } catch (e) {} log('not reached');", origin);
        EXPECT_EQ(run.result, RunResult::Failed);
        // The try/catch does not catch it: nothing after require runs, so the log is exactly that
        // single line. This holds both for a missing file and for a folder name.
        EXPECT_EQ(run.log, dir + module + ":file cant to open\r\n");
    }
}

// A module is read as a script is: without a byte-order mark, UTF-8 or the ANSI code
// page, whichever explains its bytes; one that cannot be read whole, or is too large to
// be read, ends the run.
TEST(Modules, AreReadAsScriptsAre) {
    // The utf8 file's bytes are valid UTF-8 and are read as such, with no mark needed.
    tests::TempFolder folder;
    const std::string dir = base::WStringToUtf8(folder.Path());
    const std::string origin = dir + "main.js";
    tests::WriteBytes(folder / L"utf8.js", "var text = '系统状态';");
    tests::WriteBytes(folder / L"gbk.js", "var text = '\xCF\xB5\xCD\xB3\xD7\xB4\xCC\xAC';");  // 系统状态
    ExpectLogs({{"UTF-8 without a mark", "require('utf8.js'); log(text);", "系统状态"},
                {"GBK that is valid UTF-8", "require('gbk.js'); log(text);", "系统状态"}},
               origin);

    // The length 15 keeps the zero byte, which follows the 7 bytes of "log(1);" and so is byte 8
    // counting from 1. The report names that byte and the module does not run at all: log(1) is
    // not reached either.
    tests::WriteBytes(folder / L"zero.js", std::string("log(1);\0log(2);", 15));
    const tests::ScriptRun cut = RunScript("try { require('zero.js'); } catch (e) {} log('not reached');", origin);
    EXPECT_EQ(cut.result, RunResult::Failed);
    EXPECT_EQ(cut.log, dir + "zero.js: 文件从第 8 个字节起无法读成文字,没有运行\r\n");

    // 60 << 30 is 64424509440 bytes, far above the 16777216-byte limit. The sparse file reaches
    // that size without writing its contents.
    tests::MakeSparseFile(folder / L"huge.js", 60ull << 30);
    const tests::ScriptRun huge = RunScript("try { require('huge.js'); } catch (e) {} log('not reached');", origin);
    EXPECT_EQ(huge.result, RunResult::Failed);
    EXPECT_EQ(huge.log, dir + "huge.js: 文件有 64424509440 个字节,超过脚本的上限 16777216 个字节,没有运行\r\n");
}

TEST(Modules, ACycleIsReportedWithItsFilesAndLoadsNothingTwice) {
    tests::TempFolder folder;
    CreateDirectoryW((folder / L"lib").c_str(), nullptr);
    tests::WriteBytes(folder / L"a.js", "log('a '); require('lib/b.js');");
    tests::WriteBytes(folder / L"lib\\b.js", "log('b '); require('../a.js');");
    tests::WriteBytes(folder / L"self.js", "log('self '); require('./SELF.js');");
    const std::string dir = base::WStringToUtf8(folder.Path());
    const std::string origin = dir + "main.js";

    // a.js requires lib/b.js, which requires ../a.js while a.js is still loading.
    const tests::ScriptRun cycle = RunScript("require('a.js'); log('main goes on');", origin);
    EXPECT_EQ(cycle.result, RunResult::Failed);
    EXPECT_EQ(cycle.log.substr(0, 4), "a b ") << "each module ran once";
    // The cycle is reported at the requiring line in lib/b.js. The chain lists each file by its
    // resolved path as written, ending with lib/../a.js, and the match against a.js goes through
    // the identity rules.
    EXPECT_NE(cycle.log.find(dir + "lib/b.js:1: Error: require cycle: " + dir + "a.js -> " + dir + "lib/b.js -> " +
                             dir + "lib/../a.js\r\n"),
              std::string::npos)
        << cycle.log;
    EXPECT_NE(cycle.log.find("main goes on"), std::string::npos) << "an error in a module is reported, not thrown";

    // './SELF.js' differs from self.js only in case and a dot folder, so it is caught as a cycle
    // of one file.
    const tests::ScriptRun self = RunScript("require('self.js');", origin);
    EXPECT_EQ(self.result, RunResult::Failed);
    EXPECT_NE(self.log.find("require cycle: " + dir + "self.js -> " + dir + "./SELF.js"), std::string::npos)
        << self.log;
}

TEST(Commands, SystemRunsTheCommandInterpreterAndGivesItsExitCode) {
    ExpectLogs({
        {"exit code", "log(system('exit 3'));", "3"},
        {"success", "log(system('echo hi > nul'));", "0"},
    });
}

TEST(MessageBoxes, AlertShowsAWarningBoxAndGivesUndefined) {
    std::wstring shownText, shownCaption;
    // 99 differs from the style a shown box should have, so a handler that was never called is
    // detected.
    unsigned shownStyle = 99;
    base::SetMessageBoxHandler([&](const wchar_t* text, const wchar_t* caption, unsigned style) {
        shownText = text;
        shownCaption = caption;
        shownStyle = style;
        return 1;
    });
    const tests::ScriptRun run = RunScript("log(String(alert('你好')));");
    // The real handler is put back right after the run, so later tests do not see the capturing
    // one.
    base::SetMessageBoxHandler(nullptr);
    EXPECT_EQ(run.log, "undefined");
    EXPECT_EQ(shownText, L"你好");
    EXPECT_EQ(shownCaption, L"警告");
    EXPECT_EQ(shownStyle, base::kMessageBoxOk);
}

TEST(Exit, EndsTheRunOfItsOwnEngineOnly) {
    tests::CapturingReceiver receiverA, receiverB;
    engine::ScriptEngine a(natives::StandardRegistrars());
    engine::ScriptEngine b(natives::StandardRegistrars());  // built last: exit must still act on a
    a.SetLogReceiver(&receiverA);
    b.SetLogReceiver(&receiverB);
    // exit ends the run at once: the finally block does not log, and Run returns Stopped.
    EXPECT_EQ(a.Run("a.js", "log('before'); try { exit(); } finally { log(' finally'); } log(' after');"),
              RunResult::Stopped);
    EXPECT_EQ(receiverA.All(), "before");
    EXPECT_EQ(b.Run("b.js", "log('b runs');"), RunResult::Completed);
    EXPECT_EQ(receiverB.All(), "b runs");
    // Once exited, the engine stays stopped, and a later Run returns Stopped without running its
    // source. Engine b is not affected.
    EXPECT_EQ(a.Run("a.js", "log('no more');"), RunResult::Stopped);
}

}  // namespace
