/*
 * Turns a reward into display models and the models into item cells. WinModels fetches a floor's
 * win reward and passes it through Models, so both give lists filtered the same way, which Fill
 * can then show.
 */
#include "modes/tower/TowerRewards.h"

#include "engine/SceneObject.h"
#include "frame/utils/UtilsScene.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/models/TowerLevelInfo.h"

namespace TowerRewards {

std::vector<ModelObject> Models(const BonusModel& bonus) {
    std::vector<ModelObject> out;
    // Null models are dropped before their amount is read. An amount of 0 stays; only amounts
    // below 0 go.
    for (ModelObject& model : bonus.ToListModelObject(false))
        if (model && BonusModel::GetNumberItemObj(model) >= 0) out.push_back(std::move(model));
    return out;
}

std::vector<ModelObject> WinModels(const TowerLevelInfo& level) {
    auto bonus = level.GetRewardWinning();
    return bonus ? Models(*bonus) : std::vector<ModelObject>{};
}

std::vector<GameItem*> Fill(engine::SceneObject* parent, const std::vector<ModelObject>& models,
                            float scale) {
    std::vector<GameItem*> cells;
    if (!parent) return cells;
    for (const ModelObject& model : models) {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(GameItem::kTemplatePath, parent);
        GameItem* cell = go ? go->Get<GameItem>() : nullptr;
        // A model whose cell cannot be made is skipped, so the result can be shorter than models
        // and its indices need not match.
        if (!cell) continue;
        cell->SetItem(model, false);
        cell->SetScale(scale, scale, scale);
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace TowerRewards
