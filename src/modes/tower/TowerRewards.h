#pragma once
// Reward cells of the tower screens: the item cells of a reward list made under a container.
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
// One item cell per model under parent at that scale, in order.
std::vector<GameItem*> Fill(engine::SceneObject* parent, const std::vector<ModelObject>& models, float scale);
// Destroys every child of parent.
void Clear(engine::SceneObject* parent);

}  // namespace TowerRewards
