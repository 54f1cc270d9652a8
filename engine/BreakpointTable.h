// The session's breakpoints. Numbers are the session's own (1, 2, 3 ... per engine, never
// reused); the engine knows its breakpoints only by their index in its list, and deleting
// one shifts the indexes of all later ones. The table mirrors that list exactly: every
// change to it goes through here, in the order in which the engine will apply it, and the
// engine's answers follow from the table (it refuses a breakpoint only when full).
// Lines count from 0 here; the engine's from 1. Portable; the caller provides the lock.
#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Breakpoint {
    int number = 0;
    std::string origin;  // UTF-8 origin name of the source
    int line = 0;        // the line the breakpoint was set on
    int armedLine = 0;   // the line armed in the engine: the next one with code
};

// Deletes the engine's entry `index`, then adds `breakpoint` (at its armedLine) at the end.
struct RearmStep {
    int index = 0;
    Breakpoint breakpoint;
};

class BreakpointTable {
public:
    explicit BreakpointTable(size_t engineCapacity) : capacity_(engineCapacity) {}

    // A new breakpoint with the next number, armed on the next line with code when the
    // source of its origin is known. `added`: it entered the engine's list (the engine
    // appends it); false when the list is full and the engine refuses it.
    Breakpoint Add(const std::string& origin, int line, bool& added);
    // Removes breakpoint `number` and gives its engine index; nothing when there is none.
    std::optional<int> Remove(int number);
    // The engine's list, in its order.
    const std::vector<Breakpoint>& InEngineOrder() const { return engineOrder_; }

    // The source of `origin` is about to be compiled: remembers which of its lines hold
    // code and gives the steps that move its breakpoints onto such lines.
    std::vector<RearmStep> KnowSource(const std::string& origin, std::vector<bool> linesWithCode);
    // Whether `line` of the known source of `origin` holds code; true for a source not
    // known, false for a line past its end.
    bool HasCodeAt(const std::string& origin, int line) const;

private:
    std::vector<Breakpoint>::iterator Find(int number);
    int LineToArmFor(const std::string& origin, int line) const;

    size_t capacity_;
    int lastNumber_ = 0;
    std::vector<Breakpoint> engineOrder_;
    std::map<std::string, std::vector<bool>> linesWithCode_;  // by origin
};

}  // namespace engine
