#pragma once
// The hero screen's level and awakening tabs built alone under a test canvas, over the scripted server
// link, with level rows and max-level rows of round numbers.
#include <memory>
#include <string>

#include "content/DbManager.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/popups/Toast.h"
#include "heroes/HeroMaxLevel.h"
#include "heroes/SkillFixture.h"
#include "heroes/info/HeroUpgradeTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"
#include "state/models/UpgradeHeroData.h"

namespace heroupgrade {

// Level L costs L spirit and 10 gold; every tenth level also carries a tier-up of 100 gold and 5 stones.
inline void PutLevelRows(int upTo) {
    auto& rows = DbManager::GetInstance().m_ListUpgradeHeroData;
    rows.clear();
    for (int level = 1; level <= upTo; ++level) {
        auto row = std::make_shared<UpgradeHeroData>();
        row->m_Level = level;
        row->m_SpiritCost = level;
        row->m_GoldCost = 10;
        row->m_TierGoldCost = level % 10 == 0 ? 100 : 0;
        row->m_TierUpgradeStoneCost = level % 10 == 0 ? 5 : 0;
        rows.push_back(std::move(row));
    }
}

// Tiers 0-6 cap levels 20 ... 80; stars 4-7 cap 80, 140, 160, 180; star 6 is paid with a consumable.
inline void PutMaxLevelRows() {
    auto& rows = DbManager::GetInstance().m_ListHeroMaxLevelData;
    rows.clear();
    int id = 1;
    for (int tier = 0; tier <= 6; ++tier)
        rows.push_back(std::make_shared<HeroMaxLevel>(id++, 20 + 10 * tier, 4, tier, "", 0));
    rows.push_back(std::make_shared<HeroMaxLevel>(id++, 140, 5, 6, "icon_promotion_stone", 1000));
    rows.push_back(std::make_shared<HeroMaxLevel>(id++, 160, 6, 6, "", 1500));
    rows.push_back(std::make_shared<HeroMaxLevel>(id++, 180, 7, 6, "stone_up_hero_2", 30));
}

inline engine::Bytes Numbers(std::vector<int64_t> longs) {
    pbdson::CommonVector v;
    v.aLong() = std::move(longs);
    return NetworkController::Selialize(v);
}

inline std::shared_ptr<HeroModel> Hero(int level, int maxLevel, int tier, int star = 5) {
    auto hero = skillfixture::Hero();
    hero->m_HeroId = 9000000123;  // above 32 bits
    hero->m_Level = level;
    hero->m_MaxLevel = maxLevel;
    hero->m_Tier = tier;
    hero->m_MaxTier = 6;
    hero->m_Star = star;
    return hero;
}

class Fixture : public ServerFeedbackFixture {
protected:
    static constexpr const char* kTabsPath = "Test/HeroTabs";

    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        Toast::RegisterTemplate();
        HeroUpgradeTemplates::RegisterAll();
        skillfixture::PutSkillRows();
        PutLevelRows(200);
        PutMaxLevelRows();
    }

    void SetPurse(int64_t gold, int64_t spirit, int64_t stones) {
        GameContext& context = GameContext::GetIntance();
        context.m_Gold = gold;
        context.m_Spirit = spirit;
        context.m_PromotionStone = stones;
    }

    // A screen-like template holding one tab built by build under "Tab"; returns the tab's component.
    template <class T>
    T* OpenTab(void (*build)(engine::TreeBuilder&)) {
        engine::Templates::Register(kTabsPath, [build](engine::TreeBuilder& b) {
            b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            b.Child("Tab", [build](engine::TreeBuilder& tab) {
                tab.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600});
                build(tab);
            });
        });
        engine::SceneObject* root = engine::Instantiate(engine::Resources::LoadTemplate(kTabsPath), canvas);
        RunFrames(2);
        return root ? root->FindChild("Tab")->Get<T>() : nullptr;
    }

    const std::string kTab = "Canvas/HeroTabs(Clone)/Tab";
};

}  // namespace heroupgrade
