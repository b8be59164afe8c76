#pragma once
// What the home island's tests share: a small level table (three rows each, row n the step to level
// n + 1) and the island status reply built from its five long lists.
#include <cstdint>
#include <string>
#include <vector>

#include "campaign/CelestialScene.h"
#include "content/DbManager.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "frame/FrameTestScene.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/popups/RevealTemplates.h"
#include "net/NetTestSupport.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "startup/HandTutorial.h"
#include "state/context/GameContext.h"

namespace islandtest {

using Longs = std::vector<int64_t>;

// Tower rows 0..2 cost 1000/2000/3000 gold and 5/10/15 stone; the houses need tower 1, 2, 3 for
// the research house and 2, 3, 4 for the military house; technologies need house 1, 2, 3.
inline const char* kTables = R"({
  "upgradeTower": [
    {"reqGold": 1000, "reqStoneOfVoid": 5, "limitCelestialIsland": 1, "limitDaffodils": 10, "limitPit": 2},
    {"reqGold": 2000, "reqStoneOfVoid": 10, "limitCelestialIsland": 2, "limitDaffodils": 20, "limitPit": 4},
    {"reqGold": 3000, "reqStoneOfVoid": 15, "limitCelestialIsland": 3, "limitDaffodils": 30, "limitPit": 6}],
  "upgradeAgiAndMili": [
    {"reqGold": 1100, "reqStoneOfVoid": 1, "levelTowerToUpgradeAgi": 1, "levelTowerToUpgradeMili": 2},
    {"reqGold": 2100, "reqStoneOfVoid": 2, "levelTowerToUpgradeAgi": 2, "levelTowerToUpgradeMili": 3},
    {"reqGold": 3100, "reqStoneOfVoid": 3, "levelTowerToUpgradeAgi": 3, "levelTowerToUpgradeMili": 4}],
  "upgradeTechnology": [
    {"reqGold": 1200, "reqStoneOfVoid": 1, "reqTechBuildingLvl": 1, "outputIncrease": 5, "attackOrHpIncrease": 2},
    {"reqGold": 2200, "reqStoneOfVoid": 2, "reqTechBuildingLvl": 2, "outputIncrease": 10, "attackOrHpIncrease": 4},
    {"reqGold": 3200, "reqStoneOfVoid": 3, "reqTechBuildingLvl": 3, "outputIncrease": 15, "attackOrHpIncrease": 6}],
  "upgradeDaffodil": [
    {"reqGold": 1300, "reqStoneOfVoid": 1, "outputDaffodil": 30, "reqTowerLvl": 1},
    {"reqGold": 2300, "reqStoneOfVoid": 2, "outputDaffodil": 20, "reqTowerLvl": 2},
    {"reqGold": 3300, "reqStoneOfVoid": 3, "outputDaffodil": 10, "reqTowerLvl": 3}],
  "upgradeMineField": [
    {"reqGold": 1400, "reqStoneOfVoid": 1, "outputGold": 100, "goldCapacity": 1000, "outputGem": 1,
     "gemCapacity": 10, "outputDust": 5, "dustCapacity": 50},
    {"reqGold": 2400, "reqStoneOfVoid": 2, "outputGold": 200, "goldCapacity": 2000, "outputGem": 2,
     "gemCapacity": 20, "outputDust": 10, "dustCapacity": 100},
    {"reqGold": 3400, "reqStoneOfVoid": 3, "outputGold": 300, "goldCapacity": 3000, "outputGem": 3,
     "gemCapacity": 30, "outputDust": 15, "dustCapacity": 150}]
})";

inline void LoadTables() { DbManager::GetInstance().LoadCelestialUpgradeConfig(kTables); }

inline engine::Bytes Status(std::vector<Longs> vectors) {
    pbdson::ListCommonVector list;
    for (auto& v : vectors) list.aVector().push_back(nettest::Longs(std::move(v)));
    return NetworkController::Selialize(list);
}

inline engine::Bytes Vector(Longs v) { return NetworkController::Selialize(nettest::Longs(std::move(v))); }

// Tower 2 with 0 daffodils of 20 (65 s to the next, 600 s each); the research house at 1 with harvest
// 0, the military house at 0 with attack and HP 0, the farm at 1 with 3 of 20 waiting; a gold mine
// with 0 collected, an empty pit and a gem mine with 7 collected.
inline std::vector<Longs> SampleStatus() {
    return {{2, 0, 20, 4, 2, 5, 50, 65, 600},
            {101, 0, 1, 0, 0},
            {102, 1, 0, 2, 0, 3, 0},
            {105, 5, 1, 3, 20},
            {1, 2, 1, 0, 1000, 2, -1, 0, 0, 0, 3, 3, 1, 7, 10}};
}

// The island scene registered over the scripted server, with the level table above; Enter loads it.
class IslandSceneFixture : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        DbManager::ClearInstance();
        LoadTables();
        RevealTemplates::RegisterAll();
        HandTutorial::RegisterTemplates();
        CelestialScene::RegisterScene();
        frametest::RegisterScene("WorldScene");
        GameContext::GetIntance().m_CelestialIsland = nullptr;
    }
    void TearDown() override {
        GameContext::GetIntance().m_CelestialIsland = nullptr;
        DbManager::ClearInstance();
        ServerFeedbackFixture::TearDown();
    }

    CelestialScene* Enter() {
        engine::SceneManager::LoadScene(CelestialScene::kSceneName);
        RunFrames(3);
        return engine::SceneObject::FindFirst<CelestialScene>();
    }
    // How many times the client sent that action.
    int Count(int id) const {
        int n = 0;
        for (const auto& sent : SentActions()) n += sent.id == id;
        return n;
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& go) { return go && go->activeInHierarchy(); }
};

}  // namespace islandtest
