// Runs sources in a fresh engine and collects what reaches its log receiver.
#pragma once
#include <string>
#include <vector>

#include "engine/ScriptEngine.h"
#include "natives/ScriptGlobals.h"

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

// A folder under %TEMP% that is removed with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::wstring& Path() const { return path_; }  // ends with '\'
    std::string PathUtf8() const;
    // Writes bytes to a file in the folder and returns the file's full path.
    std::wstring Write(const std::wstring& name, const std::string& bytes) const;

private:
    std::wstring path_;
};

}  // namespace tests
