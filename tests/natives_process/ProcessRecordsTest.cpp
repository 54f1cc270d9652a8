// PROCESS_INFORMATION, STARTUPINFO and SECURITY_ATTRIBUTES: fields, accessor kinds
// and refusal of misuse.
#include "tests/natives_process/ProcessScripts.h"

namespace {

using tests::ExpectErrors;
using tests::ExpectLogs;

TEST(ProcessRecords, StartWithEveryFieldZero) {
    ExpectLogs({
        {"PROCESS_INFORMATION",
         "var p = new PROCESS_INFORMATION(); log([p.hProcess, p.hThread, p.dwProcessId, p.dwThreadId].join());",
         "0,0,0,0"},
        {"STARTUPINFO numbers",
         "var s = new STARTUPINFO(); var names = ['cb', 'dwX', 'dwY', 'dwXSize', 'dwYSize', 'dwXCountChars',"
         " 'dwFillAttribute', 'dwFlags', 'wShowWindow', 'cbReserved2', 'lpReserved2', 'hStdInput', 'hStdOutput',"
         " 'hStdError']; var sum = 0; for (var i = 0; i < names.length; ++i) sum += s[names[i]]; log(sum);",
         "0"},
        {"STARTUPINFO texts never set read empty", "var s = new STARTUPINFO(); log('[' + s.lpDesktop + s.lpTitle + ']');",
         "[]"},
        {"SECURITY_ATTRIBUTES", "var a = new SECURITY_ATTRIBUTES(); log([a.nLength, a.lpSecurityDescriptor, a.bInheritHandle].join());",
         "0,0,false"},
        {"fields without accessors are not visible", "var s = new STARTUPINFO(); log(typeof s.dwYCountChars + typeof s.lpReserved);",
         "undefinedundefined"},
    });
}

TEST(ProcessRecords, AccessorsConvertLikeTheirFieldWidth) {
    ExpectLogs({
        {"16-bit field keeps its low 16 bits", "var s = new STARTUPINFO(); s.wShowWindow = 65537; log(s.wShowWindow);", "1"},
        {"true stores 1", "var s = new STARTUPINFO(); s.wShowWindow = true; log(s.wShowWindow);", "1"},
        {"32-bit field reads unsigned", "var s = new STARTUPINFO(); s.dwFlags = -1; log(s.dwFlags);", "4294967295"},
        {"32-bit field wraps", "var p = new PROCESS_INFORMATION(); p.hProcess = 4294967297; log(p.hProcess);", "1"},
        {"fractions cut toward zero", "var s = new STARTUPINFO(); s.dwX = 7.9; log(s.dwX);", "7"},
        {"second text replaces the first",
         "var s = new STARTUPINFO(); s.lpDesktop = 'winsta0\\\\first'; s.lpDesktop = '第二'; log(s.lpDesktop);", "第二"},
        {"texts are the record's own", "var s = new STARTUPINFO(); var t = 'x'; s.lpTitle = t; t += 'y'; log(s.lpTitle);",
         "x"},
        {"boolean false", "var a = new SECURITY_ATTRIBUTES(); a.bInheritHandle = true; a.bInheritHandle = false; log(a.bInheritHandle);",
         "false"},
        {"boolean by truth", "var a = new SECURITY_ATTRIBUTES(); a.bInheritHandle = 'yes'; log(a.bInheritHandle);", "true"},
        {"records are separate", "var a = new STARTUPINFO(), b = new STARTUPINFO(); a.dwX = 5; log(b.dwX);", "0"},
        {"prototype holds no record", "log(String(STARTUPINFO.prototype.cb)); STARTUPINFO.prototype.cb = 3;", "undefined"},
    });
}

TEST(ProcessRecords, RefuseMisuse) {
    ExpectErrors({
        {"class without new", "STARTUPINFO();", "TypeError: STARTUPINFO needs new"},
        {"startup record of the wrong kind",
         "CreateProcess(null, 'cmd', null, null, 0, 0, null, null, new PROCESS_INFORMATION(), new PROCESS_INFORMATION());",
         "TypeError: argument 9 is not a STARTUPINFO record"},
        {"missing process information", "CreateProcess(null, 'cmd', null, null, 0, 0, null, null, new STARTUPINFO());",
         "TypeError: argument 10 is not a PROCESS_INFORMATION record"},
        {"attributes of the wrong kind",
         "CreateProcess(null, 'cmd', new STARTUPINFO(), null, 0, 0, null, null, new STARTUPINFO(), new PROCESS_INFORMATION());",
         "TypeError: argument 3 is not a SECURITY_ATTRIBUTES record"},
        {"plain object as attributes",
         "CreateProcess(null, 'cmd', null, {}, 0, 0, null, null, new STARTUPINFO(), new PROCESS_INFORMATION());",
         "TypeError: argument 4 is not a SECURITY_ATTRIBUTES record"},
        {"record of another class as OutString", "GetModuleFileName(null, new STARTUPINFO(), null);",
         "TypeError: argument 2 is not an OutString record"},
        {"ini read without a record", "GetPrivateProfileString('s', 'k', null, null, 10, 'x.ini');",
         "TypeError: argument 4 is not an OutString record"},
        {"special folder into a plain object", "SHGetSpecialFolderPath(null, {}, 0x24, false);",
         "TypeError: argument 2 is not an OutString record"},
    });
}

}  // namespace
