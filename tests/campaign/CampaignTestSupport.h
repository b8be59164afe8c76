/*
 * Brings a test to a running campaign scene whose server replies the test writes itself. SetUp
 * fills the shared registries and the DbManager singleton, Enter loads the scene and discards what
 * it sent on the way in, and from then on a test hands in vectors with Reply and reads the scene's
 * answers with SentIds. Status builds the vectors for one such reply. Tables, words and templates
 * belong in SetUp, ahead of Enter, because the scene starts running inside Enter.
 */
#pragma once
// What the campaign tests share: the server fixture with the campaign templates, a small campaign
// table, token tiers, VIP rows, a chest skeleton that keeps its animation names, and reply builders.
#include <memory>
#include <string>
#include <vector>

#include "campaign/CampaignScene.h"
#include "campaign/CampaignTemplates.h"
#include "campaign/PopupCollectPelk.h"
#include "content/DbManager.h"
#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "frame/TestWords.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/widgets/SpineObject.h"
#include "shop/ShopTestSupport.h"
#include "startup/HandTutorial.h"
#include "startup/PopupLevelUp.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/StaticData.h"
#include "state/models/CampaignLevelInfo.h"
#include "state/models/MonsterModel.h"

namespace campaigntest {

using shoptest::Vectors;

// The same skeleton is registered under three different spine paths, so this one list of
// animations has to serve all of them.
inline constexpr const char* kChestJson = R"({
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "Empty", "duration": 1}, {"name": "Half", "duration": 1}, {"name": "Full2", "duration": 1},
    {"name": "Open", "duration": 0.5}, {"name": "Loot_gem", "duration": 0.5}, {"name": "attacking_camp", "duration": 1}
  ]
})";

// The 300 reply: vector 0 [_, current, required level, idle stage, _, spirit, exp, seconds, cap].
inline Vectors Status(int current, int idle, int64_t spirit = 0, int64_t exp = 0, int seconds = 0,
                      int cap = 0, int level = 1) {
    // The level is the last parameter but the third number of the vector: Status(3, 2) gives {0,
    // 3, 1, 2, 0, 0, 0, 0, 0}. The second vector is left empty and the third is the same in every
    // reply.
    return {{0, current, level, idle, 0, spirit, exp, seconds, cap}, {}, {100, 2500, 5}};
}

class CampaignFixture : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        auto chest = engine::SkeletonJson::Read(kChestJson, "Chest");
        // The resource key is the spine path with "_SkeletonData" appended; registering under the
        // bare path would use a different key.
        for (const char* path :
             {CampaignScene::kChestSpine, CampaignScene::kLootSpine, PopupCollectPelk::kBoxSpine})
            engine::Resources::Register<engine::SkeletonData>(std::string(path) + "_SkeletonData", chest);
        HandTutorial::RegisterTemplates();
        PopupLevelUp::RegisterTemplate();
        CampaignTemplates::RegisterAll();
        UseWords({{"MSG_THE_CHEST_EMPTY_WAIT_FOR_CREW_MEMBERS_TO_AUTO_STRIKE_FOR_A_WHILE", "Empty chest"},
                  {"MSG_NOT_ENOUGH_GEM", "Not enough gems"},
                  {"MSG_REQUIRE_LEVEL_2", "Reach level {0}"},
                  {"MSG_CAMPAIGN_QUICK_REWARD_REQUIRE", "Clear {0}"},
                  {"MSG_POPUP_CAMPAINGN_REWARD_BONUS", "Bonus"},
                  {"MSG_POPUP_CAMPAINGN_REWARD_UPGRADE", "Upgrade"},
                  {"MSG_POPUP_CAMPAIGN_REWARD_WILL_BE_MORE", "More"},
                  {"LBL_ISLAND_CAMPAIGN_REWARD_PASS_GATE", "Stage reward"},
                  {"LBL_FIGHT", "Fight"}},
                 "English", "campaign_words");
        dbfixture::AddConsumable(1, "Spirit");
        dbfixture::AddConsumable(1002, "Exp");
        DbManager& db = DbManager::GetInstance();
        for (int id = 1; id <= 40; ++id) {
            auto row = std::make_shared<CampaignLevelInfo>();
            row->m_LevelId = id;
            row->m_RequireLevel = id;
            // Ten stages make a chapter, both counted from 1: id 10 becomes "1-10", id 11 becomes
            // "2-1" and id 40 becomes "4-10".
            row->m_StageName = std::to_string((id - 1) / 10 + 1) + "-" + std::to_string((id - 1) % 10 + 1);
            row->m_SpiritPer5s = 2;
            row->m_ExpPer5s = 3;
            row->m_powerLimit = 100;
            row->m_powerMonster = 900;
            CampaignEnemyTeam team;
            team.m_LstMonsterId = {9001, 9002};
            team.m_LstMonsterPosition = {4, 1};
            row->lstTeamMonster = {team};
            db.m_ListCampaignLevelInfo.push_back(row);
        }
        // The two monster ids that every stage's team refers to, so that each has a row of its
        // own.
        for (int id : {9001, 9002}) {
            auto monster = std::make_shared<MonsterModel>();
            monster->m_MonsterId = id;
            db.m_ListMonsterModel.push_back(monster);
        }
        db.LoadDbVipBenefit(R"([{"level": 1, "auto_battle": 5}, {"level": 2, "auto_battle": 10}])");
        // Above the highest required level in the table, 40, so the player's level holds back none
        // of the stages.
        StaticData::m_PlayerLevelCache = 100;
    }

    CampaignScene* Enter() {
        engine::SceneManager::LoadScene(CampaignScene::kSceneName);
        RunFrames(3);
        // Drops the requests made while loading, so that the next SentIds holds only what the test
        // itself caused.
        TakeSent();
        return engine::SceneObject::FindFirst<CampaignScene>();
    }
    void Reply(int id, const Vectors& v) { Deliver(id, shoptest::ListBytes(v)); }

    // The name of the animation on track 0. A missing spine, graphic, state or track entry gives
    // an empty string, so a test's comparison fails instead of reading through null.
    static std::string Looping(const engine::Ref<SpineObject>& spine) {
        if (!spine || !spine->m_SkeletonGraphic || !spine->m_SkeletonGraphic->state()) return {};
        engine::TrackEntry* e = spine->m_SkeletonGraphic->state()->GetCurrent(0);
        return e ? e->animationName() : std::string();
    }
    // The ids of the actions sent since the last call.
    std::vector<int> SentIds() {
        // Drains the same queue as TakeSent and keeps only the ids; a test that needs the numbers
        // too has to call TakeSent instead.
        std::vector<int> ids;
        for (const auto& [id, numbers] : TakeSent()) ids.push_back(id);
        return ids;
    }
};

}  // namespace campaigntest
