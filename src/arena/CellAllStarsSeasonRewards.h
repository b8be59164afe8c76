#pragma once
// A row of the all-stars season rewards: the point range and its reward items.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class CloneMap;
class Component;
class SceneObject;
class Text;
}  // namespace engine
class AllStarsSeasonRewards;

class CellAllStarsSeasonRewards : public engine::Behaviour {
public:
    // Rows are copies of the popup's in-scene cell template.
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;
    void SetData(const AllStarsSeasonRewards& row);

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_Rewards;
};
