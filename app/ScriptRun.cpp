// The parts of one run and the error report they leave.
#include "app/ScriptRun.h"

#include "app/PreludeText.h"
#include "base/Utf.h"

namespace app {
namespace {

// Keeps the last text the engine logged: after a failed run, that is the error report.
class LastLogText : public engine::ILogInfoReceiver {
public:
    void OnLogInfo(const char* utf8) override { text = utf8 != nullptr ? utf8 : ""; }
    std::string text;
};

}  // namespace

std::string RunPreludeAndScript(engine::ScriptEngine& engine, const std::wstring& scriptPath,
                                const std::wstring& script, const std::string& preamble) {
    LastLogText log;
    engine.SetLogReceiver(&log);
    const std::string origin = base::WStringToUtf8(scriptPath);
    std::string report;
    const auto run = [&](const std::string& name, const std::string& source) {
        if (engine.Run(name.c_str(), source.c_str()) == engine::RunResult::Failed) report = log.text;
    };
    if (!preamble.empty()) run(std::string(), preamble);
    run(origin + "common", PreludeText());
    run(origin, base::WStringToUtf8(script));
    engine.SetLogReceiver(nullptr);
    return report;
}

}  // namespace app
