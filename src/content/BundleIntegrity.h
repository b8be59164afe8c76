#pragma once
// The integrity check of the bundles that carry scripts (115, 124, 500). Such a bundle holds
// "manifest.sig", the Ed25519 signature of the bytes of its "manifest.json"; the signed manifest names
// the bundle id it is for, its version and the SHA-256 of every asset file. A bundle passes when the
// signature is good under the trusted public key, the id matches, the version is not older than the
// one the asset list asks for (so an older signed bundle cannot be served in place of a newer one) and
// every asset file matches its digest.
// The trusted key is built into the client (build setting KESTROW_BUNDLE_PUBLIC_KEY); development builds
// only may replace it through the setting "key_dev_bundle_public_key" (64 hex digits).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Bundle;
}

class BundleIntegrity {
public:
    static constexpr const char* KEY_DEV_BUNDLE_PUBLIC_KEY = "key_dev_bundle_public_key";

    static bool IsScriptBundle(int bundleId);
    // True when the bundle passes (see above) for the asset list's version; why says what failed.
    static bool Verify(const engine::Bundle& bundle, int bundleId, int listVersion,
                       std::string* why = nullptr);
    // The key in force: the development setting (development builds), else the built-in one; none when
    // neither is a valid key.
    static std::optional<std::array<uint8_t, 32>> TrustedKey();
    static bool IsDevelopmentBuild();
};
