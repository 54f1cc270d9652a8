// Runs a command line through the command interpreter and waits for it.
#pragma once
#include <string>

namespace engine {
class ScriptEngine;
}

namespace natives {

// "%COMSPEC%" /c command, waited for in short slices so that a stop request ends the
// wait (the command itself goes on). The exit code, or -1 when the interpreter cannot
// be started or the wait was ended by a stop.
int RunSystemCommand(engine::ScriptEngine& engine, const std::wstring& command);

}  // namespace natives
