#pragma once
// A tier of 1 to 15 drawn as stars on three arcs of five: 1-5 on the first, 6-10 on the second,
// 11-15 on the third.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class TreeBuilder;
}  // namespace engine

class CurvedItem : public engine::Behaviour {
public:
    static constexpr int kStarsPerArc = 5;

    // Shows the stars of the tier on its arc only; below 1 or above 15 none.
    void SetStar(int heroStar);
    // Tilts the object's active children about z, fanned around the middle one.
    void RotationStar();

    // Builds the three arcs of stars as children of the node and adds the component wired to them.
    static void Build(engine::TreeBuilder& b);

    float rotation = 20;
    std::vector<engine::Ref<engine::SceneObject>> listStar1;
    std::vector<engine::Ref<engine::SceneObject>> listStar2;
    std::vector<engine::Ref<engine::SceneObject>> listStar3;
};
