/*
 * Lets the player tick hero shards in a grid and hands the ticked ones to the caller. ShowUp
 * stores the list, the earlier picks and the limit; Start sets the cell filler and begins the
 * short wait after which the marks are made and the grid is filled. The state of a pick is
 * m_ExtraTag on the shared shard object, so taps, cells and the OK button all work from the same
 * mark. The marks outlive the popup, whichever button closes it.
 */
#include "heroes/pickers/PopupSelectItemShard.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/PopupId.h"
#include "frame/gates/GateWayID.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/pickers/HeroPickerTemplates.h"
#include "heroes/pickers/PickerMarks.h"
#include "home/HubEntries.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemShardUI.h"
#include "state/items/ItemShard.h"

namespace {

constexpr float kMarkDelay = 0.1f;
constexpr float kCellScale = 0.9f;

engine::Routine MarkAndShowLater(engine::Ref<PopupSelectItemShard> self) {
    co_await engine::WaitForSeconds{kMarkDelay};
    if (!self) co_return;
    // The number logged is how many earlier picks were given, not an id.
    engine::Debug::Log("----------- shard hero id: " +
                       std::to_string(self->m_LstShardHeroIdSelectedBrefore.size()));
    // Earlier picks are item keys, not item ids.
    PickerMarks::MarkEarlierPicks(self->m_LstAllShardHero, self->m_LstShardHeroIdSelectedBrefore,
                                  [](const ItemShard& s) { return static_cast<int64_t>(s.m_ItemKey); });
    // The list goes to the grid after the marking, so that the first fill of a cell already finds
    // the right tag.
    if (self->m_PoolShardHero)
        self->m_PoolShardHero->setAdapter(
            std::vector<PoolItem>(self->m_LstAllShardHero.begin(), self->m_LstAllShardHero.end()), true);
}

}  // namespace

void PopupSelectItemShard::RegisterTemplate() {
    // The null fusion handler leaves the fusion button out of the template. The two groups are
    // named because the defaults of RegisterPicker expect m_GroupHeroes and m_GroupNoHeroes, which
    // this class does not have.
    HeroPickerTemplates::RegisterPicker<PopupSelectItemShard>(
        kTemplatePath, &PopupSelectItemShard::m_PoolShardHero, ItemCellTemplates::kShardUIPath,
        &PopupSelectItemShard::ButtonOkClick, nullptr, &PopupSelectItemShard::m_GroupShardHero,
        &PopupSelectItemShard::m_GroupShardNoHero);
}

PopupSelectItemShard* PopupSelectItemShard::ShowUp(ShardList lstAllShardHero,
                                                   std::vector<int64_t> lstSelectedShardHero,
                                                   int maxSelectedAllow) {
    auto* popup = ShowPopup<PopupSelectItemShard>(kTemplatePath);
    if (!popup) return nullptr;
    popup->m_LstAllShardHero = std::move(lstAllShardHero);
    popup->m_LstShardHeroIdSelectedBrefore = std::move(lstSelectedShardHero);
    popup->m_MaxSelectedAllow = maxSelectedAllow;
    // Exactly one group is turned on: the grid for a list with entries, the summon and shop
    // buttons for an empty one.
    const bool any = !popup->m_LstAllShardHero.empty();
    if (popup->m_GroupShardHero) popup->m_GroupShardHero->SetActive(any);
    if (popup->m_GroupShardNoHero) popup->m_GroupShardNoHero->SetActive(!any);
    return popup;
}

void PopupSelectItemShard::SetTextTitle(const std::string& title) {
    if (m_TextTitle) m_TextTitle->SetText(title);
}

void PopupSelectItemShard::Start() {
    BasePopup::Start();
    engine::Ref<PopupSelectItemShard> self(this);
    if (m_PoolShardHero)
        m_PoolShardHero->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
            // A cell of another kind or a null shard is passed over, so FillCell can use both
            // without testing them.
            auto* cell = go ? go->Get<ItemShardUI>() : nullptr;
            const auto* shard = data.As<std::shared_ptr<ItemShard>>();
            if (self && cell && shard && *shard) self->FillCell(*cell, *shard);
        });
    StartCoroutine(MarkAndShowLater(self));
}

void PopupSelectItemShard::FillCell(ItemShardUI& cell, const std::shared_ptr<ItemShard>& shard) {
    cell.SetItemShard(shard, false, true);
    engine::Ref<PopupSelectItemShard> self(this);
    // The callback is handed the tapped shard, and self is tested because a cell may report a tap
    // after the popup has gone.
    cell.SetClickCallback([self](std::shared_ptr<ItemShard> tapped) {
        if (self) self->OnShardClick(tapped);
    });
    cell.SetCheck(shard->m_ExtraTag == 1);
    cell.ShowClass(true);
    // The scale is set outright, not multiplied, so a cell filled twice stays at 0.9 instead of
    // shrinking to 0.81.
    cell.transform()->SetLocalScale({kCellScale, kCellScale, kCellScale});
}

void PopupSelectItemShard::OnShardClick(const std::shared_ptr<ItemShard>& shard) {
    if (!shard) return;
    // Toggle counts the marks over the whole list, so marked shards scrolled out of view count
    // towards the maximum too. The refill below is what makes the new mark visible.
    PickerMarks::Toggle(*shard, m_LstAllShardHero, m_MaxSelectedAllow);
    if (m_PoolShardHero) m_PoolShardHero->reloadDataToVisibleCell();
}

void PopupSelectItemShard::ButtonOkClick() {
    if (m_ShardHeroSelectedCb) {
        const ShardList picked = PickerMarks::Picked(m_LstAllShardHero);
        // With a minimum of 2 and one shard marked, the toast shows and the popup stays open with
        // its marks. The default minimum of 0 lets an empty selection through to the callback.
        if (static_cast<int>(picked.size()) < m_MinSelectedRequire) {
            Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_ALTAR_SCENE_SELECT_MIN") + " " +
                             std::to_string(m_MinSelectedRequire) + " " +
                             I2LanguagesHelper::GetTranslation("MISC_LBL_THUYEN_VIEN"));
            return;
        }
        // Called before Destroy, so the popup still exists while the caller handles the picks.
        m_ShardHeroSelectedCb(picked);
    }
    engine::Destroy(sceneObject());
}

void PopupSelectItemShard::ButtonCloseClick() {
    // The local copy keeps the callback usable after the popup is destroyed.
    auto closed = m_CloseClickCb;
    engine::Destroy(sceneObject());
    if (closed) closed();
}

void PopupSelectItemShard::ButtonSummonClick() { HubEntries::Go(TeleportEx::GateWayID::SummonScrollScene); }

void PopupSelectItemShard::ButtonShopClick() { Utils::LoadWorldScene(PopupId::PopupShopHome); }
