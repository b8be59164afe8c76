/*
 * Runs the EVP init, update and final steps in order; if one fails, the error is logged and the
 * digest is 16 zero bytes.
 */
#include "frame/utils/MD5.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/Debug.h"

MD5::Digest MD5::GetMd5Bytes(std::string_view text) {
    Digest digest{};
    // The smart pointer frees the context on both return paths.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned int length = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), text.data(), text.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest.data(), &length) != 1 || length != digest.size()) {
        engine::Debug::LogError("---- MD5 digest failed");
        return Digest{};
    }
    return digest;
}
