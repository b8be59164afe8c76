/*
 * Keeps the test line-ups, pets and relic sets in the settings store, one key per side and, for
 * heroes, per slot. The load functions fall back to nothing or defaults when a value is missing or
 * unreadable. ReplayBattle stands apart: it turns a server reply into a battle scene.
 */
#include "tools/BattleTestSaves.h"

#include "battle/record/ListBattleData.h"
#include "engine/Debug.h"
#include "engine/JsonRecord.h"
#include "engine/SettingsStore.h"
#include "frame/popups/Toast.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "tools/BattleHeroTest.h"
#include "tools/RelicTest.h"

namespace BattleTestSaves {

namespace {

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

}  // namespace

// Side counts from 1 and slot from 0, so the first hero of team 2 is under "team_2_0".
std::string TeamKey(int side, int slot) {
    return "team_" + std::to_string(side) + "_" + std::to_string(slot);
}
std::string PetKey(int side) { return "pet_" + std::to_string(side); }
std::string RelicsKey(int side) { return "relics_" + std::to_string(side); }

void SaveTeam(int side, const std::vector<std::shared_ptr<BattleHeroTest>>& records) {
    // Every slot is overwritten first; otherwise a hero taken out of the team would come back at
    // the next load.
    for (int n = 0; n < kSlots; ++n) Store().SetString(TeamKey(side, n), "");
    for (const auto& record : records) {
        if (!record) continue;
        if (record->pos < 0 || record->pos >= kSlots) {
            engine::Debug::LogError("BattleTest: a hero of team " + std::to_string(side) + " in no slot (" +
                                    std::to_string(record->pos) + ") is not saved");
            continue;
        }
        // Keyed by pos, not by place in the list: of two records with the same pos, the later one
        // stays.
        Store().SetString(TeamKey(side, record->pos), record->ToJson());
    }
    Store().Save();
}

std::vector<std::shared_ptr<BattleHeroTest>> LoadTeam(int side) {
    std::vector<std::shared_ptr<BattleHeroTest>> out;
    for (int n = 0; n < kSlots; ++n) {
        const std::string text = Store().GetString(TeamKey(side, n), "");
        if (text.empty()) continue;
        auto hero = BattleHeroTest::FromJson(text);
        // One unreadable slot is logged and skipped, and the rest of the team still loads.
        if (!hero) {
            engine::Debug::LogError("BattleTest: the saved hero " + TeamKey(side, n) + " does not read back");
            continue;
        }
        out.push_back(std::make_shared<BattleHeroTest>(std::move(*hero)));
    }
    return out;
}

int LoadPet(int side) { return Store().GetInt(PetKey(side), 0); }

void SavePet(int side, int petId) { Store().SetInt(PetKey(side), petId); }

RelicTest LoadRelics(int side) {
    RelicTest relics;
    const std::string text = Store().GetString(RelicsKey(side), "");
    if (!text.empty() && !engine::json::Record<RelicTest>::FromJson(text, relics)) {
        engine::Debug::LogError("BattleTest: the saved " + RelicsKey(side) + " does not read back");
        // A failed read may have filled some fields already, so the set goes back to its defaults
        // as a whole.
        relics = RelicTest();
    }
    return relics;
}

void SaveRelics(int side, const RelicTest& relics) {
    Store().SetString(RelicsKey(side), engine::json::Record<RelicTest>::ToJson(relics));
}

// Returns false after logging and showing a toast if the data is no battle record; otherwise loads
// the battle scene, with backScene as the scene to go back to.
bool ReplayBattle(const engine::Bytes* data, const std::string& backScene) {
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) {
        engine::Debug::LogError("BattleTest: a battle reply that is no battle record");
        Toast::ShowToast(kToastBadReply);
        return false;
    }
    Utils::LoadBattleScene(ListBattleData::Parse(*record, true), backScene);
    return true;
}

}  // namespace BattleTestSaves
