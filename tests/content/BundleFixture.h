#pragma once
// Bundles made with the packer for tests, a stand-in bundle server on loopback and the development
// signing key kept under tests/data/bundles.
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "BundlePacker.h"
#include "content/AssetBundleManager.h"
#include "content/BundleIntegrity.h"
#include "engine/Bundle.h"
#include "engine/BundleCache.h"
#include "engine/SettingsStore.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/LoopbackHttpPeer.h"

namespace bundles {

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string DevKeyPem() {
    return ReadText(std::string(KESTROW_TEST_DATA) + "/bundles/dev-signing-key.pem");
}
inline std::string DevPublicKeyHex() {
    std::string hex = ReadText(std::string(KESTROW_TEST_DATA) + "/bundles/dev-public-key.hex");
    while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
    return hex;
}

inline bundletool::Bytes B(const std::string& text) { return bundletool::Bytes(text.begin(), text.end()); }

// Text assets by name (file name + ".txt").
inline std::vector<bundletool::PackedAsset> Texts(const std::map<std::string, std::string>& texts) {
    std::vector<bundletool::PackedAsset> assets;
    for (const auto& [name, text] : texts) assets.push_back({name, "text", name + ".txt", B(text)});
    return assets;
}

inline std::string Pack(const std::vector<bundletool::PackedAsset>& assets, int bundleId, bool sign,
                        const std::string& keyPem = DevKeyPem(), int version = 1) {
    bundletool::PackOptions options;
    options.bundleId = bundleId;
    options.version = version;
    if (sign) options.signingKeyPem = keyPem;
    std::string error;
    auto bytes = bundletool::Pack(assets, options, &error);
    EXPECT_TRUE(bytes) << error;
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// A zip of (entry name, data) as text.
inline std::string Zip(const std::vector<std::pair<std::string, bundletool::Bytes>>& entries) {
    std::string error;
    auto bytes = bundletool::ZipEntries(entries, &error);
    EXPECT_TRUE(bytes) << error;
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Rewrites the size an entry declares, in its local header and in the central directory.
inline void PatchDeclaredSize(std::string& zip, const std::string& name, uint32_t size) {
    auto patch = [&](uint32_t signature, size_t sizeOffset, size_t nameLengthOffset, size_t nameOffset) {
        for (size_t at = 0; at + nameOffset < zip.size(); ++at) {
            uint32_t sig;
            std::memcpy(&sig, zip.data() + at, 4);
            if (sig != signature) continue;
            uint16_t nameLength;
            std::memcpy(&nameLength, zip.data() + at + nameLengthOffset, 2);
            if (zip.compare(at + nameOffset, nameLength, name) != 0) continue;
            std::memcpy(zip.data() + at + sizeOffset, &size, 4);
        }
    };
    patch(0x04034b50, 22, 26, 30);  // local file header
    patch(0x02014b50, 24, 28, 46);  // central directory
}

// Renames every entry called from to the name to (of the same length), which the archive tool itself
// would refuse when to is taken.
inline void RenameEntry(std::string& zip, const std::string& from, const std::string& to) {
    for (size_t at = zip.find(from); at != std::string::npos; at = zip.find(from, at + to.size()))
        zip.replace(at, from.size(), to);
}

}  // namespace bundles

class BundleFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SettingsStore::Current().SetString(BundleIntegrity::KEY_DEV_BUNDLE_PUBLIC_KEY,
                                                   bundles::DevPublicKeyHex());
    }

    // Serves body at /b/<file>; the URL of it.
    std::string Serve(const std::string& file, std::string body, int status = 200,
                      engine::testing::LoopbackMode mode = engine::testing::LoopbackMode::Answer) {
        peer.Route("GET", "/b/" + file, status, std::move(body), {0, mode});
        return peer.url() + "/b/" + file;
    }

    // Frames with short real sleeps so loopback I/O can land; false when pred never held.
    bool RunUntilLoaded(const std::function<bool()>& pred, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return pred();
    }

    size_t RequestsTo(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : peer.Requests()) n += r.path == path;
        return n;
    }

    engine::testing::LoopbackHttpPeer peer;
};
