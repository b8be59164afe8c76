#pragma once
// How the kept-state tests ask the stand-in server's player state and read its replies.
#include <cstdint>
#include <span>
#include <vector>

#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace e2e {

// The request payload of these numbers.
inline std::vector<uint8_t> Ask(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(v);
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

// The numbers of a reply read as a CommonVector; none when it is not one.
template <class Reply>
std::vector<int64_t> Numbers(const Reply& reply) {
    auto v = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(std::span(reply.payload));
    return v ? v->aLong() : std::vector<int64_t>{};
}

// The vectors of a reply read as a ListCommonVector; none when it is not one.
template <class Reply>
pbdson::ListCommonVector List(const Reply& reply) {
    auto list =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ListCommonVector>(std::span(reply.payload));
    return list ? *list : pbdson::ListCommonVector{};
}

}  // namespace e2e
