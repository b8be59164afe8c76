/*
 * Shows one item fee as an item cell with a line of text under it. SetFee writes the held and
 * needed numbers, SetKey covers a piece at its maximum, where only the item's key is known; both
 * overwrite the text and its colour, so a cell can switch between the two.
 */
#include "items/epic/GameItemFeeEquip.h"

#include <string>

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/utils/Utils.h"
#include "heroes/info/InfoTabWidgets.h"
#include "items/epic/FiledResourceItem.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"
#include "state/models/ModelObject.h"

void GameItemFeeEquip::SetFee(const ModelObject& fee) {
    if (gameItem) gameItem->SetItem(fee, false);
    if (!txtRemain) return;
    // A fee without an item needs 0. Holding 3 of 10 gives "3/10" in kShort, 10 of 10 gives
    // kEnough.
    const int64_t need = fee.Item() ? fee.Item()->GetNumber() : 0;
    const int64_t held = BonusModel::GetNumberItemInInventory(fee);
    txtRemain->SetText(Utils::FormatM(held, false) + "/" + Utils::FormatM(need, false));
    txtRemain->SetColor(held < need ? FiledResourceItem::kShort : FiledResourceItem::kEnough);
}

void GameItemFeeEquip::SetKey(int itemKey) {
    std::shared_ptr<ItemConsumable> own = PlayerInventory::GetInstance().GetItemConsumable(itemKey);
    // The player may own none of this item; the copy from the item data then stands in, so the
    // cell still has an item to show.
    if (!own) own = DbManager::GetInstance().GetItemConsumableCopy(itemKey);
    if (gameItem) gameItem->SetItem(ModelObject(own), false);
    if (!txtRemain) return;
    txtRemain->SetText(FiledResourceItem::kNoNumber);
    txtRemain->SetColor(FiledResourceItem::kEnough);
}

void GameItemFeeEquip::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        infotab::Place(b, {0, 0}, {130, 160});
        b.Add<GameItemFeeEquip>();
        b.Child("GameItem", [](engine::TreeBuilder& g) {
            ItemCellTemplates::BuildGameItem(g, "GameItem");
            infotab::Place(g, {0, 20}, {120, 120});
        });
        infotab::Text(b, "TextRemain", {0, -62}, {130, 34});
        // These paths must match the child names used above, or the two Refs that SetFee and
        // SetKey fill would not be found.
        b.Ref(&GameItemFeeEquip::gameItem, "GameItem").Ref(&GameItemFeeEquip::txtRemain, "TextRemain");
    });
}
