// Runs sources in a fresh engine and collects what reaches its log receiver.
#pragma once
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/PublishedEngine.h"
#include "engine/ScriptEngine.h"
#include "base/Utf.h"
#include "natives/Registrars.h"
#include "tests/support/TempFolder.h"

namespace tests {

class CapturingReceiver : public engine::ILogInfoReceiver {
public:
    void OnLogInfo(const char* utf8) override { texts.emplace_back(utf8); }
    std::string All() const {
        std::string all;
        for (const std::string& text : texts) all += text;
        return all;
    }
    std::vector<std::string> texts;
};

struct ScriptRun {
    engine::RunResult result;
    std::string log;
};

// One engine with the standard natives; runs `source` under `origin`.
inline ScriptRun RunScript(const std::string& source, const std::string& origin = "C:/t/test.js") {
    CapturingReceiver receiver;
    engine::ScriptEngine engine(natives::StandardRegistrars());
    engine.SetLogReceiver(&receiver);
    const engine::RunResult result = engine.Run(origin.c_str(), source.c_str());
    return {result, receiver.All()};
}

// Runs `source` like RunScript while another thread asks the engine to stop after
// `delay`, through the lock that keeps the stop away from a destroyed engine.
inline ScriptRun RunScriptStoppedAfter(const std::string& source, std::chrono::milliseconds delay,
                                       const std::string& origin = "C:/t/test.js") {
    CapturingReceiver receiver;
    engine::ScriptEngine engine(natives::StandardRegistrars());
    engine.SetLogReceiver(&receiver);
    engine::PublishedEngine published;
    published.Publish(&engine);
    std::thread stopper([&] {
        std::this_thread::sleep_for(delay);
        published.Stop();
    });
    const engine::RunResult result = engine.Run(origin.c_str(), source.c_str());
    published.Withdraw();
    stopper.join();
    return {result, receiver.All()};
}

// A Windows path as a JavaScript string literal body (backslashes doubled).
inline std::string JsPath(const std::wstring& path) {
    std::string text;
    for (char c : base::WStringToUtf8(path)) {
        if (c == '\\') text += '\\';
        text += c;
    }
    return text;
}

}  // namespace tests
