/*
 * Switches the stone slot between its looks and wires the press on a shown stone to its popup. The
 * status setters and SetStoneV2 go through ShowLook, which sets the three objects together so that
 * no earlier look stays visible. SetStone builds on SetStoneV2 and adds the owner and the press
 * action.
 */
#include "heroes/info/HeroSlotStone.h"

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/HeroStoneModel.h"
#include "heroes/info/HeroStoneUI.h"
#include "heroes/info/PopupHeroStoneInfo.h"
#include "heroes/info/PopupUpgradeHeroStone.h"

void HeroSlotStone::ShowLook(bool lock, bool unlock, bool stone) {
    if (m_GoLock) m_GoLock->SetActive(lock);
    if (m_GoUnlock) m_GoUnlock->SetActive(unlock);
    if (m_StoneUI) m_StoneUI->sceneObject()->SetActive(stone);
}

void HeroSlotStone::SetStatusLocked() {
    m_IsLocked = true;
    ShowLook(true, false, false);
}

void HeroSlotStone::SetStatusCanUnlocked() {
    m_IsLocked = false;
    ShowLook(false, true, false);
}

void HeroSlotStone::SetEmpty() {
    m_IsLocked = false;
    ShowLook(false, false, false);
}

void HeroSlotStone::SetStone(int64_t heroId, std::shared_ptr<HeroStoneModel> stone) {
    m_HeroId = heroId;
    SetStoneV2(std::move(stone));
    // Has to follow SetStoneV2, which clears the cell's callback; the other way round the stone
    // would not react to a press. The lambda holds the hero id by value, so it does not depend on
    // this slot.
    if (m_StoneUI)
        m_StoneUI->SetClickCallback(
            [heroId](std::shared_ptr<HeroStoneModel> shown) { ShowStoneInfo(heroId, shown); });
}

void HeroSlotStone::SetStoneV2(std::shared_ptr<HeroStoneModel> stone) {
    m_IsLocked = true;
    ShowLook(false, false, true);
    if (m_StoneUI) {
        m_StoneUI->SetStone(std::move(stone));
        m_StoneUI->SetClickCallback({});
    }
}

void HeroSlotStone::ShowStoneInfo(int64_t heroId, const std::shared_ptr<HeroStoneModel>& stone) {
    if (!stone) return;
    PopupHeroStoneInfo* popup = PopupHeroStoneInfo::ShowUp(heroId, stone);
    if (!popup) return;
    // The actions keep the two ids rather than the stone, so they stay valid however long the
    // popup is open.
    const int stoneId = stone->m_StoneId;
    auto convert = [heroId, stoneId] {
        PopupUpgradeHeroStone::ShowUp(heroId, stoneId, PopupUpgradeHeroStone::MODE_CONVERT);
    };
    const std::string convertTitle = I2LanguagesHelper::GetTranslation("LBL_CONVERT");
    // The next stone is the one whose id is one higher: stone 4 gets an upgrade action only if the
    // database has a stone 5.
    if (DbManager::GetInstance().GetHeroStoneModelCopy(stoneId + 1)) {
        popup->SetAction(
            convertTitle, convert, I2LanguagesHelper::GetTranslation("LBL_UPGRADE"), [heroId, stoneId] {
                PopupUpgradeHeroStone::ShowUp(heroId, stoneId, PopupUpgradeHeroStone::MODE_UPGRADE);
            });
    } else {
        popup->SetAction(convertTitle, convert, "", {});
    }
}

void HeroSlotStone::OnSlotClick() {
    if (m_OnClickCb) m_OnClickCb();
}

void HeroSlotStone::OnSlotClickV2() {
    if (m_OnClickCbV2) m_OnClickCbV2(this);
}
