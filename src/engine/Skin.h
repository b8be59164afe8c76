#pragma once
// A named set of attachments keyed by (slot index, attachment name). The skeleton looks an attachment
// up in its skin first, then in the data's default skin.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Attachment;
class Material;
class Skin;
class Texture2D;

// How Skin::Repack lays out its atlas.
struct RepackSettings {
    int maxAtlasSize = 1024;  // largest side in pixels
    int padding = 2;          // pixels between pictures and around them
    bool mipmaps = false;     // the atlas is 8-bit RGBA
};

// A repacked skin, the material it draws with and the atlas texture that material shows.
struct RepackedSkin {
    std::shared_ptr<Skin> skin;
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture2D> texture;
};

class Skin {
public:
    explicit Skin(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }

    // A null attachment removes the entry.
    void SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<const Attachment> attachment);
    // Null when the skin has none there.
    std::shared_ptr<const Attachment> GetAttachment(int slotIndex, std::string_view name) const;
    // Adds every attachment of from; an entry at the same slot and name is replaced.
    void CopyAll(const Skin& from);
    void Clear() { m_attachments.clear(); }

    // A skin named newName whose pictures all sit in one new atlas texture: each attachment with a
    // sprite gets a copy showing its picture in the atlas, drawn with a new material that takes
    // materialSource's properties; attachments without a picture are carried over unchanged. Pictures
    // that do not fit into maxAtlasSize a side keep their own image (warning). The pixels of each
    // source picture are kept in the repack cache (keyed by texture and rectangle) until
    // Skeletons::ClearRepackCache.
    RepackedSkin Repack(const std::string& newName, const Material* materialSource,
                        const RepackSettings& settings = {}) const;

    struct Entry {
        int slotIndex;
        std::string name;
        std::shared_ptr<const Attachment> attachment;
    };
    // By slot index, then name.
    std::vector<Entry> attachments() const;
    size_t size() const { return m_attachments.size(); }

private:
    std::string m_name;
    std::map<std::pair<int, std::string>, std::shared_ptr<const Attachment>, std::less<>> m_attachments;
};

// The skeletal runtime's shared state.
class Skeletons {
public:
    // Forgets the source pictures Skin::Repack keeps.
    static void ClearRepackCache();
    // Pictures held by the repack cache.
    static size_t repackCacheSize();
};

}  // namespace engine
