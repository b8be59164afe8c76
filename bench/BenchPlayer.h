#pragma once
// What several benchmarks set up alike: a large bag in the player's inventory, and an engine with the
// hero cards' frame and icon art as the shipped atlases hold it.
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
#include "state/items/ItemArtifact.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/items/PlayerInventory.h"

namespace benchplayer {

// count items of each bag kind (equipment, consumables, shards, artifacts, gems), their fields spread.
inline void FillBag(int count) {
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    for (int i = 0; i < count; ++i) {
        auto e = std::make_shared<ItemEquipment>();
        e->m_ItemKey = i;
        e->m_Number = 1 + i % 3;
        e->m_Quality = static_cast<EquipmentQuality>(1 + i % 6);
        e->m_Star = 1 + i % 5;
        inventory.m_LstItemEquipment.push_back(e);
        auto c = std::make_shared<ItemConsumable>();
        c->m_ItemKey = i;
        c->m_Number = i % 7;
        inventory.m_LstItemConsumable.push_back(c);
        auto s = std::make_shared<ItemShard>();
        s->m_ItemKey = i;
        s->m_Number = i % 40;
        s->m_ShardType = 2 + i % 3;
        inventory.m_LstItemShard.push_back(s);
        auto a = std::make_shared<ItemArtifact>();
        a->m_ItemKey = i;
        a->m_Number = 1;
        a->m_Type = static_cast<ArtifactType>(1 + i % 7);
        inventory.m_LstItemArtifact.push_back(a);
        auto g = std::make_shared<ItemGem>();
        g->m_ItemKey = i;
        g->m_GemId = i;
        g->m_Number = 1;
        g->m_NftId = i % 10 == 0 ? i : -1;
        g->m_SetType = 1 + i % 15;
        g->m_Class = static_cast<HeroClass>(1 + i % 5);
        g->m_Quality = static_cast<EquipmentQuality>(1 + i % 5);
        inventory.m_LstItemGem.push_back(g);
    }
}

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

}  // namespace benchplayer
