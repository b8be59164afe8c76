#pragma once
// One row of the challenges box: description, progress, rewards and the claim button (310).
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class GameChallengeInfo;

class CellGameChallenge : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/CellGameChallenge";
    static void RegisterTemplate();

    void SetData(std::shared_ptr<const GameChallengeInfo> info);
    // Asks for the row's reward.
    void ButtonClaimClick();

    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<engine::Text> m_TextProgress;
    engine::Ref<engine::Slider> m_SliderProgress;
    engine::Ref<engine::SceneObject> m_ButtonClaim;
    engine::Ref<engine::SceneObject> m_GoCheck;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoReward;
    std::shared_ptr<const GameChallengeInfo> m_Info;
};
