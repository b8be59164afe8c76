#pragma once
// A named set of sprites looked up by sprite name. Built-in atlases are folders of PNG files
// ("SpriteAtlas/<name>/<sprite>.png" under the resources); code can fill one with Add.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : m_name(std::move(name)) {}
    // Every *.png directly inside dir, each named after its file; pixels stay undecoded.
    // Null plus an error line when dir is no folder.
    static std::shared_ptr<SpriteAtlas> FromFolder(const std::string& dir, std::string name);

    const std::string& name() const { return m_name; }
    // Files the sprite under its name, replacing one of the same name.
    void Add(std::shared_ptr<Sprite> sprite);
    // Null plus a warning (once for each name) when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    size_t spriteCount() const { return m_sprites.size(); }
    std::vector<std::string> SpriteNames() const;

private:
    std::string m_name;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_sprites;
    mutable std::set<std::string, std::less<>> m_missed;  // names asked for and warned of once
};

}  // namespace engine
