#pragma once

// A run of bytes that shares ownership of the buffer it lies in. The reader gives each payload of a
// message one slice of a single copy of the input (one allocation for the whole read), and that copy
// lives as long as any slice of it. Slices are read-only: a copy shares the bytes, it does not copy them.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "net/proto/Message.h"

namespace pbdson {

class SharedBytes {
public:
    SharedBytes() = default;
    // Implicit, as payloads are given as Bytes. Takes them over (no copy, one allocation for the owner)
    // or copies them.
    SharedBytes(Bytes&& bytes) : SharedBytes(std::make_shared<const Bytes>(std::move(bytes))) {}
    SharedBytes(const Bytes& bytes) : SharedBytes(std::make_shared<const Bytes>(bytes)) {}
    // size bytes at data, which owner's buffer holds.
    SharedBytes(std::shared_ptr<const uint8_t> data, size_t size) : data_(std::move(data)), size_(size) {}

    const uint8_t* data() const { return data_.get(); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const uint8_t* begin() const { return data(); }
    const uint8_t* end() const { return data() + size_; }
    uint8_t operator[](size_t i) const { return data_.get()[i]; }
    std::span<const uint8_t> span() const { return {data(), size_}; }
    operator std::span<const uint8_t>() const { return span(); }
    // A copy of the bytes of one's own.
    Bytes ToBytes() const { return Bytes(begin(), end()); }

    friend bool operator==(const SharedBytes& a, std::span<const uint8_t> b) {
        return a.size_ == b.size() && (a.size_ == 0 || std::memcmp(a.data(), b.data(), a.size_) == 0);
    }
    friend bool operator==(const SharedBytes& a, const SharedBytes& b) { return a == b.span(); }
    friend bool operator==(const SharedBytes& a, const Bytes& b) { return a == std::span<const uint8_t>(b); }

private:
    explicit SharedBytes(std::shared_ptr<const Bytes> owner) : size_(owner->size()) {
        const uint8_t* start = owner->data();
        data_ = std::shared_ptr<const uint8_t>(std::move(owner), start);
    }

    // The first byte, sharing the owner of its buffer; null when nothing was read.
    std::shared_ptr<const uint8_t> data_;
    size_t size_ = 0;
};

// A copy of the bytes of one's own, for code that keeps or edits them; nullopt for none.
inline std::optional<Bytes> ToBytes(const std::optional<SharedBytes>& bytes) {
    if (!bytes) return std::nullopt;
    return bytes->ToBytes();
}

}  // namespace pbdson
