#pragma once
// An asset bundle: a zip archive holding "manifest.json" and the files it names.
//
//   {"assets": [{"name": "db_buff", "kind": "text", "file": "db/db_buff.txt"}, ...]}
//
// kinds: "text" and "bytes" (TextAsset), "sprite" (Sprite from a PNG), "texture" (Texture2D from a PNG),
// "sound" (AudioClip from a WAV or Ogg Vorbis file, or from {"length": s}), "skeleton" (SkeletonData in
// our JSON form), "template"
// (Template from an object tree in JSON: {"name", "active", "position", "rect", "image", "text",
// "children"}), "video" (VideoClip from the entry's MP4 header, or from a JSON length file
// {"length": s, "width", "height"} when the entry's file ends in ".json"). Other members of an entry are kept
// for the client (AssetEntry::extra).
//
// The archive is untrusted input: every name in the manifest and every entry used must be a plain
// relative key ("..", a leading "/", a backslash or a drive letter refuse the whole bundle), the
// manifest and each file are read with a size cap (a declared size above it, or more bytes than
// declared, is refused), the entries' declared sizes are capped in total, a second "manifest.json"
// refuses the bundle, the manifest is read with the JSON depth limit, and nothing is ever extracted
// to disk. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Types.h"

namespace engine {

enum class AssetKind { Text, Bytes, Sprite, Texture, Sound, Skeleton, Template, Video };

struct AssetEntry {
    std::string name;
    AssetKind kind = AssetKind::Bytes;
    std::string file;
    // Other members of the manifest entry, as JSON text ("" when none).
    std::string extra;
};

class Bundle {
public:
    // Caps on what a bundle may make us read into memory: the manifest, each entry, all entries.
    static constexpr uint64_t kMaxManifestBytes = 1u << 20;
    static constexpr uint64_t kMaxFileBytes = 64u << 20;
    static constexpr uint64_t kMaxTotalBytes = 256u << 20;

    // Null (error set) when the file is no readable bundle.
    static std::shared_ptr<Bundle> LoadFromFile(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<Bundle> LoadFromMemory(Bytes archive, std::string* error = nullptr);
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // The asset of that name as T; null when missing, of another kind, unreadable or unloaded.
    template <typename T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(LoadRaw(name, std::type_index(typeid(T))));
    }
    // The asset of that name whatever its kind (a TextAsset, Sprite, ...); null when missing.
    std::shared_ptr<void> LoadAny(std::string_view name);
    bool Contains(std::string_view name) const;
    std::vector<std::string> AssetNames() const;
    const std::vector<AssetEntry>& Assets() const { return m_assets; }
    // The raw bytes of an archive entry (capped as above); nullopt when missing or refused.
    std::optional<Bytes> ReadEntry(std::string_view entry) const;
    // Reads every file the manifest names whole (the archive's checksums are checked on the way) and
    // compares it with the entry's "sha256" when it gives one; false, with why, at the first that fails.
    bool CheckContents(std::string* why = nullptr) const;
    // The file it was opened from ("" for a bundle in memory).
    const std::string& ArchivePath() const { return m_path; }

    // Closes the archive; withObjects also forgets the objects loaded from it (their holders keep them
    // alive, as any shared asset). Later loads give null.
    void Unload(bool withObjects);
    bool isLoaded() const { return m_archive != nullptr; }

    // A plain relative key: not empty, no "..", no leading "/", no backslash, no drive letter.
    static bool IsSafeEntryName(std::string_view name);
    // Number of bundles open right now (the cache refuses to clear while one is).
    static int OpenCount();

private:
    struct Archive;
    Bundle() = default;
    static std::shared_ptr<Bundle> Open(std::unique_ptr<Archive> archive, std::string path,
                                        std::string* error);
    std::shared_ptr<void> LoadRaw(std::string_view name, std::type_index type);
    std::shared_ptr<void> Decode(const AssetEntry& entry);
    const AssetEntry* Find(std::string_view name) const;

    std::unique_ptr<Archive> m_archive;
    std::string m_path;
    std::vector<AssetEntry> m_assets;
    std::map<std::string, std::shared_ptr<void>, std::less<>> m_loaded;
};

}  // namespace engine
