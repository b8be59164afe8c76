/*
 * Turns model numbers, table rows and translations into widget contents, and carries the reward of
 * an upgrade reply into the inventory. The widget helpers skip null targets, so a popup can pass
 * just the parts its layout has. The one piece of changing state here is the reply last rewarded.
 * TakeRewardsOf has to be asked before ApplyRewards, which cannot tell a repeated reply by itself.
 */
#include "campaign/island/IslandPopupCommon.h"

#include <algorithm>
#include <cctype>

#include "campaign/CelestialModel.h"
#include "campaign/CelestialScene.h"
#include "campaign/IslandUpgradeModels.h"
#include "campaign/island/PopupUpgradeBuilding.h"
#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/UIText.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

namespace IslandPopupCommon {

std::string Tr(const char* key) { return I2LanguagesHelper::GetTranslation(key); }

std::string Lower(std::string text) {
    // Works byte by byte. The unsigned char parameter matters, since std::tolower is undefined for
    // the negative values a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string LevelText(int level) { return "Lv." + std::to_string(level); }

void ShowPrice(engine::Text* gold, engine::Text* stone, int64_t reqGold, int64_t reqStone, bool formatStone,
               bool& ready, bool* lackGold, bool* lackStone) {
    const GameContext& context = GameContext::GetIntance();
    // Strictly less, so owning exactly the price is enough: 1200 gold against a price of 1200 is
    // not lacking, 1199 is.
    const bool noGold = context.m_Gold < reqGold, noStone = context.m_StoneOfVoid < reqStone;
    const std::string goldText = Utils::FormatK(reqGold);
    const std::string stoneText = formatStone ? Utils::FormatK(reqStone) : std::to_string(reqStone);
    if (gold) gold->SetText(noGold ? UIText::StringColor(goldText, kLackColor) : goldText);
    if (stone) stone->SetText(noStone ? UIText::StringColor(stoneText, kLackColor) : stoneText);
    // Ready is cleared here but not set, and the flags below are set but not cleared, so the
    // caller initialises them and can combine this check with others.
    if (noGold || noStone) ready = false;
    if (lackGold && noGold) *lackGold = true;
    if (lackStone && noStone) *lackStone = true;
}

void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetIcons(engine::Image* curr, engine::Image* next, const std::string& sprite, float percent) {
    for (engine::Image* icon : {curr, next}) {
        if (!icon) continue;
        icon->SetSprite(Utils::LoadSprite(kAtlas, sprite));
        Utils::SetImgSizeNativeWithPercent(icon, percent);
    }
}

void LoadUpgradeEffect(const engine::Ref<engine::SceneObject>& spine1,
                       const engine::Ref<engine::SceneObject>& spine2) {
    for (const auto* spine : {&spine1, &spine2})
        if (SpineObject* effect = *spine ? (*spine)->Get<SpineObject>() : nullptr)
            effect->LoadSpine(kUpgradeSkeleton);
}

void PlayUpgradeEffect(const engine::Ref<engine::SceneObject>& spine1,
                       const engine::Ref<engine::SceneObject>& spine2) {
    for (const auto* spine : {&spine1, &spine2}) {
        // Shown before playing, because the template creates these widgets inactive.
        SetActive(*spine, true);
        if (SpineObject* effect = *spine ? (*spine)->Get<SpineObject>() : nullptr)
            effect->PlayAnimationOnce(kUpgradeAnimation, "");
    }
    SoundManager::GetInstance().PlaySound(kUpgradeSound);
}

namespace {

// The reply last rewarded: a dispatch pass hands every handler the same bytes of one action and keeps
// them until it ends, so the address and the frame tell one reply from another.
struct RewardedReply {
    // Compared as an address and not read through, so it may stay here after the bytes are gone.
    const std::vector<uint8_t>* data = nullptr;
    int frame = -1;
};
RewardedReply g_Rewarded;
// The comma expression registers the hook during static initialisation; the constant exists for
// that effect. Without the reset, a later reply with the same address and frame number would count
// as already rewarded.
const bool kRewardedReset = (engine::RegisterShutdownHook([] { g_Rewarded = {}; }), true);

}  // namespace

bool TakeRewardsOf(const std::vector<uint8_t>* data) {
    (void)kRewardedReset;
    const int frame = engine::Time::frameCount();
    // Both parts must match. The first call for a buffer in frame 100 returns true, a second one
    // in that frame false, and the same address in frame 101 true again, since a buffer's address
    // can be reused.
    if (g_Rewarded.data == data && g_Rewarded.frame == frame) return false;
    g_Rewarded = {data, frame};
    return true;
}

// The context keeps ownership; the reference is good for as long as the context holds this model.
CelestialModel& Island() {
    auto& island = GameContext::GetIntance().m_CelestialIsland;
    if (!island) island = std::make_shared<CelestialModel>();
    return *island;
}

void ApplyRewards(const std::vector<int64_t>& longs, size_t from) {
    // Stops an iterator from passing the end. With five values and from 3 the last two are handed
    // on; from 5 hands on an empty list, from 6 nothing.
    if (from > longs.size()) return;
    BonusModel::ParseBonusReceived(
        std::vector<int64_t>(longs.begin() + static_cast<std::ptrdiff_t>(from), longs.end()), true);
}

std::vector<int64_t> Longs(const std::vector<uint8_t>* data) {
    auto v = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // An unreadable reply and one with no values look the same to the caller.
    return v ? v->aLong() : std::vector<int64_t>{};
}

void RefreshIsland() {
    if (CelestialScene* scene = CelestialScene::Current()) scene->RefreshBuilding();
}

}  // namespace IslandPopupCommon

namespace IslandPopupCommon {

void FillTechLine(const BuildingModel& house, int typeTech, const TechLine& line,
                  const std::string& maxLevelText) {
    // Stays 0 when the house has no entry for this technology, which then reads as not upgraded;
    // of duplicate entries the first counts.
    int level = 0;
    for (const TechModel& tech : house.m_ListTech)
        if (tech.m_TypeTech == typeTech) {
            level = tech.m_LevelTech;
            break;
        }
    const auto& table = DbManager::GetInstance().listConfigTechUpgrade;
    const bool agi = house.m_TypeBuilding == CelestialModel::TYPE_BUILDING_AGI;
    // Row(level) holds the conditions of the next step, so its absence means the maximum: with ten
    // rows, level 9 still finds row 9 and level 10 finds none.
    if (auto row = Row(table, level); !row) {
        if (line.requirement) line.requirement->SetText(maxLevelText);
        if (line.upgradeButton) line.upgradeButton->SetActive(false);
    } else if (house.m_Level < row->m_ReqLvlTechBuilding) {
        if (line.upgradeButton) line.upgradeButton->SetActive(false);
        const std::string need = std::to_string(row->m_ReqLvlTechBuilding);
        if (line.requirement)
            line.requirement->SetText(
                agi ? I2LanguagesHelper::GetTranslation("MSG_REQ_AGI_LEVEL") + " " + need
                    : I2LanguagesHelper::GetTranslation("MSG_CELESTIAL_SCENE_REQ_TECH_MILI_LEVEL") + need);
    } else if (line.upgradeButton) {
        line.upgradeButton->SetActive(true);
    }
    if (line.level) line.level->SetText(LevelText(level));
    if (!line.info) return;
    // The yield in force sits one row lower: level 3 reads row 2, and level 0 asks for row -1,
    // which gives null.
    auto current = Row(table, level - 1);
    if (level < 1 || !current) {
        line.info->SetText(I2LanguagesHelper::GetTranslation("LBL_NOT_UPGRADED_YET"));
    } else if (typeTech == CelestialModel::TYPE_TECH_HARVEST) {
        line.info->SetText("+" + std::to_string(current->m_OutputIncrease) + "% " +
                           I2LanguagesHelper::GetTranslation("MSG_UPGRADE_HARVEST"));
    } else {
        const char* key = typeTech == CelestialModel::TYPE_TECH_ATK ? "MSG_UPGRADE_ATK" : "MSG_BONUS_HP";
        line.info->SetText(I2LanguagesHelper::GetTranslation(key) + "+" +
                           std::to_string(current->m_AtkOrHpIncrease) + "%");
    }
}

void OpenTechUpgrade(std::shared_ptr<BuildingModel> house, int typeTech,
                     std::function<void(std::shared_ptr<BuildingModel>)> refill) {
    // A house without this technology opens nothing. The check must precede the std::move below,
    // which empties the pointer.
    if (!house || !house->GetTech(typeTech)) return;
    PopupUpgradeBuilding* popup = PopupUpgradeBuilding::ShowUp();
    if (!popup) return;
    popup->LoadInfoBuilding2(std::move(house), typeTech);
    popup->callbackUpgradeSuccess = std::move(refill);
}

}  // namespace IslandPopupCommon
