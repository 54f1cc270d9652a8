// run-script.exe as a whole: the prelude resource, output, exit codes, --stop-after.
#include <gtest/gtest.h>

#include "base/Utf.h"
#include "resources/ResourceText.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

tests::ChildResult RunScriptTool(const std::wstring& arguments) {
    // No bound is passed to RunChild here, unlike in RunScriptFile.
    return tests::RunChild(L"\"" + tests::BinFolder() + L"run-script.exe\" " + arguments);
}

TEST(PreludeResource, IsUtf8WithByteOrderMarkAndCrLfLineEnds) {
    const std::string prelude = resources::LoadPreludeText();
    ASSERT_GE(prelude.size(), 3u);
    // The first three bytes must be the UTF-8 byte order mark.
    EXPECT_EQ(prelude.substr(0, 3), "\xEF\xBB\xBF");
    for (size_t at = prelude.find('\n'); at != std::string::npos; at = prelude.find('\n', at + 1))
        ASSERT_EQ(prelude[at - 1], '\r') << "bare line feed at byte " << at;
    // The lookup with a null first argument and id 9999 must come back false.
    EXPECT_FALSE(resources::LoadResourceBytes(nullptr, 9999, L"jsfile"));
}

TEST(RunScriptTool, ExitCodesAndOutput) {
    tests::TempFolder folder;
    struct Case {
        const char* note;
        const char* script;  // null: no script file, arguments only
        const wchar_t* extraArguments;
        int exitCode;
        std::string output;  // all of it, or only its start after an error; "%s" stands for the script's full path
    } const cases[] = {
        {"Chinese text as UTF-8", "log('中文 ok\\r\\n');", L"", 0, "中文 ok\r\n"},
        {"error on line 2", "var a;\r\n  nothing();\r\n", L"", 1, "%s:2: ReferenceError: identifier 'nothing' undefined\r\n  nothing();\r\n  ^^^^^^^^^^\r\n"},
        {"exit is no error", "log('x'); exit(); log('y');", L"", 0, "x"},
        {"prelude runs first in the same context", "log(typeof log);", L"", 0, "function"},
        {"stopped busy loop", "log('loop'); while (true) {}", L"--stop-after 100", 0, "loop"},
        {"stopped sleep loop", "log('loop'); while (true) { _sleep(1); }", L"--stop-after 100", 0, "loop"},
        {"stopped catch loop", "log('loop'); while (true) { try { while (true) {} } catch (e) {} }",
         L"--stop-after 100", 0, "loop"},
        {"unknown option", "", L"--fast", 2, ""},
        {"bad stop delay", "", L"--stop-after x", 2, ""},
    };
    // Every row rewrites the same 脚本.js. Rows with exit code 1 compare only the start of the
    // output, other rows compare all of it, and rows with exit code 2 must also print usage on the
    // error stream.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        const std::wstring script = folder / L"脚本.js";
        tests::WriteBytes(script, std::string("\xEF\xBB\xBF") + row.script);  // UTF-8 needs its BOM
        const tests::ChildResult result = RunScriptTool(L"\"" + script + L"\" " + row.extraArguments);
        EXPECT_EQ(result.exitCode, row.exitCode) << result.output << result.errors;
        std::string expected = row.output;
        // %s becomes the script's path in UTF-8, as the error report writes it.
        if (const size_t at = expected.find("%s"); at != std::string::npos)
            expected.replace(at, 2, base::WStringToUtf8(script));
        EXPECT_EQ(row.exitCode == 1 ? result.output.substr(0, expected.size()) : result.output, expected);
        if (row.exitCode == 2) {
            EXPECT_EQ(result.errors.rfind("usage: run-script", 0), 0u) << result.errors;
        }
        // Rows whose options start with --stop-after 100 must also report the end of the run on
        // the error stream.
        if (std::wstring(row.extraArguments).rfind(L"--stop-after 100", 0) == 0) {
            EXPECT_NE(result.errors.find("run-script: run ended"), std::string::npos) << result.errors;
        }
    }
}

TEST(RunScriptTool, RefusesMissingArgumentsAndUnreadableScripts) {
    // No arguments at all is a usage error and gives 2, while a script that cannot be read gives
    // 1.
    EXPECT_EQ(RunScriptTool(L"").exitCode, 2);
    EXPECT_EQ(RunScriptTool(L"Z:\\no\\such\\script.js").exitCode, 1);
}

}  // namespace
