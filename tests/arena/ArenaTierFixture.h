#pragma once
// A small rank-tier table and the two badge atlases, each sprite its own object, so tests can tell
// which atlas a badge came from.
#include <map>
#include <memory>
#include <string>

#include "arena/ArenaRecords.h"
#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "frame/widgets/SpriteTable.h"

namespace arenatest {

// Row 0 stands for place 1, row 1 for places 2 to 10; rows from the third on are point tiers, tier 3
// the best of them, tier 5 starting at 0 points and tier 11 the newbie "no badge" tier.
inline const char* kTierTable = R"([
  {"id": 1, "name": "Legend", "isLevel": 1, "min": 3000, "max": 99999},
  {"id": 2, "name": "Master", "isLevel": 2, "min": 2000, "max": 99999},
  {"id": 3, "name": "Gold", "isLevel": 3, "min": 2000, "max": 99999},
  {"id": 4, "name": "Silver", "isLevel": 4, "min": 1000, "max": 2000},
  {"id": 5, "name": "Bronze", "isLevel": 5, "min": 0, "max": 1000},
  {"id": 11, "name": "Unranked", "isLevel": 11, "min": -1000, "max": 0}
])";

// Badge sprites by atlas and name; Install registers them (after the engine's set-up).
class BadgeAtlases {
public:
    void Install() {
        for (const char* atlasName : {"HeroInfo2", "ArenaNewbie"}) {
            auto atlas = std::make_shared<engine::SpriteAtlas>(atlasName);
            for (int id = 0; id <= 11; ++id) {
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->SetName("rank_" + std::to_string(id));
                atlas->Add(sprite);
                m_Sprites[std::string(atlasName) + "/" + sprite->name()] = sprite;
            }
            engine::Resources::Register(std::string("SpriteAtlas/") + atlasName, atlas);
        }
    }
    // "atlas/name" of the image's sprite, "" without one.
    std::string Of(const engine::Image& image) const {
        for (const auto& [key, sprite] : m_Sprites)
            if (image.sprite() == sprite) return key;
        return "";
    }
    std::shared_ptr<engine::Sprite> Get(const std::string& key) const {
        auto it = m_Sprites.find(key);
        return it == m_Sprites.end() ? nullptr : it->second;
    }

private:
    std::map<std::string, std::shared_ptr<engine::Sprite>> m_Sprites;
};

// A sprite table at path whose four sprites are named prefix + "0" ... prefix + "3".
inline void RegisterSpriteTable(const char* path, const std::string& prefix) {
    auto table = std::make_shared<SpriteTable>();
    for (int i = 0; i < 4; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->SetName(prefix + std::to_string(i));
        table->dictSprite.push_back(sprite);
    }
    engine::Resources::Register(path, table);
}

inline std::string SpriteName(const engine::Image& image) {
    return image.sprite() ? image.sprite()->name() : "(none)";
}

inline void LoadTiers(const char* json = kTierTable) { DbManager::GetInstance().LoadDbRankData(json); }

}  // namespace arenatest
