/*
 * Upgrades the tower, a building or a technology through one popup, with typeMode saying which of
 * the three it shows. LoadInfoTower, LoadInfoBuilding and LoadInfoBuilding2 set the mode, then use
 * the current level and the table row for the next one to fill the texts and the price. ShowUp
 * creates the popup without a subject, so one of them must be called next. UpgradeClick sends the
 * request that fits the mode; the level changes in ProcessKEvent, once the reply arrives, and the
 * popup is then loaded again from the updated model.
 */
#include "campaign/island/PopupUpgradeBuilding.h"

#include <algorithm>

#include "campaign/CelestialModel.h"
#include "campaign/IslandUpgradeModels.h"
#include "campaign/island/IslandPopupCommon.h"
#include "campaign/island/PopupInfoBuilding.h"
#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "requests/DataSender.h"

namespace {

using namespace IslandPopupCommon;

// What a technology shows: its icon, and the translation keys of its name, bonus text and lock
// message.
struct TechLook {
    int type;
    const char* icon;
    const char* name;
    const char* info;
    const char* lock;
};
constexpr TechLook kTechLooks[] = {
    {CelestialModel::TYPE_TECH_HARVEST, "tech_harvest", "LBL_TECH_HARVEST_NAME",
     "MSG_CELESTIAL_SCENE_DESC_TECH_HARVEST_UPGRADE", "MSG_REQ_TECH_AGI_LEVEL"},
    {CelestialModel::TYPE_TECH_ATK, "icon_tech_atk", "LBL_TECK_ATK_NAME", "MSG_UPGRADE_ATK",
     "MSG_CELESTIAL_SCENE_REQ_TECH_MILI_LEVEL"},
    {CelestialModel::TYPE_TECH_HP, "icon_tech_hp", "LBL_TECH_HP_NAME", "MSG_BONUS_HP",
     "MSG_CELESTIAL_SCENE_REQ_TECH_MILI_LEVEL"},
};

// Null for a type not in the table; callers then leave out the icon, lock text or info popup.
const TechLook* LookOf(int type) {
    for (const TechLook& look : kTechLooks)
        if (look.type == type) return &look;
    return nullptr;
}

}  // namespace

PopupUpgradeBuilding* PopupUpgradeBuilding::ShowUp() {
    return ShowPopup<PopupUpgradeBuilding>(kTemplatePath);
}

void PopupUpgradeBuilding::Start() {
    BasePopup::Start();
    TEXT_MAX_LEVEL = Tr("LBL_MAX_LEVEL");
    LoadUpgradeEffect(m_SpineBuildUp1, m_SpineBuildUp2);
}

// Looked up afresh at each call, so it follows buildModel and techType; null without a building.
TechModel* PopupUpgradeBuilding::Tech() const { return buildModel ? buildModel->GetTech(techType) : nullptr; }

// Read from the model each time, not from a copy, so it is current as soon as a reply has been
// stored. A missing building or technology counts as level 0.
int PopupUpgradeBuilding::Level() const {
    switch (typeMode) {
        case CelestialModel::MODE_TOWER:
            return Island().m_TowerLevel;
        case CelestialModel::MODE_TECH_BUILD:
            return buildModel ? buildModel->m_Level : 0;
        default:
            return Tech() ? Tech()->m_LevelTech : 0;
    }
}

// Shows the step from level to level + 1. isCheckUpgrade goes to ShowPrice, and Update reads it
// for the gray button.
void PopupUpgradeBuilding::ShowLevels(int level, int64_t gold, int64_t stone) {
    SetText(m_TexrCurrLvl, LevelText(level));
    SetText(m_TextNextLvl, LevelText(level + 1));
    ShowPrice(m_ReqGold.get(), m_ReqStone.get(), gold, stone, false, isCheckUpgrade);
}

// The end state, used when the table has no row for a next level. typeMode must be set by then,
// since GetTextInfo1 depends on it.
void PopupUpgradeBuilding::ShowMaximum(int level) {
    // ShowPrice is not called on this path, so the flag is cleared here and Update shows the gray
    // button.
    isCheckUpgrade = false;
    SetText(m_TexrCurrLvl, LevelText(level));
    SetText(m_TextNextLvl, "");
    SetActive(m_Lock, true);
    SetText(m_TextLock, Tr("MSG_POPUP_UPGRADE_BUILDING_MAX_LEVEL"));
    SetText(m_TextInfo1, GetTextInfo1());
    SetText(m_TextInfo2, "");
}

// Row 0 describes level 1, so level 3 is read from row 2. A level without a row gives an empty
// text.
std::string PopupUpgradeBuilding::FormInfoTower(int level) {
    auto row = Row(DbManager::GetInstance().listConfigTowerUpgrade, level - 1);
    if (!row) return "";
    return Tr("MSG_CELESTIAL_SCENE_NUMBER_MINE") + " " + std::to_string(row->m_LimitPit) + "\n" +
           Tr("MSG_CELESTIAL_SCENE_NUMNER_MINION_ISLAND") + " " + std::to_string(row->m_LimitIsland) + "\n" +
           Tr("MSG_CELESTIAL_NUMBER_DAFFORDILIMIT") + " " + std::to_string(row->m_LimitCapacityDaffodil);
}

void PopupUpgradeBuilding::LoadInfoTower() {
    typeMode = CelestialModel::MODE_TOWER;
    SetText(m_Title, Utils::GetTitleBuildCelestial(typeMode, -1));
    SetIcons(m_IconBuildCurr.get(), m_IconBuildNext.get(), "mainbase", 0.9f);
    const auto& table = DbManager::GetInstance().listConfigTowerUpgrade;
    CelestialModel& island = Island();
    int level = island.m_TowerLevel;
    // The row at index level holds the cost of reaching level + 1: with 10 rows, level 9 reads row
    // 9, and level 10 finds none and is the maximum.
    if (auto row = Row(table, level)) {
        SetText(m_TextInfo1, FormInfoTower(level));
        SetText(m_TextInfo2, FormInfoTower(level + 1));
        ShowLevels(level, row->m_ReqGold, row->m_ReqStone);
        return;
    }
    // A level beyond the table is cut back in the island itself: with 10 rows, 12 becomes 10.
    // Otherwise FormInfoTower would look for row 11 and the current level would have no text.
    if (level > static_cast<int>(table.size())) island.m_TowerLevel = level = static_cast<int>(table.size());
    ShowMaximum(level);
}

void PopupUpgradeBuilding::LoadInfoBuilding(std::shared_ptr<BuildingModel> building) {
    if (!building) return;
    buildModel = std::move(building);
    typeMode = CelestialModel::MODE_TECH_BUILD;
    const int type = buildModel->m_TypeBuilding;
    const bool agi = type == CelestialModel::TYPE_BUILDING_AGI;
    SetText(m_Title, Utils::GetTitleBuildCelestial(typeMode, type));
    if (agi) {
        SetIcons(m_IconBuildCurr.get(), m_IconBuildNext.get(), "Lab", 0.9f);
    } else if (type == CelestialModel::TYPE_BUILDING_MILI) {
        SetIcons(m_IconBuildCurr.get(), m_IconBuildNext.get(), "smithy", 0.9f);
    } else {
        SetIcons(m_IconBuildCurr.get(), m_IconBuildNext.get(), "Khothoc", 0.9f);
    }
    const std::string desc =
        Tr(agi ? "MSG_CELESTIAL_SCENE_DESC_AGI_BUILD" : "MSG_CELESTIAL_SCENE_DESC_MILI_BUILD");
    SetText(m_TextInfo1, desc);
    SetText(m_TextInfo2, desc);
    SetActive(m_BtnInfoCurrLvl, false);
    SetActive(m_BtnInfoNextLvl, false);
    const int level = buildModel->m_Level;
    auto row = Row(DbManager::GetInstance().listConfigTechBuildUpgrade, level);
    if (!row) {
        ShowMaximum(level);
        SetText(m_TextInfo1, desc);
        return;
    }
    // The tower level required is part of the next level's row. With a need of 5, a tower at 4
    // locks the upgrade and one at 5 opens it.
    const int need = agi ? row->m_ReqLvlTowerForAgi : row->m_ReqLvlTowerForMili;
    const bool locked = Island().m_TowerLevel < need;
    SetActive(m_Lock, locked);
    if (locked)
        SetText(m_TextLock, Tr("LBL_UPGRADE") + " " + Lower(buildModel->GetBuildingName()) + " " +
                                Lower(Tr("MSG_POUP_UPGRADE_REQ_TOWER_LEVEL")) + " " + std::to_string(need));
    ShowLevels(level, row->m_ReqGold, row->m_ReqStone);
}

// Takes a row index, not a level: the current level is at level - 1, the next one at level. An
// empty result means an unknown row or technology, which InfoLvlNextClick takes as nothing to
// show.
std::string PopupUpgradeBuilding::TechInfo(int rowIndex, bool forInfoButton) const {
    auto row = Row(DbManager::GetInstance().listConfigTechUpgrade, rowIndex);
    const TechLook* look = LookOf(techType);
    if (!row || !look) return "";
    // The harvest line alone puts the number first: an increase of 10 gives "+10%" and then the
    // text, while its info button and the other technologies give the text and then "+10%".
    if (techType == CelestialModel::TYPE_TECH_HARVEST && !forInfoButton)
        return "+" + std::to_string(row->m_OutputIncrease) + "%" + Tr(look->info);
    const int percent =
        techType == CelestialModel::TYPE_TECH_HARVEST ? row->m_OutputIncrease : row->m_AtkOrHpIncrease;
    return Tr(look->info) + "+" + std::to_string(percent) + "%";
}

// For a building this returns the text already on screen, so LoadInfoBuilding has to set the
// description before ShowMaximum asks for it.
std::string PopupUpgradeBuilding::GetTextInfo1() const {
    if (typeMode == CelestialModel::MODE_TOWER) return FormInfoTower(Level());
    if (typeMode == CelestialModel::MODE_TECH_BUILD) return m_TextInfo1 ? m_TextInfo1->text() : "";
    const int level = Level();
    // Level 0 has no row of its own; level - 1 would be -1.
    if (level == 0) return Tr("LBL_NOT_UPGRADED_YET");
    return TechInfo(level - 1, false);
}

std::string PopupUpgradeBuilding::GetTextInfo2() const {
    if (typeMode == CelestialModel::MODE_TOWER) return FormInfoTower(Level() + 1);
    if (typeMode == CelestialModel::MODE_TECH_BUILD) return m_TextInfo2 ? m_TextInfo2->text() : "";
    return TechInfo(Level(), false);
}

void PopupUpgradeBuilding::LoadInfoBuilding2(std::shared_ptr<BuildingModel> building, int typeTech) {
    if (!building) return;
    buildModel = std::move(building);
    // techType and typeMode must be set before the texts are built, as Level and TechInfo read
    // them.
    techType = typeTech;
    typeMode = CelestialModel::MODE_TECH;
    SetText(m_Title, Utils::GetTitleBuildCelestial(typeMode, typeTech));
    if (const TechLook* look = LookOf(typeTech))
        SetIcons(m_IconBuildCurr.get(), m_IconBuildNext.get(), look->icon, 0.9f);
    SetText(m_TextInfo1, GetTextInfo1());
    SetText(m_TextInfo2, GetTextInfo2());
    const int level = Level();
    // At level 0 there is no current bonus to explain, and InfoLvlCurrClick would ask for row -1.
    SetActive(m_BtnInfoCurrLvl, level != 0);
    auto row = Row(DbManager::GetInstance().listConfigTechUpgrade, level);
    if (!row) {
        ShowMaximum(level);
        return;
    }
    // A technology is held back by the level of its own building, not by the tower: if the row
    // asks for 3, a building at level 2 shows the lock.
    const bool locked = buildModel->m_Level < row->m_ReqLvlTechBuilding;
    SetActive(m_Lock, locked);
    if (locked)
        if (const TechLook* look = LookOf(typeTech))
            SetText(m_TextLock, Tr(look->lock) + " " + std::to_string(row->m_ReqLvlTechBuilding));
    ShowLevels(level, row->m_ReqGold, row->m_ReqStone);
}

void PopupUpgradeBuilding::UpgradeClick() {
    if (!m_DataSender) return;
    switch (typeMode) {
        case CelestialModel::MODE_TOWER:
            m_DataSender->TowerUpgrade();
            break;
        case CelestialModel::MODE_TECH_BUILD:
            if (buildModel) m_DataSender->BuildingUpgade(buildModel->m_Id, buildModel->m_TypeBuilding);
            break;
        default:
            // Nothing is sent if the building has no such technology.
            if (TechModel* tech = Tech()) m_DataSender->TechUpgade(tech->m_TypeBuilding, tech->m_TypeTech);
            break;
    }
}

// The building mode has no branch because LoadInfoBuilding hides both info buttons.
void PopupUpgradeBuilding::InfoLvlCurrClick() {
    const int level = Level();
    if (typeMode == CelestialModel::MODE_TOWER) {
        PopupInfoBuilding::ShowUp(Tr("LBL_TOWER"), FormInfoTower(level));
    } else if (typeMode == CelestialModel::MODE_TECH) {
        if (const TechLook* look = LookOf(techType))
            PopupInfoBuilding::ShowUp(Tr(look->name), TechInfo(level - 1, true));
    }
}

// At the maximum there is no next row, so nothing opens: the tower branch tests the row itself,
// the technology branch tests for empty content.
void PopupUpgradeBuilding::InfoLvlNextClick() {
    const int level = Level();
    if (typeMode == CelestialModel::MODE_TOWER) {
        if (Row(DbManager::GetInstance().listConfigTowerUpgrade, level))
            PopupInfoBuilding::ShowUp(Tr("LBL_TOWER"), FormInfoTower(level + 1));
    } else if (typeMode == CelestialModel::MODE_TECH) {
        const std::string content = TechInfo(level, true);
        if (const TechLook* look = LookOf(techType); look && !content.empty())
            PopupInfoBuilding::ShowUp(Tr(look->name), content);
    }
}

void PopupUpgradeBuilding::EffectUpgrade() { PlayUpgradeEffect(m_SpineBuildUp1, m_SpineBuildUp2); }

void PopupUpgradeBuilding::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    const std::vector<int64_t> longs = Longs(data);
    switch (eventId) {
        case DataSender::CELESTIAL_TOWER_UPGRADE: {
            // The reply holds the new tower level, then the rewards from index 1. The level goes
            // into the island first because LoadInfoTower reads it from there.
            if (longs.empty()) return;
            Island().m_TowerLevel = static_cast<int>(longs[0]);
            ApplyRewards(longs, 1);
            EffectUpgrade();
            LoadInfoTower();
            if (m_DataSender) m_DataSender->GetIslandStatus();
            RefreshIsland();
            break;
        }
        case DataSender::CELESTIAL_BUILDING_UPGRADE: {
            // The reply holds id, type and new level, then the rewards from index 3; a shorter one
            // is dropped whole.
            if (longs.size() < 3) return;
            // The rewards once, whichever popup takes the reply; the level only in the popup showing
            // that house (a pit may share the id; the type tells them apart).
            const bool rewards = TakeRewardsOf(data);
            if (rewards) ApplyRewards(longs, 3);
            auto building = Island().GetBuildingById(static_cast<int>(longs[0]));
            const bool mine = building && building->m_TypeBuilding == static_cast<int>(longs[1]) &&
                              typeMode == CelestialModel::MODE_TECH_BUILD && building == buildModel;
            // The popup that took the rewards plays the effect even if it shows something else,
            // and the one showing the house plays it even if another took them.
            if (rewards || mine) EffectUpgrade();
            if (!mine) return;
            // The level is stored as sent, not counted up, so handling the same reply twice gives
            // the same level.
            building->m_Level = static_cast<int>(longs[2]);
            LoadInfoBuilding(building);
            if (callbackUpgradeSuccess) callbackUpgradeSuccess(building);
            RefreshIsland();
            break;
        }
        case DataSender::CELESTIAL_TECH_UPGRADE: {
            // Here the first value is a building type, not an id; the technology type and its new
            // level follow. The rewards are applied before the lookups, so they count even if the
            // building or technology is not found.
            if (longs.size() < 3) return;
            ApplyRewards(longs, 3);
            EffectUpgrade();
            auto building = Island().GetBuildingByType(static_cast<int>(longs[0]));
            if (!building) return;
            if (TechModel* tech = building->GetTech(static_cast<int>(longs[1]))) {
                tech->m_LevelTech = static_cast<int>(longs[2]);
                // A popup showing the tower or a house keeps its content; the callback runs in
                // either case, after the new level is stored.
                if (typeMode == CelestialModel::MODE_TECH) LoadInfoBuilding2(building, tech->m_TypeTech);
                if (callbackUpgradeSuccess) callbackUpgradeSuccess(building);
            }
            break;
        }
        default:
            break;
    }
}

void PopupUpgradeBuilding::Update() { SetActive(m_ButtonGray, !isCheckUpgrade); }

void PopupUpgradeBuilding::CloseClick() { ClosePopup(); }
