/*
 * Draws the resource fees of an epic upgrade as a row of icon and number slots. FillRow is the
 * entry point: it turns the fee list into models, or takes it as bare keys at the maximum, then
 * shows, fills or hides each slot through SetFee and SetKey.
 */
#include "items/epic/FiledResourceItem.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/Outline.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/utils/Utils.h"
#include "heroes/info/InfoTabWidgets.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemModel.h"
#include "state/models/ModelObject.h"

// A fee without an item clears the icon and counts as a need of 0. Holding exactly the needed
// number is enough: 500 of 500 gets kEnough, 499 gets kShort.
void FiledResourceItem::SetFee(const ModelObject& fee) {
    const auto& item = fee.Item();
    if (icon) icon->SetSprite(item ? ResourceHelper::LoadItemConsumableSprite(item->m_ItemKey) : nullptr);
    if (!txtNumber) return;
    const int64_t need = item ? item->GetNumber() : 0;
    txtNumber->SetText(Utils::FormatM(need, false));
    txtNumber->SetColor(BonusModel::GetNumberItemInInventory(fee) >= need ? kEnough : kShort);
    if (auto* outline = txtNumber->sceneObject()->Get<engine::Outline>()) outline->SetEnabled(false);
}

void FiledResourceItem::SetKey(int itemKey) {
    if (icon) icon->SetSprite(ResourceHelper::LoadItemConsumableSprite(itemKey));
    if (!txtNumber) return;
    txtNumber->SetText(kNoNumber);
    txtNumber->SetColor(kEnough);
}

void FiledResourceItem::FillRow(const std::vector<engine::Ref<FiledResourceItem>>& slots,
                                const std::vector<int64_t>& fee, bool atMaximum) {
    std::vector<ModelObject> models;
    if (!atMaximum)
        if (auto preview = BonusModel::ParseBonusPreview(fee)) models = preview->ToListModelObject(false);
    // A list that gives no preview leaves this at 0 and hides the whole row. With 2 fees and 3
    // slots the third is hidden; fees beyond the last slot are not shown.
    const size_t used = atMaximum ? fee.size() : models.size();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        slots[i]->sceneObject()->SetActive(i < used);
        if (i >= used) continue;
        if (atMaximum)
            slots[i]->SetKey(static_cast<int>(fee[i]));
        else
            slots[i]->SetFee(models[i]);
    }
}

void FiledResourceItem::Build(engine::TreeBuilder& parent, const std::string& at, const std::string& name,
                              engine::Vec2 position) {
    // The child is created by its bare name, but the Refs take the path from further up, so at
    // must be the path of the parent node.
    const std::string path = at + "/" + name;
    parent.Child(name, [&](engine::TreeBuilder& s) {
        infotab::Place(s, position, {150, 50});
        infotab::Image(s, "Icon", {-45, 0}, {44, 44});
        infotab::Text(s, "TextNumber", {25, 0}, {100, 44});
        s.Add<FiledResourceItem>();
        s.Ref(&FiledResourceItem::icon, path + "/Icon")
            .Ref(&FiledResourceItem::txtNumber, path + "/TextNumber");
    });
}
