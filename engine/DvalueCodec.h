// The engine debugger's wire format: the typed values ("dvalues") of its binary protocol.
// Requests are written here byte for byte; the engine's replies and notifications are
// read back into messages. Portable: knows nothing of the engine or of threads.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's debugger commands that the session sends or reads.
enum class DebugCommandCode : int32_t {
    Status = 0x01,     // notification: running or paused, file, function, line, pc
    Detaching = 0x06,  // notification: the engine detaches
    BasicInfo = 0x10,
    Resume = 0x13,
    StepInto = 0x14,
    StepOver = 0x15,
    StepOut = 0x16,
    ListBreak = 0x17,
    AddBreak = 0x18,
    DelBreak = 0x19,
    Eval = 0x1e,
    Detach = 0x1f,
};

enum class DvalueType { Int, String, Buffer, Number, Unused, Undefined, Null, True, False, Object, Pointer, LightFunc, HeapPtr };

struct Dvalue {
    DvalueType type = DvalueType::Undefined;
    int32_t integer = 0;    // Int
    double number = 0;      // Number
    std::string bytes;      // String and Buffer: the engine's bytes (strings are CESU-8);
                            // Pointer and HeapPtr: the address, most significant byte first
    int objectClass = 0;    // Object: the engine's class number
};

enum class DebugMessageKind { Request, Reply, Error, Notify };

struct DebugMessage {
    DebugMessageKind kind = DebugMessageKind::Reply;
    std::vector<Dvalue> values;  // for requests and notifications the first is the command
};

// One request: REQ, the command, its arguments, EOM.
class RequestBytes {
public:
    explicit RequestBytes(DebugCommandCode command);
    RequestBytes& Int(int32_t value);
    RequestBytes& String(std::string_view bytes);
    RequestBytes& Null();
    // The finished request (EOM appended); the writer is used up.
    std::string Finish();

private:
    std::string bytes_;
};

// Reads the engine's side of the stream: first its version line, then messages.
// Bytes may arrive in pieces of any size; a message is produced once it is complete.
class MessageReader {
public:
    // Appends bytes and moves every completed message to `out`. False when the stream
    // cannot be read (unknown protocol version, malformed value): the stream is broken.
    bool Feed(std::string_view bytes, std::vector<DebugMessage>& out);

private:
    enum class Step { Done, NeedMore, Broken };
    Step ReadHandshake();
    Step ReadValue(std::vector<DebugMessage>& out);

    bool handshakeDone_ = false;
    bool inMessage_ = false;
    DebugMessage current_;
    std::string pending_;  // bytes not yet consumed
    size_t pos_ = 0;       // start of the first unconsumed byte in pending_
};

}  // namespace engine
