#pragma once
// An engine with the hero cards' frame and icon art as the shipped atlases hold it, for the benchmarks
// of hero lists.
#include <cstdlib>
#include <memory>
#include <string>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture2D.h"

namespace benchcards {

// The card frames and icons hero cells draw.
inline void PutHeroCardArt() {
    auto sprite = [](const std::string& name) {
        auto s =
            engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
        s->SetName(name);
        return s;
    };
    auto info = std::make_shared<engine::SpriteAtlas>("HeroInfo2");
    info->Add(sprite("icon_nft"));
    for (int i = 1; i <= 6; ++i) {
        info->Add(sprite("fame_" + std::to_string(i)));
        info->Add(sprite("border_" + std::to_string(i)));
    }
    engine::Resources::Register("SpriteAtlas/HeroInfo2", info);
    auto factions = std::make_shared<engine::SpriteAtlas>("HeroFaction");
    for (const char* name : {"faction_unknown", "faction_light", "faction_dark", "faction_shadow",
                             "faction_forest", "faction_abyss", "faction_fortress", "class_mage",
                             "class_warrior", "class_support", "class_ranger", "class_assassin"})
        factions->Add(sprite(name));
    engine::Resources::Register("SpriteAtlas/HeroFaction", factions);
}

// A fresh engine with the built-in materials and the card art; its log reaches stderr only with
// BENCH_LOG set (missing art would log every frame).
inline void InitWithHeroCardArt() {
    engine::Engine::Init();
    engine::Debug::SetStderr(std::getenv("BENCH_LOG") != nullptr);
    ResourceHelper::RegisterBuiltInMaterials();
    PutHeroCardArt();
}

}  // namespace benchcards
