/*
 * Hashes a byte range in one OpenSSL call and spells each digest byte as two hex digits, high half
 * first, so 0xA7 gives "a7".
 */
#include "engine/Digest.h"

#include <openssl/evp.h>

namespace engine {

std::string Sha256Hex(const void* data, size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

}  // namespace engine
