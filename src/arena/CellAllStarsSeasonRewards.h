#pragma once
// A row of the all-stars season rewards: the point range and its reward items.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class AllStarsSeasonRewards;

class CellAllStarsSeasonRewards : public engine::Behaviour {
public:
    void SetData(const AllStarsSeasonRewards& row);

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_Rewards;
};
