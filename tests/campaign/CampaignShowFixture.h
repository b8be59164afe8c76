#pragma once
// The idle battle as the campaign screen holds it: the show's own template (units, spots, pool, bubble,
// a "Canvas" with the loot panel) under a main camera, the player's heroes in the inventory and one
// melee hand skill every unit is drawn with, and a current scene for the skills' routines.
#include <memory>
#include <string>
#include <vector>

#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/skills/SkillMelee.h"
#include "battle/units/BattleHero.h"
#include "campaign/AutoCampaign.h"
#include "campaign/CampaignShowTemplates.h"
#include "campaign/ItemLootDrop.h"
#include "campaign/PanelLootDrop.h"
#include "content/DbManager.h"
#include "engine/Camera.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "frame/base/BaseScene.h"
#include "startup/ClientSortingLayers.h"
#include "state/context/GameContext.h"
#include "state/items/PlayerInventory.h"
#include "state/models/CampaignLevelInfo.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

namespace campaignshow {

// The boss's static hero and the monster of stage 1 that looks like it.
inline constexpr int kBossKey = 5;
inline constexpr int kMonsterId = 900;

class ShowFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ClientSortingLayers::Define();
        BattleHero::RegisterTemplate();
        CampaignShowTemplates::RegisterAll();
        auto* scene = engine::SceneObject::Create("Scene")->Add<BaseScene>();
        GameContext::GetIntance().m_CurrentScene = engine::Ref<BaseScene>(scene);
        auto* camera = engine::SceneObject::Create("MainCamera")->Add<engine::Camera>();
        camera->SetIsMain(true);
        camera->SetOrthographicSize(3.2f);  // 100 px a unit on the 640 px high screen
        camera->transform()->SetPosition({0, 0, -10});

        DbManager& db = DbManager::GetInstance();
        auto hand = std::make_shared<HeroBattleInfo>();
        hand->genWeapon = 1;
        hand->m_ListHeroSkill->push_back(std::make_shared<SkillMelee>("Attack", 0.3f));
        db.dbBattleHandSkill->addHero(hand);
        for (int key : {kBossKey, AutoCampaign::DEFAULT_BOSS_KEY}) {
            auto hero = std::make_shared<HeroModel>();
            hero->m_HeroKey = key;
            hero->genWeapon = 1;
            db.m_ListHeroModel.push_back(hero);
        }
        auto monster = std::make_shared<MonsterModel>();
        monster->m_MonsterId = kMonsterId;
        monster->m_HeroLink = kBossKey;
        db.m_ListMonsterModel.push_back(monster);
    }

    // The show placed under the parent (none: at the root), started; heroes 101, 102, ... in the inventory.
    AutoCampaign* PlaceShow(int heroes, engine::SceneObject* parent = nullptr) {
        for (int i = 0; i < heroes; ++i) {
            auto hero = std::make_shared<HeroModel>();
            hero->m_HeroKey = 1;
            hero->m_HeroId = 101 + i;
            hero->genWeapon = 1;
            PlayerInventory::GetInstance().AddHeroModel(hero);
        }
        engine::SceneObject* go =
            engine::Instantiate(engine::Resources::LoadTemplate(AutoCampaign::kTemplatePath), parent);
        show = go->Get<AutoCampaign>();
        RunFrames(1);
        return show;
    }

    static std::shared_ptr<CampaignLevelInfo> Stage(std::vector<int> monsters) {
        auto stage = std::make_shared<CampaignLevelInfo>();
        stage->m_LevelId = 1;
        CampaignEnemyTeam team;
        team.m_LstMonsterId = std::move(monsters);
        stage->lstTeamMonster.push_back(team);
        return stage;
    }

    // Both set-up steps as the campaign screen starts them; runs until the boss stands.
    void SetUpShow(int heroes, std::vector<int> monsters = {kMonsterId},
                   engine::SceneObject* parent = nullptr) {
        PlaceShow(heroes, parent);
        std::vector<int64_t> ids;
        for (int i = 0; i < heroes; ++i) ids.push_back(101 + i);
        show->SetListAutoHero(ids);
        show->StartFightingBoss(Stage(std::move(monsters)));
        ASSERT_TRUE(RunUntil([this] { return !show->m_LstHero2.empty(); }, 200));
    }

    // The loot panel's coins that are flying or lying (active).
    std::vector<ItemLootDrop*> ActiveCoins() const {
        std::vector<ItemLootDrop*> coins;
        PanelLootDrop* panel = PanelLootDrop::Instance.get();
        if (!panel) return coins;
        for (int i = 0; i < panel->sceneObject()->childCount(); ++i) {
            engine::SceneObject* child = panel->sceneObject()->GetChild(i);
            if (auto* coin = child->Get<ItemLootDrop>(); coin && child->activeSelf()) coins.push_back(coin);
        }
        return coins;
    }

    AutoCampaign* show = nullptr;
};

}  // namespace campaignshow
