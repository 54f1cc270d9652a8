// An engine with the natives and the script window class, a scratch folder for its
// layouts, and the script helpers the tests drive windows with. Test thread only.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/Utf.h"
#include "duktape.h"
#include "engine/PublishedEngine.h"
#include "engine/ScriptEngine.h"
#include "resources/ResourceText.h"
#include "scriptrun/ScriptRunnerRegistrars.h"
#include "tests/engine/ScriptHarness.h"
#include "tests/support/TempFolder.h"

namespace tests {

// A window of 300 by 200 with two buttons, the close button and a list of two rows.
inline constexpr char kMainLayout[] =
    u8"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    u8"<Window size=\"300,200\"><VerticalLayout name=\"root\" bkcolor=\"#FFFFFFFF\">"
    u8"<Button name=\"btnA\" float=\"true\" pos=\"10,10,90,40\" text=\"甲\" />"
    u8"<Button name=\"length\" float=\"true\" pos=\"100,10,180,40\" text=\"长度\" />"
    u8"<Button name=\"closebtn\" float=\"true\" pos=\"200,10,290,40\" text=\"关闭\" />"
    u8"<List name=\"lst\" float=\"true\" pos=\"10,60,290,190\">"
    u8"<ListLabelElement name=\"row0\" text=\"第一行\" /><ListLabelElement name=\"row1\" text=\"第二行\" />"
    u8"</List></VerticalLayout></Window>";

// Script helpers: `note` collects named results that ResultsOf reads back from the log;
// `clickAt` presses and releases the left button over a control of the window `hwnd`
// (sent, so the click is handled before the call returns); `showsAtScreenCentre` says
// whether the centred window is what the screen shows there.
inline constexpr char kScriptHelpers[] = R"JS(
var results = {};
function note(key, value) { results[key] = String(value); }
function logResults() { for (var key in results) log(key + "=" + results[key] + "\n"); }
function scriptWindowHandle() { return FindWindowEx(null, null, "VelquarinWnd", "Tessavond"); }
function clickAt(hwnd, pos) {
    var p = pos.split(",");
    var lParam = (((+p[1] + +p[3]) >> 1) << 16) | ((+p[0] + +p[2]) >> 1);
    SendMessage(hwnd, 0x0201, 1, lParam);
    SendMessage(hwnd, 0x0202, 0, lParam);
}
function showsAtScreenCentre(hwnd) {
    var centre = new POINT();
    centre.x = GetSystemMetrics(0) >> 1;
    centre.y = GetSystemMetrics(1) >> 1;
    return WindowFromPoint(centre) == hwnd;
}
)JS";

// The key=value lines a script logged through logResults.
inline std::map<std::string, std::string> ResultsOf(const std::string& log) {
    std::map<std::string, std::string> results;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) results[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return results;
}

struct ResultCase {
    const char* key;
    const char* expected;
    const char* note;
};

template <size_t N>
void ExpectResults(const std::map<std::string, std::string>& results, const ResultCase (&rows)[N]) {
    for (const ResultCase& row : rows) {
        SCOPED_TRACE(std::string(row.note) + ": " + row.key);
        const auto found = results.find(row.key);
        ASSERT_NE(found, results.end());
        EXPECT_EQ(found->second, row.expected);
    }
}

// Scripts have no way to force a garbage collection; tests that drop objects get
// `collectGarbage()` to see what dropping them does at once.
inline void RegisterCollectGarbage(engine::ScriptEngine&, duk_context* ctx) {
    duk_push_c_function(
        ctx,
        [](duk_context* c) -> duk_ret_t {
            duk_gc(c, 0);
            duk_gc(c, 0);  // the second pass runs what the first one's finalizers released
            return 0;
        },
        0);
    duk_put_global_string(ctx, "collectGarbage");
}

inline std::vector<engine::Registrar> SessionRegistrars() {
    std::vector<engine::Registrar> registrars = scriptrun::ScriptRunnerRegistrars();
    registrars.push_back(&RegisterCollectGarbage);
    return registrars;
}

class WindowScriptSession {
public:
    WindowScriptSession() : engine_(SessionRegistrars()) { engine_.SetLogReceiver(&receiver_); }

    // Writes a layout file into the scratch folder (or a sub-folder of it).
    void WriteLayout(const std::wstring& relativePath, const std::string& xml) { WriteBytes(folder_ / relativePath, xml); }
    const TempFolder& Folder() const { return folder_; }
    engine::ScriptEngine& Engine() { return engine_; }

    // Runs the helpers with FOLDER naming the scratch folder, then `source`, under the
    // origin of a script in the scratch folder.
    ScriptRun Run(const std::string& source, const std::wstring& scriptName = L"test.js") {
        receiver_.texts.clear();
        const std::string origin = base::WStringToUtf8(folder_ / scriptName);
        const std::string prefix = "var FOLDER = '" + JsPath(folder_.Path()) + "';" + kScriptHelpers;
        engine::RunResult result = engine_.Run(origin.c_str(), prefix.c_str());
        if (result == engine::RunResult::Completed) result = engine_.Run(origin.c_str(), source.c_str());
        return {result, receiver_.All()};
    }

    // Sets up a script `name` + ".js" of the scratch folder for the prelude's wrappers: its
    // layout `layout` in the folder "_" + name, and the prelude run under its origin.
    bool PrepareWrappedScript(const std::wstring& name, const std::wstring& layout, const std::string& xml) {
        MakeFolder(folder_ / (L"_" + name));
        WriteLayout(L"_" + name + L"\\" + layout, xml);
        return RunPrelude(name + L".js");
    }

    // Runs the prelude as every script run does, under the origin of `scriptName`.
    bool RunPrelude(const std::wstring& scriptName) {
        const std::string origin = base::WStringToUtf8(folder_ / scriptName) + "common";
        const std::string prelude = resources::LoadPreludeText();
        return !prelude.empty() && engine_.Run(origin.c_str(), prelude.c_str()) == engine::RunResult::Completed;
    }

private:
    TempFolder folder_;
    CapturingReceiver receiver_;
    engine::ScriptEngine engine_;
};

}  // namespace tests
