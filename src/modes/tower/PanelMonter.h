#pragma once
// A row of monster figures, one per slot object under tf_monter. No screen of the client uses it.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
}
class HeroModel;

class PanelMonter : public engine::Behaviour {
public:
    static constexpr int kTopSortingIndex = 19;

    void Init(const std::vector<std::shared_ptr<HeroModel>>* lstMonter);
    void SetHero(std::shared_ptr<HeroModel> heroModel, int slotIndex);
    engine::Vec2 GetSlotPosition(int slotIndex) const;

    engine::Ref<engine::SceneObject> tf_monter;
    std::string sortingLayerName = "CanvasPopup";
};
