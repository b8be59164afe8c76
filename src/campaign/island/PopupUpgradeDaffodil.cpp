/*
 * Shows the farm's stock, yields and upgrade price, and sends the player's upgrade and collect
 * requests. LoadInfoBuilding keeps the shared building record and paints the whole popup from it
 * and the upgrade table. A click only sends a request; the new level arrives in ProcessKEvent,
 * which writes it to the record and runs LoadInfoBuilding again. Update mirrors isCheckUpgrade
 * onto the grey button in every frame.
 */
#include "campaign/island/PopupUpgradeDaffodil.h"

#include <algorithm>

#include "campaign/CelestialModel.h"
#include "campaign/IslandUpgradeModels.h"
#include "campaign/island/IslandPopupCommon.h"
#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "requests/DataSender.h"

using namespace IslandPopupCommon;

PopupUpgradeDaffodil* PopupUpgradeDaffodil::ShowUp() {
    return ShowPopup<PopupUpgradeDaffodil>(kTemplatePath);
}

void PopupUpgradeDaffodil::Start() {
    BasePopup::Start();
    LoadUpgradeEffect(m_SpineBuildUp1, m_SpineBuildUp2);
    // A building may have been loaded before Start runs, so it is painted again here; without one
    // the popup waits for LoadInfoBuilding.
    if (buildModel) LoadInfoBuilding(buildModel);
}

std::string PopupUpgradeDaffodil::GetTextInfo1() const {
    if (!buildModel || buildModel->m_Level < 1) return "";
    // Levels count from 1 and rows from 0, so the yield of level 3 is in row 2. Below level 1
    // there is no current yield and the text stays empty.
    auto row = Row(DbManager::GetInstance().listConfigDaffodilUpgrade, buildModel->m_Level - 1);
    // The yield reads as one piece per m_Output, so 30 gives "+1/30" and a smaller number means a
    // faster farm.
    return row ? MSG_UPGRADE_DAFFODIL + " +1/" + std::to_string(row->m_Output) + " " + Tr("LBL_MINUTE_2")
               : "";
}

std::string PopupUpgradeDaffodil::GetTextInfo2() const {
    if (!buildModel) return "";
    // Row m_Level describes the level after the current one: at level 3 this is row 3, the yield
    // of level 4. After the last row the text is empty.
    auto row = Row(DbManager::GetInstance().listConfigDaffodilUpgrade, buildModel->m_Level);
    return row ? MSG_UPGRADE_DAFFODIL + " +1/" + std::to_string(row->m_Output) + " " + Tr("LBL_MINUTE_2")
               : "";
}

void PopupUpgradeDaffodil::LoadInfoBuilding(std::shared_ptr<BuildingModel> building) {
    if (!building) return;
    // The parameter is taken by value, so passing buildModel itself, as Start and ProcessKEvent
    // do, is fine: the copy keeps the record alive during the assignment.
    buildModel = std::move(building);
    // Must be set before the two yield texts below, because GetTextInfo1 and GetTextInfo2 build on
    // this string.
    MSG_UPGRADE_DAFFODIL = Tr("MSG_CELESTIAL_UPGRADE_DAFFODIL");
    SetActive(m_BtnInfoCurrLvl, false);
    SetActive(m_BtnInfoNextLvl, false);
    const BuildingModel& farm = *buildModel;
    // info holds the waiting amount first and the storage second. With 30 and 120 the label reads
    // "30/120" and the slider stands at 0.25; a storage of zero gives 0 instead of a division by
    // zero.
    if (farm.info.size() >= 2) {
        SetText(m_TextOutput, std::to_string(farm.info[0]) + "/" + std::to_string(farm.info[1]));
        if (m_SliderOutput)
            m_SliderOutput->SetValue(
                farm.info[1] > 0 ? static_cast<float>(farm.info[0]) / static_cast<float>(farm.info[1]) : 0.f);
    }
    SetText(m_TextInfo1, GetTextInfo1());
    SetText(m_TextInfo2, GetTextInfo2());
    typeMode = CelestialModel::MODE_TECH_BUILD;
    SetText(m_Title, Utils::GetTitleBuildCelestial(typeMode, farm.m_TypeBuilding));
    SetIcons(m_IconBuildCurr.get(), m_IconBuildNext.get(), "Khothoc", 0.9f);
    const int level = farm.m_Level;
    auto row = Row(DbManager::GetInstance().listConfigDaffodilUpgrade, level);
    // No row at this index means that the farm has reached the end of the table: with 10 rows,
    // level 10 asks for row 10 and gets none. The lock then carries the maximum message and no
    // next level is shown.
    if (!row) {
        isCheckUpgrade = false;
        SetText(m_TexrCurrLvl, LevelText(level));
        SetText(m_TextNextLvl, "");
        SetActive(m_Lock, true);
        SetText(m_TextLock, Tr("MSG_POPUP_UPGRADE_BUILDING_MAX_LEVEL"));
        return;
    }
    // The tower must reach the row's level: with 5 required, tower level 4 locks the farm and
    // level 5 opens it.
    const bool locked = Island().m_TowerLevel < row->m_ReqLvlTower;
    SetActive(m_Lock, locked);
    if (locked)
        SetText(m_TextLock, Tr("LBL_UPGRADE") + " " + Lower(Tr("LBL_DAFFODIL_BUILD_NAME")) + " " +
                                Lower(Tr("MSG_POUP_UPGRADE_REQ_TOWER_LEVEL")) + " " +
                                std::to_string(row->m_ReqLvlTower));
    SetText(m_TexrCurrLvl, LevelText(level));
    SetText(m_TextNextLvl, LevelText(level + 1));
    ShowPrice(m_ReqGold.get(), m_ReqStone.get(), row->m_ReqGold, row->m_ReqStone, false, isCheckUpgrade);
}

void PopupUpgradeDaffodil::UpgradeClick() {
    if (buildModel && m_DataSender)
        m_DataSender->BuildingUpgade(buildModel->m_Id, buildModel->m_TypeBuilding);
}

void PopupUpgradeDaffodil::GetDaffodil() {
    if (m_DataSender) m_DataSender->GetDaffodil();
}

void PopupUpgradeDaffodil::EffectUpgrade() { PlayUpgradeEffect(m_SpineBuildUp1, m_SpineBuildUp2); }

void PopupUpgradeDaffodil::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DataSender::GET_DAFFODIL) {
        SetText(m_TextOutput, "0");
        return;
    }
    if (eventId != DataSender::CELESTIAL_BUILDING_UPGRADE) return;
    const std::vector<int64_t> longs = Longs(data);
    // The reply starts with building id, type and new level; anything shorter is ignored. Rewards,
    // if present, begin at index 3.
    if (longs.size() < 3) return;
    const bool rewards = TakeRewardsOf(data);
    if (rewards) ApplyRewards(longs, 3);
    // Both id and type must match, since an upgrade reply can concern another building. Rewards
    // are applied and the effect is played even then, but the level and the texts stay as they
    // are.
    const bool mine = buildModel && longs[0] == buildModel->m_Id && longs[1] == buildModel->m_TypeBuilding;
    if (rewards || mine) EffectUpgrade();
    if (!mine) return;
    // The level has to be stored before the reload, which picks its table rows by it.
    buildModel->m_Level = static_cast<int>(longs[2]);
    LoadInfoBuilding(buildModel);
    RefreshIsland();
}

void PopupUpgradeDaffodil::Update() { SetActive(m_ButtonGray, !isCheckUpgrade); }

void PopupUpgradeDaffodil::CloseClick() { ClosePopup(); }
