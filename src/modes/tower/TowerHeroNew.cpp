/*
 * Fills a tower floor cell in two separate steps. SetHeroInfo shows the guardian and floor label
 * and makes a click open the floor's detail popup. LoadRewardLevel puts gold and promotion stones
 * into their own widgets and makes cells for the remaining rewards. Those cells are remembered in
 * lstRewardCreate so that the next load can remove them.
 */
#include "modes/tower/TowerHeroNew.h"

#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/CanvasHero.h"
#include "items/PopupItemInfo.h"
#include "modes/tower/PopupTowerLevelInfo.h"
#include "modes/tower/TowerRewards.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemConsumableUI.h"
#include "state/items/ItemConsumable.h"
#include "state/models/TowerLevelInfo.h"

namespace {

// An unknown key gives null, which is passed on to the widget. An amount of zero still gives an
// item, with its number set to 0.
std::shared_ptr<ItemConsumable> Consumable(int key, int number) {
    auto item = DbManager::GetInstance().GetItemConsumableCopy(key);
    if (item) item->m_Number = number;
    return item;
}

}  // namespace

void TowerHeroNew::SetHeroInfo(int heroKeyTower, int towerLevelId) {
    auto info = DbBattleHeroes::GetInstance().GetHeroInfo(heroKeyTower, true);
    if (m_CanvasHero) {
        // A key without hero data hides the figure left from an earlier call; the floor label is
        // still written.
        m_CanvasHero->sceneObject()->SetActive(info != nullptr);
        if (info) m_CanvasHero->SetHeroInfo(info, true);
        const int level = towerLevelId;
        // The callback holds only the floor number and looks up the level when clicked, so it does
        // not depend on this cell or on LoadRewardLevel. The attack button is hidden after ShowUp,
        // once the popup exists.
        m_CanvasHero->SetClickCallback([level] {
            if (auto row = DbManager::GetInstance().GetTowerLevel(level))
                if (PopupTowerLevelInfo* popup = PopupTowerLevelInfo::ShowUp(row))
                    popup->ShowButtonAttack(false);
        });
    }
    if (m_TextLevel)
        m_TextLevel->SetText(I2LanguagesHelper::GetTranslation("LBL_FLOOR") + " " +
                             std::to_string(towerLevelId));
}

// A null level is logged and leaves the present rewards in place.
void TowerHeroNew::LoadRewardLevel(std::shared_ptr<TowerLevelInfo> levelInfo) {
    if (!levelInfo) {
        engine::Debug::LogError("----- Null Invalid tower level");
        return;
    }
    _levelInfo = std::move(levelInfo);
    const TowerLevelInfo& level = *_levelInfo;
    if (m_ItemGoldUI)
        m_ItemGoldUI->SetItemConsumable(Consumable(ItemConsumable::ITEM_KEY_GOLD, level.m_Gold));
    if (m_ItemPromoStoneUI)
        m_ItemPromoStoneUI->SetItemConsumable(
            Consumable(ItemConsumable::ITEM_KEY_PROMOTION_STONE, level.m_PromotionStone));
    // The old cells are destroyed before new ones are made; otherwise a cell loaded twice would
    // show both sets. Entries whose object is already gone are skipped.
    for (auto& made : lstRewardCreate)
        if (made) engine::Destroy(made->sceneObject());
    lstRewardCreate.clear();
    // The fixed items after the gold and the promotion stones (which come first): equipment, hero shard,
    // artifact shard and consumable, in that order.
    auto win = level.GetRewardWinning();
    std::vector<ModelObject> rest;
    if (win) {
        // Gold and stones have their own widgets, so they are skipped here, but only when their
        // amount is above zero. With gold 500 and no stones, skip is 1 and extras of gold and
        // equipment leave just the equipment. The size test keeps the start from passing the end
        // of the list.
        const size_t skip = (level.m_Gold > 0 ? 1u : 0u) + (level.m_PromotionStone > 0 ? 1u : 0u);
        const auto& extras = win->m_LstObjectModelExtra;
        if (extras.size() > skip)
            rest.assign(extras.begin() + static_cast<std::ptrdiff_t>(skip), extras.end());
    }
    // Without a win reward the list is empty, and Fill is still called with it.
    for (GameItem* cell : TowerRewards::Fill(m_GroupReward.get(), rest, 1.f)) {
        auto item = cell->m_GameItem.Item();
        // The callback keeps the item itself, not the cell, which the next load destroys. A cell
        // that holds no item does nothing when clicked.
        cell->SetActionClick([item] {
            if (item) PopupItemInfo::ShowUp(item, HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
        });
        lstRewardCreate.emplace_back(cell);
    }
}
