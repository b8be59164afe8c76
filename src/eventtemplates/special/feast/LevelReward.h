#pragma once
// One level-reward cell of the spin wheel: the threshold text, its rewards and the reached mark.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class GameItem;
class LevelRewardMiniGameData;

class LevelReward : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SpecialEvent2/LevelReward";
    static constexpr float kItemScale = 0.6f;

    void SetData(const LevelRewardMiniGameData& data);

    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Image> checkRecived;
    engine::Ref<engine::SceneObject> goDesc;
    engine::Ref<engine::SceneObject> parent;
    std::vector<engine::Ref<GameItem>> m_ListGoGameItem;
};
