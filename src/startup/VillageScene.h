#pragma once
// The village hub, reached from the home. It continues a running tutorial when it starts; the event
// raid tutorial points at the mill here.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"

namespace engine {
class Button;
}

class VillageScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "VillageScene";

    void Start() override;
    void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) override;
    // Back to the home through its gateway.
    void BackScene();

    // The scene as the app shows it: the five buildings (each a button with a name tag) and a back button.
    static void RegisterScene();

    engine::Ref<engine::Button> m_ButtonEventRaid;
};
