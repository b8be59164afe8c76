#pragma once
// MD5 (RFC 1321) of texts, on OpenSSL's EVP digest. Used for request checksums, never for secrecy.
#include <array>
#include <cstdint>
#include <string_view>

class MD5 {
public:
    using Digest = std::array<uint8_t, 16>;

    // The 16 digest bytes of the text's UTF-8 bytes.
    static Digest GetMd5Bytes(std::string_view text);
};
