#pragma once
// A row of point slots: as many shown as the maximum, the first `point` of them on.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

class HorizontalSlotPoint : public engine::Behaviour {
public:
    void SetPoint(int point, int maxPoint);

    std::shared_ptr<const engine::Template> m_PrefabToggleItem;
    // Made on demand and kept.
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoToggleItem;
};
