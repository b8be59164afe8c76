/*
 * Holds the fixed tables behind feature introductions: what each one shows, which cleared campaign
 * level opens it, and which tutorial follows it. The first GetInstance call turns the introduction
 * rows into m_LstFeatureData, which GetFeature searches. The level checks and TutorialOfFeature
 * are static and work from the constant tables alone, so they need no instance. Both level checks
 * also store the level they were given through SettingManager, so calling one changes saved state
 * even when it returns -1.
 */
#include "startup/NewFeatureManager.h"

#include <memory>
#include <optional>
#include <string_view>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Shutdown.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "startup/TutorialManager.h"
#include "state/context/ConfigFunction.h"

namespace {

using F = NewFeatureManager;
using T = TutorialManager;

// A text is a translation key unless fixed.
struct FeatureSpec {
    int id;
    std::string_view text;
    // True means text is shown as written; false sends it through I2LanguagesHelper when the
    // manager is built.
    bool fixedText;
    std::string_view sprite;
    std::string_view atlas;
    // Spine path used by a row that has no sprite. The pet row leaves sprite, atlas and skeleton
    // all empty, so readers must accept an introduction without a picture.
    std::string_view skeleton;
    float scale;
};

// Ids 12 and 13 have no row here, so GetFeature returns null for them. Row order becomes the order
// of m_LstFeatureData.
constexpr FeatureSpec kFeatures[] = {
    {F::FEATURE_ARENA_CRYSTAL_CROWN, "MISC_2_MSG_FEATURE_ARENA", false, "building_arena", "HomeBuilding", "",
     1},
    {F::FEATURE_GUILD, "MISC_2_MSG_FEATURE_GUILD", false, "building_black_smith", "HomeBuilding", "", 0.8f},
    {F::FEATURE_TOWER, "MISC_2_MSG_FEATURE_TOWER", false, "building_tower", "HomeBuilding", "", 0.7f},
    {F::FEATURE_TOWER_2, "Magic tree 2 has been unlocked!", true, "building_tower", "HomeBuilding", "", 0.7f},
    {F::FEATURE_BREED, "Zubo Breed has been unlocked!", true, "breed", "HomeBuilding", "", 0.7f},
    {F::FEATURE_TARVEN, "MISC_2_MSG_FEATURE_TARVEN", false, "building_tarven", "HomeBuilding", "", 1},
    {F::FEATURE_ISLAND, "MISC_2_MSG_FEATURE_ISLAND", false, "building_vienchinh", "HomeBuilding", "", 0.7f},
    {F::FEATURE_BRAVE_TRIAL, "MISC_2_MSG_FEATURE_BRAVE", false, "building_brave_trial", "HomeBuilding", "",
     1},
    {F::FEATURE_PET, "MISC_2_MSG_FEATURE_PET", false, "", "", "", 0.5f},
    {F::FEATURE_ASPEND_DUNGEON, "MISC_2_MSG_FEATURE_DUNGEON", false, "building_dungeon", "HomeBuilding", "",
     0.7f},
    {F::FEATURE_SEALED_LAND, "MISC_2_MSG_FEATURE_FRIEND_SCOUNT", false, "", "", "Spine/World/Island_casino",
     0.5f},
    {F::FEATURE_EVENT_RAID, "MISC_2_MSG_FEATURE_EVENT_RAID", false, "mill", "Village", "", 0.7f},
    {F::FEATURE_SUMMON_ORB, "MISC_2_MSG_SUMMON_ORB", false, "icon_prophet_orb", "HomeBuilding", "", 1.3f},
    {F::FEATURE_QUICK_REWARD, "MISC_2_MSG_QUICK_REWARD", false, "Layer-119", "HomeBuilding", "", 1.5f},
    {F::FEATURE_TRIAL_CHAMPION, "Trial of champion has been unlocked!", true, "building_arena",
     "HomeBuilding", "", 1},
};

// The cleared level that opens a feature; a switch row other than -1 must have isOpen 0.
struct LevelGate {
    int level;
    int feature;
    int functionSwitch;
};

// Each level appears once, and the search stops at the first row with the level, so a second row
// for the same level would never be reached.
constexpr LevelGate kCampaignGates[] = {
    {28, F::FEATURE_ARENA_CRYSTAL_CROWN, -1},
    {33, F::FEATURE_TOWER, -1},
    {100, F::FEATURE_TARVEN, 2},
    {120, F::FEATURE_TRIAL_CHAMPION, -1},
    {220, F::FEATURE_EVENT_RAID, 5},
    {250, F::FEATURE_BREED, -1},
    {280, F::FEATURE_TOWER_2, -1},
};

// Must gain a row together with kFeatures when a new introduction should lead into a tutorial;
// without one TutorialOfFeature gives -1.
constexpr struct {
    int feature;
    int tutorial;
} kFeatureTutorials[] = {
    {F::FEATURE_ARENA_CRYSTAL_CROWN, T::TUT_FEATURE_ARENA_CRYSTAL_CROWN},
    {F::FEATURE_GUILD, T::TUT_FEATURE_GUILD},
    {F::FEATURE_TOWER, T::TUT_FEATURE_TOWER},
    {F::FEATURE_TARVEN, T::TUT_FEATURE_TARVEN},
    {F::FEATURE_ISLAND, T::TUT_FEATURE_ISLAND},
    {F::FEATURE_BRAVE_TRIAL, T::TUT_FEATURE_BRAVE_TRIAL},
    {F::FEATURE_PET, T::TUT_FEATURE_PET},
    {F::FEATURE_ASPEND_DUNGEON, T::TUT_FEATURE_DUNGEON},
    {F::FEATURE_SEALED_LAND, T::TUT_FEATURE_SEALED_LAND},
    {F::FEATURE_EVENT_RAID, T::TUT_FEATURE_EVENT_RAID},
    {F::FEATURE_TRIAL_CHAMPION, T::TUT_NEW_TRIAL_CHAMPION},
    {F::FEATURE_SUMMON_ORB, T::TUT_FEATURE_SUMMON_ORB},
    {F::FEATURE_QUICK_REWARD, T::TUT_FEATURE_QUICK_REWARD},
    {F::FEATURE_TOWER_2, T::TUT_NEW_TOWER_2},
    {F::FEATURE_BREED, T::TUT_NEW_BREED},
};

// The function-switch row's isOpen; the last row with the id counts. A missing row keeps the feature
// closed rather than guessing it open.
std::optional<int> FunctionSwitchOpen(int id) {
    // The empty result differs from every number, so the caller's comparison with 0 treats a
    // missing row like a closed one.
    if (auto row = DbManager::GetInstance().GetFunctionById(id)) return row->isOpen;
    return std::nullopt;
}

}  // namespace

NewFeatureManager::NewFeatureManager() {
    for (const FeatureSpec& f : kFeatures) {
        // Translation happens here, once, so the stored texts keep the language that was active
        // when the instance was built.
        NewFeatureData data(f.id,
                            f.fixedText ? std::string(f.text) : I2LanguagesHelper::GetTranslation(f.text),
                            std::string(f.skeleton));
        // m_AniBuilding is not set from the table and keeps its default, "Idle".
        data.m_PathImg = f.sprite;
        data.m_PathAtlas = f.atlas;
        data.m_ScaleBuilding = f.scale;
        m_LstFeatureData.push_back(std::move(data));
    }
}

NewFeatureManager& NewFeatureManager::GetInstance() {
    auto& instance = engine::InstanceSlot<NewFeatureManager>();
    // The constructor is private, so the slot is filled with a plain new rather than
    // std::make_unique.
    if (!instance) instance.reset(new NewFeatureManager());
    return *instance;
}

// The pointer leads into m_LstFeatureData and stays valid only while that vector is not changed.
const NewFeatureData* NewFeatureManager::GetFeature(int featureId) const {
    for (const NewFeatureData& data : m_LstFeatureData)
        if (data.m_FeatureId == featureId) return &data;
    return nullptr;
}

int NewFeatureManager::CheckIfNewFeatureOpenByCampaign(int campaignLevelId) {
    // Stored before the search, so the level is remembered whether or not it opens anything.
    SettingManager::SetLastCampaignLevelIdCheckUnlockFeature(campaignLevelId);
    for (const LevelGate& gate : kCampaignGates) {
        // Only an exact match counts: level 33 gives the tower, while 34 gives -1 and does not
        // report gates already passed.
        if (gate.level != campaignLevelId) continue;
        // Level 100 with switch row 2 at isOpen 0 gives FEATURE_TARVEN; with isOpen 1, or no row,
        // it gives -1.
        if (gate.functionSwitch >= 0 && FunctionSwitchOpen(gate.functionSwitch) != 0) return -1;
        return gate.feature;
    }
    return -1;
}

int NewFeatureManager::CheckIfNewFeatureOpen(int playerNewLevel) {
    int last = SettingManager::GetLastLevelCheckUnlockFeature();
    // With nothing stored (0) and a level of 41 or more, the previous level is taken as the last
    // one checked: 50 gives 49. The value only feeds the log line below.
    if (last == 0 && playerNewLevel >= 41) last = playerNewLevel - 1;
    engine::Debug::Log("-------- Level last check/new: " + std::to_string(last) + "/" +
                       std::to_string(playerNewLevel));
    SettingManager::SetLastLevelCheckUnlockFeature(playerNewLevel);
    return -1;
}

int NewFeatureManager::TutorialOfFeature(int featureId) {
    for (const auto& entry : kFeatureTutorials)
        if (entry.feature == featureId) return entry.tutorial;
    return -1;
}
