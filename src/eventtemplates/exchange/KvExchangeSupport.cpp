/*
 * Wraps the calls that the exchange panels and cells repeat. The list helpers parse a
 * reward-preview number list with BonusModel and return an empty result when the list is empty or
 * does not parse; the text and object helpers do nothing for a null pointer.
 */
#include "eventtemplates/exchange/KvExchangeSupport.h"

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/EventUtils.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemModel.h"
#include "state/items/PlayerInventory.h"

namespace KvExchangeSupport {

std::string Tr(const char* key) { return I2LanguagesHelper::GetTranslation(key); }

std::string BodyOf(const engine::Bytes* data) {
    // Built from the byte range, so the length comes from the data and a zero byte does not cut
    // the text short.
    return data ? std::string(data->begin(), data->end()) : std::string();
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(engine::SceneObject* go, bool on) {
    if (go) go->SetActive(on);
}

int TakeBlock(int& starter) {
    // 0 stands for not taken yet: a starter that already has a value comes back unchanged and uses
    // up no second block.
    if (starter == 0) starter = EventUtils::GenServiceEventStarter();
    return starter;
}

std::vector<ModelObject> DisplayModels(const std::vector<int64_t>& numbers) {
    if (numbers.empty()) return {};
    auto bonus = BonusModel::ParseBonusPreview(numbers);
    return bonus ? bonus->ToListModelObject(false) : std::vector<ModelObject>{};
}

std::shared_ptr<ItemModel> FirstItemModel(const std::vector<int64_t>& numbers) {
    if (numbers.empty()) return nullptr;
    auto bonus = BonusModel::ParseBonusPreview(numbers);
    if (!bonus) return nullptr;
    auto items = bonus->ToListItemModelByOrder();
    return items.empty() ? nullptr : items.front();
}

ModelObject FirstDisplayModel(const std::vector<int64_t>& numbers) {
    auto models = DisplayModels(numbers);
    return models.empty() ? ModelObject() : models.front();
}

int64_t OwnedConsumable(int itemKey) {
    return PlayerInventory::GetInstance().GetNumberItemConsumable(itemKey);
}

}  // namespace KvExchangeSupport
