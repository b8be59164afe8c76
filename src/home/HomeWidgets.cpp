/*
 * Builds the node trees for sliders, item slots and scroll lists, and fills reward slots at run
 * time. The builders and the fillers are tied together by the child name "GameItem":
 * BuildGameItemSlot creates it and ShowRewards looks it up. ShowRewards works on a fixed set of
 * slots, while LayOutRewardItems grows its own list of cells and keeps it between calls.
 */
#include "home/HomeWidgets.h"

#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Transform.h"
#include "frame/utils/UtilsScene.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"

namespace HomeWidgets {

void SliderChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                 engine::Vec2 size) {
    parent.Child(name, [=](engine::TreeBuilder& s) {
        s.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        s.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
        s.Add<engine::Slider>([](engine::Slider& slider) { slider.SetInteractable(false); });
    });
}

// The caller passes at as the cell's path from the template root, as RewardSlots does with
// rootPath + name + "/GameItem".
void BuildGameItemSlot(engine::TreeBuilder& slot, engine::Vec2 position, const std::string& at) {
    slot.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {80, 80});
    slot.Child("GameItem", [at](engine::TreeBuilder& item) {
        item.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
        ItemCellTemplates::BuildGameItem(item, at);
    });
}

void BuildPoolList(engine::TreeBuilder& list, const std::string& path, bool horizontal) {
    list.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
    list.Add<engine::ScrollView>([horizontal](engine::ScrollView& s) {
        s.SetHorizontal(horizontal);
        s.SetVertical(!horizontal);
    });
    // The links are paths from the template root, so path must be the list's own full path and the
    // children below must keep the names "Viewport" and "Content".
    list.Ref(&engine::ScrollView::content, path + "/Viewport/Content")
        .Ref(&engine::ScrollView::viewport, path + "/Viewport");
    list.Child("Viewport", [](engine::TreeBuilder& viewport) {
        viewport.Rect({0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
        viewport.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
        viewport.Add<engine::Mask>();
        viewport.Child("Content", [](engine::TreeBuilder& content) {
            // Stretched along the viewport's top edge with the pivot at the top left and no height
            // of its own.
            content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
        });
    });
}

// A null reward gives no items and so hides every slot. With three slots and two items, slots 0
// and 1 are filled and slot 2 is hidden; items beyond the last slot are not shown.
void ShowRewards(const std::vector<engine::Ref<engine::SceneObject>>& slots, const BonusModel* reward) {
    std::vector<ModelObject> items;
    if (reward) items = reward->ToListModelObject(false);
    for (size_t i = 0; i < slots.size(); ++i) {
        engine::SceneObject* slot = slots[i].get();
        if (!slot) continue;
        const bool shown = i < items.size();
        slot->SetActive(shown);
        if (!shown) continue;
        if (engine::SceneObject* cell = slot->FindChild("GameItem"))
            if (auto* gameItem = cell->Get<GameItem>()) gameItem->SetItem(items[i], false);
    }
}

void LayOutRewardItems(const BonusModel* reward, std::vector<engine::Ref<engine::SceneObject>>& lstGoGameItem,
                       engine::SceneObject* container, float gameItemScale) {
    if (!container) return;
    std::vector<ModelObject> items;
    if (reward) items = reward->ToListModelObject(false);
    for (size_t i = 0; i < items.size(); ++i) {
        if (i >= lstGoGameItem.size() || !lstGoGameItem[i]) {
            engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(GameItem::kTemplatePath, container);
            if (!go) return;
            // An empty entry is refilled in place, so cell i keeps standing for item i.
            if (i >= lstGoGameItem.size())
                lstGoGameItem.emplace_back(go);
            else
                lstGoGameItem[i] = engine::Ref<engine::SceneObject>(go);
        }
        engine::SceneObject* go = lstGoGameItem[i].get();
        // An earlier call with fewer items may have hidden this cell.
        go->SetActive(true);
        go->transform()->SetLocalScale({gameItemScale, gameItemScale, 1});
        if (auto* gameItem = go->Get<GameItem>()) gameItem->SetItem(items[i], false);
    }
    for (size_t i = items.size(); i < lstGoGameItem.size(); ++i)
        if (lstGoGameItem[i]) lstGoGameItem[i]->SetActive(false);
}

// Not capped at 1: 3 of 4 gives 0.75 and 6 of 4 gives 1.5. Without the casts the integer division
// would give 0 for 3 of 4.
float ProgressOf(int progress, int goal) {
    if (goal < 1) return 0.f;
    return static_cast<float>(progress) / static_cast<float>(goal);
}

}  // namespace HomeWidgets
