#pragma once
// What the equipment, artifact and gem pickers share: the list shown a moment after the picker
// starts, and a tapped item offered in the detail popup with one "use" action that hands it to the
// picker's callback and closes both popups.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"

class ItemModel;

namespace ItemPickers {

// The delay before the list reaches the grid.
inline constexpr float kListDelay = 0.1f;

// The group of items or the empty-state group, then, after kListDelay, the whole list in the grid.
template <class Item>
engine::Routine ShowListLater(engine::Ref<GridPoolGroup> grid, engine::Ref<engine::SceneObject> groupItems,
                              engine::Ref<engine::SceneObject> groupNoItems,
                              std::shared_ptr<std::vector<std::shared_ptr<Item>>> list) {
    const bool any = list && !list->empty();
    if (groupItems) groupItems->SetActive(any);
    if (groupNoItems) groupNoItems->SetActive(!any);
    co_await engine::WaitForSeconds{kListDelay};
    if (grid && list) grid->setAdapter(std::vector<PoolItem>(list->begin(), list->end()), true);
}

// The detail popup for item with one action titled by "LBL_USE": logs useLog, hands the item to
// selected and destroys the detail popup and the picker.
void OfferItem(std::shared_ptr<ItemModel> item, const std::string& useLog, std::function<void()> selected,
               engine::Ref<engine::SceneObject> picker);

// OfferItem for a picker with m_ItemSelectedCb taking the item.
template <class Picker, class Item>
void Offer(Picker* picker, std::shared_ptr<Item> item, const std::string& useLog) {
    engine::Ref<Picker> self(picker);
    OfferItem(
        item, useLog,
        [self, item] {
            if (self && self->m_ItemSelectedCb) self->m_ItemSelectedCb(item);
        },
        engine::Ref<engine::SceneObject>(picker->sceneObject()));
}

// Each grid cell's View shows its Item with fill (count shown) and hands taps to the picker's
// OnItemClick.
template <class Item, class View, class Picker>
void BindCells(GridPoolGroup* grid, Picker* picker, void (View::*fill)(std::shared_ptr<Item>, bool)) {
    if (!grid) return;
    engine::Ref<Picker> self(picker);
    grid->howToUseCellData([self, fill](engine::SceneObject* go, const PoolItem& data) {
        auto* cell = go ? go->template Get<View>() : nullptr;
        const auto* item = data.As<std::shared_ptr<Item>>();
        if (!cell || !item) return;
        (cell->*fill)(*item, true);
        cell->SetClickCallback([self](std::shared_ptr<Item> tapped) {
            if (self) self->OnItemClick(std::move(tapped));
        });
    });
}

}  // namespace ItemPickers
