/*
 * Opens the detail popup for an item and gives it the one action that reports the choice and
 * closes both popups.
 */
#include "items/ItemPickers.h"

#include "engine/Debug.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "items/PopupItemInfo.h"
#include "state/items/ItemModel.h"

namespace ItemPickers {

void OfferItem(std::shared_ptr<ItemModel> item, const std::string& useLog, std::function<void()> selected,
               engine::Ref<engine::SceneObject> picker) {
    PopupItemInfo* popup = PopupItemInfo::ShowUp(std::move(item), HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
    if (!popup) return;
    engine::Ref<engine::SceneObject> info(popup->sceneObject());
    // The action runs after this call has returned, so it keeps its own copies and tests each Ref
    // just before destroying its object.
    popup->SetAction(I2LanguagesHelper::GetTranslation("LBL_USE"), [useLog, selected, info, picker] {
        engine::Debug::Log(useLog);
        if (selected) selected();
        if (info) engine::Destroy(info.get());
        if (picker) engine::Destroy(picker.get());
    });
}

}  // namespace ItemPickers
