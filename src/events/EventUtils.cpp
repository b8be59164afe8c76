#include "events/EventUtils.h"

#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "frame/base/CanvasHelper.h"
#include "frame/utils/JSONHelper.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"

void EventUtils::RegisterTemplate() {
    engine::Templates::Register(kGameItemWrapperPath, [](engine::TreeBuilder& b) {
        ItemCellTemplates::BuildGameItem(b, "");
        b.Child("ImgCheck", [](engine::TreeBuilder& c) {
            c.Rect({1, 1}, {1, 1}, {1, 1}, {0, 0}, {36, 36});
            c.Active(false);
            c.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
        });
    });
}

std::vector<engine::Ref<GameItem>> EventUtils::FillListItemModelToListGameItem2(
    const std::vector<ModelObject>& lstItemModel, engine::SceneObject* tfItemContainer, float gameItemScale,
    bool checkOn) {
    std::vector<engine::Ref<GameItem>> cells;
    if (!tfItemContainer) return cells;
    CanvasHelper::ClearChild(tfItemContainer);
    auto tpl = engine::Resources::LoadTemplate(kGameItemWrapperPath);
    if (!tpl) return cells;
    for (const ModelObject& model : lstItemModel) {
        engine::SceneObject* go = engine::Instantiate(tpl, tfItemContainer);
        GameItem* cell = go ? go->Get<GameItem>() : nullptr;
        if (!cell) continue;
        go->transform()->SetLocalScale({gameItemScale, gameItemScale, 1});
        if (engine::SceneObject* check = go->FindChild("ImgCheck")) check->SetActive(checkOn);
        cell->SetItem(model, false);
        cells.emplace_back(cell);
    }
    return cells;
}

std::vector<int64_t> EventUtils::ParseListJSONLong(const std::string& jArrLong) {
    return JSONHelper::ParseArrayLong(jArrLong);
}
