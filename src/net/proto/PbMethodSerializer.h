#pragma once

// The codec of the 54 protocol messages. Each type has its own write and read routine, generated at
// compile time from its field table; the type key (T::kTypeKey, also GetKeyImpl) selects the routine
// and never appears on the wire.
//
// Wire rules. Write: fields in ascending number order, scalars only when not default (bool only true,
// strings only when not empty), bytes and nested messages whenever present (even empty), repeated
// numbers unpacked with every element, then the unknown-field bytes unchanged. Read: last value wins
// for scalars and strings, bytes occurrences are concatenated, nested messages merge, repeated fields
// append; also accepted are packed repeated numbers, the four- and eight-byte forms of int32/int64
// (read as signed), doubles for float elements (narrowed) and the group form of nested messages.
// Unknown fields are kept raw. Any malformed input fails the whole read: no partial result.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "net/proto/Message.h"
#include "net/proto/WireReader.h"
#include "net/proto/WireWriter.h"

namespace pbdson {

class PbMethodSerializer {
public:
    static constexpr int32_t kTypeCount = 54;

    // The key of a message type, -1 for a type that is not one of the 54.
    static int32_t GetKeyImpl(const std::type_info& type);
    // The type's name for a key ("" outside 0..53), and the key of a name (-1 when unknown).
    static std::string_view TypeName(int32_t key);
    static int32_t KeyOfName(std::string_view name);

    // Dispatch by key. Both raise ProtoError on failure. Serialize writes nothing for a key outside
    // 0..53 and fails for a null message or one whose type is not the key's.
    static void Serialize(int32_t key, const Message* message, WireWriter& writer);
    // Reads a new message of the key's type up to the end of the reader's current block; null for a
    // key outside 0..53.
    static std::unique_ptr<Message> Deserialize(int32_t key, WireReader& reader);
    // Reads into an existing message (merging). On failure the message is left as it was.
    static void Deserialize(int32_t key, Message& message, WireReader& reader);

    // The routines of one type; raise ProtoError like the dispatch above.
    template <class T>
    static void Write(const T& message, WireWriter& writer) {
        Serialize(T::kTypeKey, &message, writer);
    }
    template <class T>
    static void Read(T& message, WireReader& reader) {
        Deserialize(T::kTypeKey, message, reader);
    }

    // Entry points, which never raise. The top-level message has no length prefix: the bytes are
    // exactly its field encodings. On failure they give nothing and, when error is given, its text.
    static std::optional<Bytes> SerializeToBytes(const Message& message, std::string* error = nullptr);
    static std::unique_ptr<Message> DeserializeBytes(int32_t key, std::span<const uint8_t> bytes,
                                                     std::string* error = nullptr);
    template <class T>
    static std::optional<T> DeserializeBytes(std::span<const uint8_t> bytes, std::string* error = nullptr) {
        std::optional<T> out(std::in_place);
        if (!ReadTopLevel(T::kTypeKey, *out, bytes, error)) return std::nullopt;
        return out;
    }

private:
    static bool ReadTopLevel(int32_t key, Message& message, std::span<const uint8_t> bytes,
                             std::string* error);
};

}  // namespace pbdson
