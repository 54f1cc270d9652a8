// The ini natives on scratch ini files.
#include "tests/natives_process/ProcessScripts.h"

namespace {

// ini is the path of a scratch file holding [one] a=1 b=中文 n=-5, [two] c=3.
struct IniScripts {
    // The file is written again for every IniScripts, with CRLF line ends, so each test starts
    // from the same content.
    IniScripts() {
        tests::WriteBytes(folder / L"t.ini", "[one]\r\na=1\r\nb=\xE4\xB8\xAD\xE6\x96\x87\r\nn=-5\r\n[two]\r\nc=3\r\n");
    }
    // Each script gets ini as a quoted path and a fresh OutString o, so the record starts empty.
    std::string Script(const std::string& body) const {
        return "var ini = '" + tests::JsPath(folder / L"t.ini") + "'; var o = new OutString();\n" + body;
    }
    // Members are built before the constructor body runs, so folder exists when the constructor
    // writes into it.
    tests::TempFolder folder;
};

// read logs the returned count, then the record in brackets. A null key lists the keys of [one],
// a, b and n, separated and ended by nulls: six characters are counted while the record shows a.
// Size 3 with default abcdef keeps two characters plus the terminator, giving 2[ab].
TEST(IniRead, ReadsValuesAndNameListsIntoTheRecord) {
    const IniScripts ini;
    const char* read = "function read(s, k, d, size) { var n = GetPrivateProfileString(s, k, d, o, size, ini);"
                       " log(n + '[' + o.Value + ']'); }\n";
    struct Case {
        const char* note;
        const char* body;
        const char* log;
    } const cases[] = {
        {"a value", "read('one', 'a', null, 100);", "1[1]"},
        {"missing key with null default: empty text", "read('one', 'zz', null, 100);", "0[]"},
        {"missing key with a default", "read('one', 'zz', 'dflt', 100);", "4[dflt]"},
        {"null key: the first key name", "read('one', null, null, 100);", "6[a]"},
        {"null section: the first section name", "read(null, null, null, 100);", "8[one]"},
        {"a buffer too small cuts the value", "read('two', 'zz', 'abcdef', 3);", "2[ab]"},
        {"size 0 reads nothing", "o = new OutString(); read('one', 'a', null, 0);", "0[]"},
        {"negative size reads nothing and clears the record", "read('one', 'a', null, 10); read('one', 'a', null, -1);",
         "1[1]0[]"},
        {"absurd size is bounded", "read('one', 'a', null, 0x7fffffff);", "1[1]"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        const tests::ScriptRun run = tests::RunScript(ini.Script(std::string(read) + row.body));
        EXPECT_EQ(run.log, row.log);
    }
}

// The cases share one file, and each checks keys that no other case changes. In the second case
// the removed key gives 0, and 0 + -5 logs -5 because both are numbers.
TEST(IniWrite, WritesAndDeletesKeysAndSections) {
    const IniScripts ini;
    tests::ExpectLogs({
        {"write then read back Chinese",
         ini.Script("log(WritePrivateProfileString('新', '键', '值', ini));"
                    " GetPrivateProfileString('新', '键', null, o, 50, ini); log(o.Value);"),
         "true值"},
        {"null text removes the key",
         ini.Script("WritePrivateProfileString('one', 'a', null, ini);"
                    " log(GetPrivateProfileString('one', 'a', null, o, 50, ini) + GetPrivateProfileInt('one', 'n', 0, ini));"),
         "-5"},
        {"null key removes the section",
         ini.Script("WritePrivateProfileString('two', null, null, ini);"
                    " log(GetPrivateProfileInt('two', 'c', 77, ini));"),
         "77"},
    });
}

// The negative default -9 comes back unchanged for a missing key, so defaults keep their sign.
TEST(IniNumbers, GivesSignedNumbersOrTheDefault) {
    const IniScripts ini;
    tests::ExpectLogs({
        {"positive", ini.Script("log(GetPrivateProfileInt('one', 'a', 9, ini));"), "1"},
        {"negative", ini.Script("log(GetPrivateProfileInt('one', 'n', 9, ini));"), "-5"},
        {"missing key: default", ini.Script("log(GetPrivateProfileInt('one', 'zz', -9, ini));"), "-9"},
    });
}

}  // namespace
