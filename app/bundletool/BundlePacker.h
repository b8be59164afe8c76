#pragma once
// Packs a folder into an asset bundle: a zip archive with "manifest.json" naming every asset, its kind,
// its file and its SHA-256, and, when a signing key is given, "manifest.sig": the detached Ed25519
// signature of the manifest's bytes. The manifest also names the bundle id it is signed for and its
// version.
//
// Kinds follow the file names: "*.prefab.json" template, "*.skel.json" skeleton, "*.sound.json"/"*.wav"/
// "*.ogg" sound, "*.video.json"/"*.mp4" video, "*.texture.png" texture, "*.png" sprite, "*.bytes"/"*.bin" bytes, "*.meta"
// text under its full file name, anything else text. The asset name is the file name without that suffix
// (without its last extension for text), or, with a name prefix, prefix + the path relative to the folder,
// lower case.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bundletool {

using Bytes = std::vector<uint8_t>;

struct PackedAsset {
    std::string name;
    std::string kind;
    std::string file;  // the entry name inside the archive
    Bytes data;
};

struct PackOptions {
    int bundleId = 0;
    // The bundle's version, as the asset list names it.
    int version = 0;
    // PEM text of an Ed25519 private key; empty: unsigned.
    std::string signingKeyPem;
    // When set, names are prefix + relative path (with extension), lower case.
    std::optional<std::string> namePrefix;
};

// The assets of a folder (recursively, sorted by path); nullopt (error set) when it cannot be read.
std::optional<std::vector<PackedAsset>> CollectFolder(const std::filesystem::path& folder,
                                                      const PackOptions& options, std::string* error);
// The bundle archive of the assets; nullopt (error set) on failure.
std::optional<Bytes> Pack(const std::vector<PackedAsset>& assets, const PackOptions& options,
                          std::string* error);
std::optional<Bytes> PackFolder(const std::filesystem::path& folder, const PackOptions& options,
                                std::string* error);

// Building blocks for tests that need hostile or hand-made archives: a zip of (entry name, data).
std::optional<Bytes> ZipEntries(const std::vector<std::pair<std::string, Bytes>>& entries,
                                std::string* error);
// The 64-byte Ed25519 signature of data; empty on failure.
Bytes Sign(const Bytes& data, const std::string& privateKeyPem);
std::string Sha256Hex(const Bytes& data);

}  // namespace bundletool
