#include "net/proto/WireReader.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pbdson {

void WireReader::Fail(const char* what) const {
    throw ProtoError(std::string(what) + " at byte " + std::to_string(pos_));
}

void WireReader::FailNeed(const char* inside) const {
    if (end_ == input_.size()) Fail((std::string("input ends inside ") + inside).c_str());
    Fail((std::string(inside) + " runs past the end of its enclosing message").c_str());
}

void WireReader::FailAllowance(size_t bytes) const {
    Fail(("entries needing " + std::to_string(bytes) + " more bytes than " + std::to_string(input_.size()) +
          " input bytes allow")
             .c_str());
}

WireReader::Tag WireReader::ReadTagSlow() {
    if (AtEnd()) Fail("input ends inside a tag");
    const uint64_t raw = ReadVarint();
    if (raw > 0xFFFFFFFFu) Fail("tag out of range");
    const auto number = static_cast<uint32_t>(raw >> 3);
    const auto type = static_cast<uint8_t>(raw & 7);
    if (number == 0) Fail("field number 0");
    if (type > 5) Fail("undefined wire type");
    return {number, static_cast<WireType>(type)};
}

// Fewer than ten bytes left in the block: every byte is checked.
uint64_t WireReader::ReadVarintSlow() {
    uint64_t value = 0;
    for (int shift = 0; shift < 70; shift += 7) {
        Need(1, "a varint");
        const uint8_t byte = input_[pos_++];
        value |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return value;
    }
    Fail("varint longer than ten bytes");
}

void WireReader::ShareInput() {
    Charge(input_.size());
    std::shared_ptr<uint8_t[]> copy = std::make_shared_for_overwrite<uint8_t[]>(input_.size());
    std::memcpy(copy.get(), input_.data(), input_.size());
    const uint8_t* start = copy.get();
    shared_ = std::shared_ptr<const uint8_t>(std::move(copy), start);
}

void WireReader::SkipValue(Tag tag) {
    std::vector<uint32_t> open;  // numbers of the groups entered and not yet closed
    for (;;) {
        switch (tag.type) {
            case WireType::Varint:
                ReadVarint();
                break;
            case WireType::Fixed64:
                Need(8, "an eight-byte value");
                pos_ += 8;
                break;
            case WireType::LengthDelimited:
                ReadLengthDelimited();
                break;
            case WireType::StartGroup:
                open.push_back(tag.number);
                break;
            case WireType::EndGroup:
                if (open.empty() || open.back() != tag.number) Fail("end-group tag without its start");
                open.pop_back();
                break;
            case WireType::Fixed32:
                Need(4, "a four-byte value");
                pos_ += 4;
                break;
        }
        if (open.empty()) return;
        if (AtEnd())
            Fail(end_ == input_.size() ? "input ends inside a group"
                                       : "a group runs past the end of its enclosing message");
        tag = ReadTag();
    }
}

}  // namespace pbdson
