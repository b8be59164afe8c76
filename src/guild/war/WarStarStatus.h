#pragma once
// A row of up to three star markers: the first stars won show, the rest hide.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
class TreeBuilder;
}  // namespace engine

class WarStarStatus : public engine::Behaviour {
public:
    static constexpr int kStars = 3;

    // Takes its children "Star0".."Star2" as the markers unless markers were given.
    void Awake() override;
    void SetStarWin(int numStarWin);
    // A child "name" at position carrying the row and its markers "Star0".."Star2".
    static void BuildChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position);

    std::vector<engine::Ref<engine::SceneObject>> m_ListStar;
};
