/*
 * Decides whether a script bundle's files are the ones a signed manifest describes. Verify fetches
 * the key, checks the signature over the raw manifest bytes, and parses the manifest only once
 * that has held, so the id, version and digests it reads are signed ones. The first check that
 * fails ends the run with its reason. Nothing is kept between calls: key and entries are fetched
 * again each time.
 */
#include "content/BundleIntegrity.h"

#include <openssl/evp.h>

#include <memory>

#include "content/DbCells.h"
#include "engine/Bundle.h"
#include "engine/Digest.h"
#include "engine/JsonReader.h"
#include "engine/SettingsStore.h"

#ifndef KESTROW_BUNDLE_PUBLIC_KEY
#define KESTROW_BUNDLE_PUBLIC_KEY ""
#endif

namespace {

constexpr int kScriptBundles[] = {115, 124, 500};

// The length test comes first, so both indexes below stay inside the text. Upper and lower case
// digits are accepted and one wrong character voids the whole key. The pair "3f" becomes 3 * 16 +
// 15 = 63.
std::optional<std::array<uint8_t, 32>> KeyFromHex(std::string_view hex) {
    if (hex.size() != 64) return std::nullopt;
    std::array<uint8_t, 32> key{};
    for (size_t i = 0; i < key.size(); ++i) {
        auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        const int hi = digit(hex[2 * i]), lo = digit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        key[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return key;
}

bool SignatureHolds(const engine::Bytes& message, const engine::Bytes& signature,
                    const std::array<uint8_t, 32>& key) {
    // The smart pointers free the OpenSSL objects on every return path, including a failed init.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 does its own hashing, so the digest type stays null and the message goes through in
    // one call, not in updates.
    if (!pkey || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return false;
    // Failure can be 0 or a negative value, so only an exact 1 counts as a match.
    return EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), message.data(), message.size()) ==
           1;
}

bool Fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

}  // namespace

bool BundleIntegrity::IsScriptBundle(int bundleId) {
    for (int id : kScriptBundles)
        if (id == bundleId) return true;
    return false;
}

bool BundleIntegrity::IsDevelopmentBuild() {
#ifdef KESTROW_DEV_BUILD
    return true;
#else
    return false;
#endif
}

std::optional<std::array<uint8_t, 32>> BundleIntegrity::TrustedKey() {
    if (IsDevelopmentBuild()) {
        const std::string dev = engine::SettingsStore::Current().GetString(KEY_DEV_BUNDLE_PUBLIC_KEY, "");
        // A non-empty setting is final: if it is malformed the result is no key, with no fall back
        // to the built-in one.
        if (!dev.empty()) return KeyFromHex(dev);
    }
    return KeyFromHex(KESTROW_BUNDLE_PUBLIC_KEY);
}

bool BundleIntegrity::Verify(const engine::Bundle& bundle, int bundleId, int listVersion, std::string* why) {
    const auto key = TrustedKey();
    if (!key) return Fail(why, "no trusted key");
    const auto manifest = bundle.ReadEntry("manifest.json");
    const auto signature = bundle.ReadEntry("manifest.sig");
    if (!manifest || !signature || signature->size() != 64) return Fail(why, "no signature");
    if (!SignatureHolds(*manifest, *signature, *key)) return Fail(why, "bad signature");
    const auto json = tablejson::TryParse(
                          std::string_view(reinterpret_cast<const char*>(manifest->data()), manifest->size()))
                          .value_or(tablejson::Json());
    if (!json.is_object() || dbcells::CellText(json, "bundle") != std::to_string(bundleId))
        return Fail(why, "signed for another bundle");
    const auto* version = json.member("version");
    if (!version || !version->is_number_integer()) return Fail(why, "signed without a version");
    // An equal or newer version passes: with 7 in the list, 7 and 8 go on and 6 fails. The 64-bit
    // comparison avoids cutting a large number down to int.
    if (version->get<int64_t>() < listVersion)
        return Fail(why, "signed for version " + std::to_string(version->get<int64_t>()) +
                             ", older than the list's " + std::to_string(listVersion));
    const auto* assets = json.member("assets");
    if (!assets || !assets->is_array()) return Fail(why, "no asset list");
    for (const auto& item : *assets) {
        const std::string file = dbcells::CellText(item, "file");
        const auto data = bundle.ReadEntry(file);
        // A missing entry and a differing digest give the same reason. The digests are compared as
        // text, so their letter case matters.
        if (!data || engine::Sha256Hex(*data) != dbcells::CellText(item, "sha256"))
            return Fail(why, "asset " + file + " altered");
    }
    // The engine serves exactly the assets of that manifest; an asset it knows but the check did not
    // cover cannot exist, as both read the same entry.
    if (bundle.Assets().size() > assets->size()) return Fail(why, "unsigned assets");
    return true;
}
