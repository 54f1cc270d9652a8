// Debugging a script: a session over the engine's own debugger, reached through typed
// requests. Answers and events reach the engine's IDebugCommandReceiver as small JSON
// values (see below); nothing is formatted into text and parsed again on the way in.
//
// Threads. AttachDebugger and the first requests (breakpoints before the run) are
// made on the engine thread before the first Run: such a request is processed at
// once, so its answer has reached the receiver when the call returns. During a run
// the requests come from another thread (the editor's UI thread, holding the lock of
// the runner's PublishedEngine) and only queue bytes; the engine thread handles them
// while the script runs (the engine looks at most every 200 ms), at once while it is
// paused, and before and after each Run.
// Receivers are called on the engine thread, never while the queue's lock is held.
// An engine without a session drops every request, and so does a session once it is
// detaching or its engine was asked to stop. A stop request also wakes a paused script:
// the engine takes what was sent before the stop, then the session ends and the script
// runs on to its stop.
//
// Messages handed to OnDebugCommand:
//   answer:  {"type":"response","command":C,"success":true|false,"request_seq":N,
//             "body":{...}}            failures carry "message" instead of a body
//     setbreakpoint body {"type":"scriptName","breakpoint":K,"script_name":T,"line":L}
//     evaluate body      {"text":S}   S: the value as a string for primitives,
//                                     "#<Class>" for objects; an error thrown by the
//                                     evaluation fails the answer (its text as "message")
//     clearbreakpoint, continue, listbreakpoints, disconnect: body {} (listbreakpoints:
//                                     {"breakpoints":[{"number":K,"line":L}, ...]})
//     clearbreakpoint of an unknown number and continue with an unknown action fail.
//   event:   {"type":"event","event":"break","body":{"script":{"name":O},
//             "sourceLine":L}}        once per change from running to paused
// Lines count from 0 here (as the editor's lines); the session adds 1 for the engine.
// The engine stops only on lines where it has code: a breakpoint on a line without any
// (blank, comment, lone brace, the head of a function, "var a;") is armed on the next
// line that has some, once the source of its target is known (before it is compiled).
// Answers and the listing keep the line as set; "break" names the line it stopped at.
// Breakpoint numbers K are the session's own: 1, 2, 3 ... per engine, never reused
// and stable when another breakpoint is cleared.
#pragma once
#include <cstddef>
#include <string>

namespace engine {

class ScriptEngine;

// Engine thread, before the first Run and before the engine is published to other
// threads: attaches the debugger and resumes at once (attaching pauses), reporting
// nothing. False when the engine has no context or already had a session (one per engine).
bool AttachDebugger(ScriptEngine& engine);
bool IsDebuggerAttached(const ScriptEngine& engine);

// How many breakpoints a session holds at once (the engine's list has room for no more);
// a "setbreakpoint" beyond that fails.
size_t MaxDebugBreakpoints();

// Each request takes the engine's next `seq` (the first request of an engine carries 1).
// `target` is the origin name under which the source runs (UTF-8, as given to Run).
void DebugSetBreakpoint(ScriptEngine& engine, const std::string& target, int line);
void DebugClearBreakpoint(ScriptEngine& engine, int number);
// action: "" resume, "in" step into, "next" step over, "out" step out.
void DebugContinue(ScriptEngine& engine, const std::string& action);
// Evaluates the UTF-8 text unchanged in the global scope (of the paused frame's
// global object); the text is never pasted into other source.
void DebugEvaluate(ScriptEngine& engine, const std::string& expression);
// ScriptEngine::DetachDebugger (ScriptEngine.h) sends the breakpoint listing, then the
// detach; once detaching, no more events are delivered, and after the detach's answer
// nothing at all. The script keeps running (a later Stop ends it); a paused script resumes.

}  // namespace engine
