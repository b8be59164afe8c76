#include "events/LibEvent.h"

#include <nlohmann/json.hpp>

#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

std::shared_ptr<BonusModel> LibEvent::ConverJsonArrayToBonusModel(const std::string& jsonArray) {
    const nlohmann::json array = engine::ReadJson(jsonArray);
    std::vector<int64_t> numbers;
    if (array.is_array())
        for (const auto& n : array)
            if (n.is_number_integer()) numbers.push_back(n.get<int64_t>());
    if (numbers.empty()) return std::make_shared<BonusModel>();
    return BonusModel::ParseBonusPreview(numbers);
}

void LibEvent::ShowListGameItem(const std::vector<std::shared_ptr<BonusModel>>& rewards,
                                engine::SceneObject* parent, std::vector<engine::Ref<GameItem>>& items,
                                bool) {
    if (!parent) return;
    std::erase_if(items, [](const engine::Ref<GameItem>& item) { return !item; });
    std::vector<ModelObject> models;
    for (const auto& bonus : rewards)
        if (bonus)
            for (ModelObject& m : bonus->ToListModelObject(false)) models.push_back(std::move(m));
    auto cell = engine::Resources::LoadTemplate(GameItem::kTemplatePath);
    for (size_t i = 0; i < models.size(); ++i) {
        if (i >= items.size()) {
            engine::SceneObject* go = cell ? engine::Instantiate(cell, parent) : nullptr;
            auto* item = go ? go->Get<GameItem>() : nullptr;
            if (!item) return;
            items.emplace_back(item);
        }
        items[i]->sceneObject()->SetActive(true);
        items[i]->SetItem(models[i], false);
    }
    for (size_t i = models.size(); i < items.size(); ++i) items[i]->sceneObject()->SetActive(false);
}
