// The stand-in server's fixture readers: the path check of the file routes and the hex payload files of
// the game server. A path that passes has no way out of the fixture folder; a payload read back as hex
// reads to the same bytes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Fixtures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (devserver::IsSafeRelativePath(text)) {
        const auto resolved = (std::filesystem::path("/fixtures") / std::string(text)).lexically_normal();
        if (!resolved.string().starts_with("/fixtures/") || text.find('\\') != std::string_view::npos ||
            text.find('\0') != std::string_view::npos)
            std::abort();
    }
    if (auto bytes = devserver::ParseHexPayload(text)) {
        std::string hex;
        char pair[3];
        for (uint8_t b : *bytes) {
            std::snprintf(pair, sizeof pair, "%02x", b);
            hex += pair;
        }
        auto again = devserver::ParseHexPayload(hex);
        if (!again || *again != *bytes) std::abort();
    }
    return 0;
}
