#pragma once
// Reward lists of the tower screens: their display models, and item cells added under a container.
#include <vector>

#include "state/models/ModelObject.h"

namespace engine {
class SceneObject;
}
class BonusModel;
class GameItem;
class TowerLevelInfo;

namespace TowerRewards {

// The display models of the floor's win reward without negative amounts.
std::vector<ModelObject> WinModels(const TowerLevelInfo& level);
// The display models of a reward list, negative amounts left out.
std::vector<ModelObject> Models(const BonusModel& bonus);
// One item cell per model added under parent at that scale, in order (what parent holds stays).
std::vector<GameItem*> Fill(engine::SceneObject* parent, const std::vector<ModelObject>& models, float scale);

}  // namespace TowerRewards
