#pragma once
// Packing helpers of the request families (the DataSender*.cpp files): numbers widened to signed 64
// bits in argument order, list arguments element by element, one new payload per call.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "net/proto/Envelope.h"
#include "requests/DataSender.h"

namespace requests {

// The numbers of head, then every element of each list in list order.
template <class... Lists>
std::vector<int64_t> Numbers(std::initializer_list<int64_t> head, const Lists&... lists) {
    std::vector<int64_t> out(head);
    (out.insert(out.end(), lists.begin(), lists.end()), ...);
    return out;
}

// The payload {aLong = longs, aString = texts}.
inline pbdson::CommonVector Vector(std::vector<int64_t> longs, std::vector<std::string> texts = {}) {
    return DataSender::MakeCommonVector(std::move(longs), std::move(texts));
}

// Queues id with the payload {aLong = longs, aString = texts}.
inline void SendCommon(DataSender& sender, int32_t id, std::vector<int64_t> longs,
                       std::vector<std::string> texts = {}) {
    const pbdson::CommonVector payload = Vector(std::move(longs), std::move(texts));
    sender.SendProtoPackage(id, &payload);
}

// The numbers as text with sep between them, for the log lines of some requests.
inline std::string JoinNumbers(const std::vector<int64_t>& values, const std::string& sep) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += sep;
        out += std::to_string(values[i]);
    }
    return out;
}

}  // namespace requests
