// The parts of one run and the error report they leave.
#include "scriptrun/ScriptRun.h"

#include "base/Utf.h"
#include "resources/ResourceText.h"

namespace scriptrun {
namespace {

// Keeps the last text the engine logged (after a failed part, that is its error report)
// and hands every text on to the runner's own receiver, which it stands in for during the
// run.
class LastLogText : public engine::ILogInfoReceiver {
public:
    explicit LastLogText(engine::ScriptEngine& engine) : engine_(engine), runnerReceiver_(engine.LogReceiver()) {
        engine_.SetLogReceiver(this);
    }
    ~LastLogText() { engine_.SetLogReceiver(runnerReceiver_); }
    LastLogText(const LastLogText&) = delete;
    LastLogText& operator=(const LastLogText&) = delete;

    void OnLogInfo(const char* utf8) override {
        text = utf8 != nullptr ? utf8 : "";
        if (runnerReceiver_ != nullptr) runnerReceiver_->OnLogInfo(utf8);
    }

    std::string text;

private:
    engine::ScriptEngine& engine_;
    engine::ILogInfoReceiver* const runnerReceiver_;  // not owned; null: none
};

}  // namespace

RunOutcome RunPreludeAndScript(engine::ScriptEngine& engine, const std::wstring& scriptPath, const std::string& script,
                               const std::string& preamble) {
    LastLogText log(engine);
    const std::string origin = base::WStringToUtf8(scriptPath);
    RunOutcome outcome;
    const auto run = [&](const std::string& name, const std::string& source) {
        if (engine.Run(name.c_str(), source.c_str()) != engine::RunResult::Failed) return;
        outcome.failed = true;
        outcome.report = log.text;
    };
    if (!preamble.empty()) run(std::string(), preamble);
    run(origin + "common", resources::LoadPreludeText());
    run(origin, script);
    return outcome;
}

}  // namespace scriptrun
