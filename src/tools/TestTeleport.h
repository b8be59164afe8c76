#pragma once
// One button per scene gateway, labelled with the gateway's name; the developer scene "TestTeleport".
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class TestTeleport : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "TestTeleport";
    static constexpr const char* kTemplatePath = "Tools/TestTeleport";

    engine::Ref<engine::SceneObject> m_buttonTmp;
    engine::Ref<engine::SceneObject> m_container;
    std::vector<engine::Ref<engine::SceneObject>> m_Buttons;

    static void RegisterScene();
    void Start() override;
};
