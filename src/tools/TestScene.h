#pragma once
// The developer scene "TestScene": opens the two script-run event panels (built-in templates) and
// shows the hidden font test panel.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class TestScene : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "TestScene";
    static constexpr const char* kTemplatePath = "Tools/TestScene";
    static constexpr const char* kPanelWhackAMole = "_Pack2/EventLua/WhackAMole/Prefabs/PanelWhackAMole";
    static constexpr const char* kPanelMermaidIsland = "_Pack2/EventLua/MermaidIsland/Prefabs/PanelMermaidIsland";

    engine::Ref<engine::SceneObject> m_GroupTestFont;

    // The scene, its panel and the two script panels.
    static void RegisterScene();

    void ButtonTestClick();
    void ButtonTestNguoiCA();
    void ButtonShowFontClick();
    void ButtonBackClick();

private:
    void OpenPanel(const char* path);
};
