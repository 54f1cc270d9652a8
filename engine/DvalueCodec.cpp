// Writing requests and reading the engine's messages in the debugger's binary format.
// Multi-byte numbers travel in network order (big endian).
#include "engine/DvalueCodec.h"

#include <cstring>
#include <iterator>

namespace engine {
namespace {

// Initial bytes: markers, then the value types.
constexpr uint8_t kEom = 0x00;
constexpr uint8_t kRequest = 0x01;
constexpr uint8_t kReply = 0x02;
constexpr uint8_t kError = 0x03;
constexpr uint8_t kNotify = 0x04;
constexpr uint8_t kInt32 = 0x10;
constexpr uint8_t kString32 = 0x11;
constexpr uint8_t kString16 = 0x12;
constexpr uint8_t kBuffer32 = 0x13;
constexpr uint8_t kBuffer16 = 0x14;
constexpr uint8_t kUnused = 0x15;  // then undefined, null, true, false
constexpr uint8_t kNull = 0x17;
constexpr uint8_t kNumber = 0x1a;
constexpr uint8_t kObject = 0x1b;
constexpr uint8_t kPointer = 0x1c;
constexpr uint8_t kLightFunc = 0x1d;
constexpr uint8_t kHeapPtr = 0x1e;
constexpr uint8_t kShortString = 0x60;  // 0x60..0x7f: string of 0..31 bytes
constexpr uint8_t kSmallInt = 0x80;     // 0x80..0xbf: 0..63
constexpr uint8_t kMediumInt = 0xc0;    // 0xc0..0xff + one byte: 0..16383
constexpr size_t kShortStringMax = 31;
constexpr int32_t kSmallIntMax = 63;
constexpr int32_t kMediumIntMax = 16383;

// The version line the engine writes first; everything after its version is informative.
// Version 2 is the protocol of the engine's 2.x releases, which this format follows.
constexpr std::string_view kProtocolVersion = "2 ";
// A handshake line this long without its newline breaks the stream rather than buffering without
// bound.
constexpr size_t kHandshakeMax = 1024;

// Writes the low `count` bytes of `value`, most significant first: 0x1234 with count 2 gives 0x12,
// then 0x34.
void AppendBigEndian(std::string& bytes, uint64_t value, int count) {
    for (int i = count - 1; i >= 0; --i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Reads `count` bytes from `pos` as an unsigned big-endian number; the caller must ensure they are
// present.
uint64_t BigEndianAt(std::string_view bytes, size_t pos, int count) {
    uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[pos + i]);
    return value;
}

bool IsMarker(uint8_t initial) { return initial >= kRequest && initial <= kNotify; }

// Called only with a byte IsMarker accepted, so the default case stands for the reply marker.
DebugMessageKind MarkerKind(uint8_t initial) {
    switch (initial) {
        case kRequest: return DebugMessageKind::Request;
        case kError: return DebugMessageKind::Error;
        case kNotify: return DebugMessageKind::Notify;
        default: return DebugMessageKind::Reply;
    }
}

// Value types that consist of their initial byte alone.
bool SingleByteType(uint8_t initial, DvalueType& type) {
    static constexpr DvalueType kTypes[] = {DvalueType::Unused, DvalueType::Undefined, DvalueType::Null,
                                            DvalueType::True, DvalueType::False};
    // The five types occupy consecutive initial bytes from kUnused; a byte outside that span is
    // left to the other cases.
    if (initial < kUnused || initial >= kUnused + std::size(kTypes)) return false;
    type = kTypes[initial - kUnused];
    return true;
}

// The size of the value starting at `pos` (header and data), 0 when more bytes are needed
// to know it; `type` says what it is. False for an initial byte that is no value.
bool ValueSize(std::string_view bytes, size_t pos, DvalueType& type, size_t& size) {
    const uint8_t initial = static_cast<uint8_t>(bytes[pos]);
    const size_t have = bytes.size() - pos;
    // For length-prefixed strings and buffers the size is the header plus the big-endian length
    // that follows the initial byte, and it stays 0 until the header itself has arrived. With
    // kString16 and length bytes 0x00 0x05 the size is 3 + 5 = 8.
    auto lengthAfter = [&](size_t header, int lengthBytes) {
        size = have < header ? 0 : header + BigEndianAt(bytes, pos + 1, lengthBytes);
    };
    size = 1;
    if (initial >= kMediumInt) {
        type = DvalueType::Int, size = 2;
    } else if (initial >= kSmallInt) {
        type = DvalueType::Int;
    } else if (initial >= kShortString) {
        // A short string's length sits in the initial byte itself: 0x63 gives three data bytes and
        // a size of 4.
        type = DvalueType::String, size = 1 + (initial - kShortString);
    } else if (SingleByteType(initial, type)) {
    } else if (initial == kInt32) {
        type = DvalueType::Int, size = 5;
    } else if (initial == kString32 || initial == kBuffer32) {
        type = initial == kString32 ? DvalueType::String : DvalueType::Buffer;
        lengthAfter(5, 4);
    } else if (initial == kString16 || initial == kBuffer16) {
        type = initial == kString16 ? DvalueType::String : DvalueType::Buffer;
        lengthAfter(3, 2);
    } else if (initial == kNumber) {
        type = DvalueType::Number, size = 9;
    } else if (initial == kObject) {  // class, pointer length, pointer
        type = DvalueType::Object;
        size = have < 3 ? 0 : 3 + static_cast<uint8_t>(bytes[pos + 2]);
    } else if (initial == kPointer || initial == kHeapPtr) {  // pointer length, pointer
        type = initial == kPointer ? DvalueType::Pointer : DvalueType::HeapPtr;
        size = have < 2 ? 0 : 2 + static_cast<uint8_t>(bytes[pos + 1]);
    } else if (initial == kLightFunc) {  // flags (2 bytes), pointer length, pointer
        type = DvalueType::LightFunc;
        size = have < 4 ? 0 : 4 + static_cast<uint8_t>(bytes[pos + 3]);
    } else {
        return false;
    }
    return true;
}

// The value at `pos`, whose `size` bytes are all present.
Dvalue DecodeValue(std::string_view bytes, size_t pos, DvalueType type, size_t size) {
    // Decodes by type, using the initial byte again to tell apart the encodings that share a type.
    Dvalue value;
    value.type = type;
    const uint8_t initial = static_cast<uint8_t>(bytes[pos]);
    switch (type) {
        case DvalueType::Int:
            if (initial >= kMediumInt) {
                // Medium ints carry their high six bits in the initial byte: 0xc1 0x2c gives (1 <<
                // 8) | 0x2c = 300.
                value.integer = ((initial - kMediumInt) << 8) | static_cast<uint8_t>(bytes[pos + 1]);
            } else if (initial >= kSmallInt) {
                value.integer = initial - kSmallInt;
            } else {
                // The four bytes are reinterpreted as signed, so 0xFF 0xFF 0xFF 0xFF reads back as
                // -1.
                value.integer = static_cast<int32_t>(static_cast<uint32_t>(BigEndianAt(bytes, pos + 1, 4)));
            }
            break;
        case DvalueType::String:
        case DvalueType::Buffer: {
            // The header length follows the encoding: 1 for short strings, 3 with a 16-bit length,
            // 5 with a 32-bit one. The rest of `size` is data.
            const size_t header = initial >= kShortString ? 1 : (initial == kString16 || initial == kBuffer16) ? 3 : 5;
            value.bytes.assign(bytes.substr(pos + header, size - header));
            break;
        }
        case DvalueType::Number: {
            const uint64_t bits = BigEndianAt(bytes, pos + 1, 8);
            std::memcpy(&value.number, &bits, sizeof value.number);
            break;
        }
        case DvalueType::Object: value.objectClass = static_cast<uint8_t>(bytes[pos + 1]); break;
        case DvalueType::Pointer:
        case DvalueType::HeapPtr: value.bytes.assign(bytes.substr(pos + 2, size - 2)); break;
        default: break;
    }
    return value;
}

}  // namespace

// Every request opens with the request marker, followed by the command as an integer value.
RequestBytes::RequestBytes(DebugCommandCode command) {
    bytes_ += static_cast<char>(kRequest);
    Int(static_cast<int32_t>(command));
}

// Picks the shortest encoding. 5 becomes the single byte 0x85, and 300 becomes 0xc1 0x2c.
// Negatives and values above 16383 take the five-byte int32 form.
RequestBytes& RequestBytes::Int(int32_t value) {
    if (value >= 0 && value <= kSmallIntMax) {
        bytes_ += static_cast<char>(kSmallInt + value);
    } else if (value >= 0 && value <= kMediumIntMax) {
        bytes_ += static_cast<char>(kMediumInt + (value >> 8));
        bytes_ += static_cast<char>(value & 0xFF);
    } else {
        bytes_ += static_cast<char>(kInt32);
        AppendBigEndian(bytes_, static_cast<uint32_t>(value), 4);
    }
    return *this;
}

// The bytes are written unchanged behind a length header of the kind DecodeValue reads. Up to 31
// bytes fit in the initial byte, up to 65535 take two length bytes, and longer strings take four.
RequestBytes& RequestBytes::String(std::string_view bytes) {
    if (bytes.size() <= kShortStringMax) {
        bytes_ += static_cast<char>(kShortString + bytes.size());
    } else if (bytes.size() <= 0xFFFF) {
        bytes_ += static_cast<char>(kString16);
        AppendBigEndian(bytes_, bytes.size(), 2);
    } else {
        bytes_ += static_cast<char>(kString32);
        AppendBigEndian(bytes_, bytes.size(), 4);
    }
    bytes_ += bytes;
    return *this;
}

RequestBytes& RequestBytes::Null() {
    bytes_ += static_cast<char>(kNull);
    return *this;
}

// Appends the end-of-message byte and moves the buffer out, so each builder yields one request.
std::string RequestBytes::Finish() {
    bytes_ += static_cast<char>(kEom);
    return std::move(bytes_);
}

// Bytes may arrive split anywhere, so they accumulate in pending_. Whole values and messages are
// consumed while the steps succeed, and the consumed prefix is erased so the next call resumes at
// the first unread byte. NeedMore is no failure; only Broken returns false.
bool MessageReader::Feed(std::string_view bytes, std::vector<DebugMessage>& out) {
    pending_ += bytes;
    Step step = Step::Done;
    if (!handshakeDone_) step = ReadHandshake();
    while (handshakeDone_ && step == Step::Done && pos_ < pending_.size()) step = ReadValue(out);
    pending_.erase(0, pos_);
    pos_ = 0;
    return step != Step::Broken;
}

// The handshake is one newline-terminated line whose start must match the version. A partial line
// waits for more bytes unless it already exceeds kHandshakeMax.
MessageReader::Step MessageReader::ReadHandshake() {
    const size_t end = pending_.find('\n', pos_);
    if (end == std::string::npos) return pending_.size() - pos_ > kHandshakeMax ? Step::Broken : Step::NeedMore;
    if (pending_.compare(pos_, kProtocolVersion.size(), kProtocolVersion) != 0) return Step::Broken;
    pos_ = end + 1;
    handshakeDone_ = true;
    return Step::Done;
}

MessageReader::Step MessageReader::ReadValue(std::vector<DebugMessage>& out) {
    const uint8_t initial = static_cast<uint8_t>(pending_[pos_]);
    if (initial == kEom || IsMarker(initial)) {
        // inMessage_ toggles. A marker must come outside a message and opens one; EOM must come
        // inside and closes it, pushing the finished message.
        if (inMessage_ == (initial != kEom)) return Step::Broken;  // a marker inside a message, or EOM outside
        if (initial == kEom) {
            out.push_back(std::move(current_));
        } else {
            current_ = DebugMessage{MarkerKind(initial), {}};
        }
        inMessage_ = initial != kEom;
        ++pos_;
        return Step::Done;
    }
    DvalueType type;
    size_t size = 0;
    // A value outside a message, or an initial byte that is no value, breaks the stream.
    if (!inMessage_ || !ValueSize(pending_, pos_, type, size)) return Step::Broken;
    // A value is decoded only once all its bytes are present. Otherwise pos_ stays on its initial
    // byte, and the next Feed tries it again.
    if (size == 0 || pending_.size() - pos_ < size) return Step::NeedMore;
    current_.values.push_back(DecodeValue(pending_, pos_, type, size));
    pos_ += size;
    return Step::Done;
}

}  // namespace engine
