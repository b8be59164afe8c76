#pragma once
// A row of page dots centred on the component; one of them is on.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Types.h"

class DotIndicator : public engine::Behaviour {
public:
    void SetNumDot(int numDot);
    // An index outside the row switches every dot off.
    void SetActiveIndex(int index);

    float DotSpacing = 20;
    engine::Vec2 DotSize{25, 25};
    std::vector<engine::Ref<engine::SceneObject>> m_LstDotObject;
    // Each dot made from it carries a ToggleScript.
    std::shared_ptr<const engine::Template> m_PrefabDot;
};
