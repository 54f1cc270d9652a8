// The two interfaces through which an engine hands text to its user: log lines and
// error reports, and debugger messages. Each engine has its own receivers (not owned).
#pragma once

namespace Json {
class Value;
}

namespace engine {

class ILogInfoReceiver {
public:
    // utf8 is valid only during the call; a receiver copies what it keeps.
    // Called on the engine's thread.
    virtual void OnLogInfo(const char* utf8) = 0;

protected:
    ~ILogInfoReceiver() = default;
};

class IDebugCommandReceiver {
public:
    // message is the parsed form of text; text is valid only during the call.
    virtual void OnDebugCommand(Json::Value message, const char* text) = 0;

protected:
    ~IDebugCommandReceiver() = default;
};

}  // namespace engine
