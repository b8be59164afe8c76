// Feeds arbitrary bytes to the reader of every message type. A read either fails cleanly or gives a
// message whose encoding reads back to the same encoding (or, when it is shorter than the input, is
// refused for allocating more than its bytes allow).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "net/proto/PbMethodSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using pbdson::PbMethodSerializer;
    const std::span<const uint8_t> input(data, size);
    for (int32_t key = 0; key < PbMethodSerializer::kTypeCount; ++key) {
        const auto message = PbMethodSerializer::DeserializeBytes(key, input);
        if (!message) continue;
        const auto written = PbMethodSerializer::SerializeToBytes(*message);
        if (!written) std::abort();
        std::string error;
        const auto again = PbMethodSerializer::DeserializeBytes(key, *written, &error);
        // A shorter encoding (padded varints, packed runs written out) allows less to be allocated.
        if (!again && written->size() < size && error.find("input bytes allow") != std::string::npos)
            continue;
        if (!again) std::abort();
        const auto rewritten = PbMethodSerializer::SerializeToBytes(*again);
        if (!rewritten || *rewritten != *written) std::abort();
    }
    return 0;
}
