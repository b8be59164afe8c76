/*
 * Fills a map of sprites from a folder's PNG files or single Add calls and answers lookups by
 * name.
 */
#include "engine/SpriteAtlas.h"

#include <filesystem>

#include "engine/Debug.h"
#include "engine/Sprite.h"

namespace engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromFolder(const std::string& dir, std::string name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Debug::LogError("SpriteAtlas: no folder " + dir);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>(std::move(name));
    // When the folder cannot be opened, ec takes the error and the loop sees no entries, which
    // gives an empty atlas. The extension test minds case, so "ok.PNG" is skipped.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        if (auto sprite = Sprite::FromPngFile(entry.path().string())) atlas->Add(std::move(sprite));
    }
    return atlas;
}

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    if (!sprite) return;
    // The key is a copy of the name at this moment; renaming the sprite later does not move its
    // entry.
    std::string key = sprite->name();
    m_sprites[std::move(key)] = std::move(sprite);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = m_sprites.find(name);
    if (it == m_sprites.end()) {
        // insert reports true only when the name is new to the set, which keeps repeated misses
        // quiet.
        if (m_missed.insert(std::string(name)).second)
            Debug::LogWarning("SpriteAtlas \"" + m_name + "\" has no sprite \"" + std::string(name) + "\"");
        return nullptr;
    }
    return it->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(m_sprites.size());
    for (const auto& [key, sprite] : m_sprites) names.push_back(key);
    return names;
}

}  // namespace engine
