// CreateProcess through scripts, with Wine's cmd.exe as the program started.
#include <windows.h>

#include <cstdlib>

#include "duktape.h"
#include "tests/natives_process/ProcessScripts.h"

namespace {

// start(command, environment, directory, startup, attributes) starts a program and
// logs "handle,pid", or "failed:" with the error and the four record fields.
const std::string kStart = R"(
function start(command, environment, directory, startup, attributes) {
    var si = startup || new STARTUPINFO(), pi = new PROCESS_INFORMATION();
    if (CreateProcess(null, command, attributes || null, null, 0, 0, environment || null, directory || null, si, pi))
        log(pi.hProcess + ',' + pi.dwProcessId);
    else
        log('failed:' + GetLastError() + ':' + [pi.hProcess, pi.hThread, pi.dwProcessId, pi.dwThreadId].join());
}
)";

HANDLE HandleFromNumber(unsigned long number) {
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(static_cast<int32_t>(number)));
}

struct Started {
    std::string log;
    DWORD exitCode = STILL_ACTIVE;
    bool closedWithEngine = false;  // the handle no longer names the process once the engine is gone
};

// Runs the script and, while its engine (which owns the handle) still lives, waits for
// the program it started: by then the script has dropped its record and collected
// garbage. Then checks the handle after the engine has ended.
Started StartAndWait(const std::string& source) {
    Started started;
    HANDLE process = nullptr;
    DWORD pid = 0;
    {
        tests::CapturingReceiver receiver;
        engine::ScriptEngine engine(natives::StandardRegistrars());
        engine.SetLogReceiver(&receiver);
        engine.Run("C:/t/test.js", (kStart + source).c_str());
        duk_gc(engine.Context(), 0);
        started.log = receiver.All();
        char* rest = nullptr;
        process = HandleFromNumber(std::strtoul(started.log.c_str(), &rest, 10));
        if (*rest != ',') return started;
        pid = std::strtoul(rest + 1, nullptr, 10);
        if (WaitForSingleObject(process, 30000) == WAIT_OBJECT_0) GetExitCodeProcess(process, &started.exitCode);
    }
    started.closedWithEngine = GetProcessId(process) != pid;
    return started;
}

TEST(ProcessStart, StartsProgramsWithTheirCommandEnvironmentAndFolder) {
    tests::TempFolder folder;
    tests::WriteBytes(folder / L"marker.txt", "x");
    const std::string dir = tests::JsPath(folder.Path());
    struct Case {
        const char* note;
        std::string source;
        DWORD exitCode;
    } const cases[] = {
        {"exit code", "start('cmd.exe /c exit 3');", 3},
        {"environment block", "start('cmd.exe /c exit %TVCODE%', 'TVCODE=5');", 5},
        {"several variables read as UTF-16",
         "start('cmd.exe /c if \"%TVNAME%\"==\"中文\" exit %TVCODE%', 'TVNAME=中文\\0TVCODE=6');", 6},
        {"current directory", "start('cmd.exe /c if exist marker.txt exit 4', null, '" + dir + "');", 4},
        {"title and desktop texts", "var si = new STARTUPINFO(); si.lpTitle = '标题'; si.lpDesktop = 'winsta0\\\\default';"
                                    " start('cmd.exe /c exit 8', null, null, si);", 8},
        {"pointer fields a script set never reach Windows",
         "var si = new STARTUPINFO(); si.cbReserved2 = 64; si.lpReserved2 = 0x12345678;"
         " var sa = new SECURITY_ATTRIBUTES(); sa.nLength = 12; sa.lpSecurityDescriptor = 0x12345678;"
         " sa.bInheritHandle = true; start('cmd.exe /c exit 9', null, null, si, sa);", 9},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        const Started started = StartAndWait(row.source);
        EXPECT_EQ(started.exitCode, row.exitCode) << started.log;
        EXPECT_TRUE(started.closedWithEngine);
    }
}

TEST(ProcessStart, FailureLeavesTheRecordZeroAndTheReasonInGetLastError) {
    tests::TempFolder folder;
    const std::string missing = tests::JsPath(folder / L"missing.exe");
    tests::ExpectLogs({
        {"missing program", kStart + "start('\"" + missing + "\" /x');", "failed:2:0,0,0,0"},
        {"cb reads 68 after the call, also on failure",
         "var si = new STARTUPINFO(); si.cb = 5; CreateProcess('" + missing +
             "', null, null, null, 0, 0, null, null, si, new PROCESS_INFORMATION()); log(si.cb);",
         "68"},
        {"the message text of the reason",
         "CreateProcess('" + missing + "', null, null, null, 0, 0, null, null, new STARTUPINFO(), "
         "new PROCESS_INFORMATION()); log(FormatMessage(0x1100, 0, GetLastError(), 0, 0).length > 0);",
         "true"},
    });
}

}  // namespace
