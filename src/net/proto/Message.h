#pragma once

// The shape every protocol message shares: a plain value record plus a store of the fields the reader
// did not recognise. Fields, defaults and accessors are declared per message (Envelope.h, Messages.h,
// BattleMessages.h); their wire layout is in FieldTables.h.

#include <cstdint>
#include <memory>
#include <vector>

namespace pbdson {

using Bytes = std::vector<uint8_t>;

// The wire layout of message M (FieldTables.h). Every message befriends it, so the tables can point at
// the private fields.
template <class M>
struct FieldTable;

class Message {
public:
    virtual ~Message() = default;

    // The raw bytes (tag and value, as received) of every field the reader did not recognise, in arrival
    // order; they are written back after the known fields. Null until the first unknown field arrives,
    // unless createIfMissing asks for an empty store.
    Bytes* GetUnknownFields(bool createIfMissing = false) {
        if (!unknownFields_ && createIfMissing) unknownFields_ = std::make_unique<Bytes>();
        return unknownFields_.get();
    }
    const Bytes* GetUnknownFields() const { return unknownFields_.get(); }

protected:
    Message() = default;
    Message(const Message& other) : unknownFields_(CopyOf(other.unknownFields_)) {}
    Message(Message&&) noexcept = default;
    Message& operator=(const Message& other) {
        if (this != &other) unknownFields_ = CopyOf(other.unknownFields_);
        return *this;
    }
    Message& operator=(Message&&) noexcept = default;

private:
    static std::unique_ptr<Bytes> CopyOf(const std::unique_ptr<Bytes>& store) {
        return store ? std::make_unique<Bytes>(*store) : nullptr;
    }

    // Behind a pointer: most messages never have one, and every message stays small.
    std::unique_ptr<Bytes> unknownFields_;
};

}  // namespace pbdson
