#pragma once
// The announcement banner the game server pushes: its text scrolls to the left by m_Speed units each
// frame (not scaled by the frame time) and the banner goes once the text has left the screen, when
// closed, or as soon as the active scene is "BattleScene". One banner at a time: a banner made while
// another runs destroys itself at once, text and all. It lives under the persistent network object
// and so survives scene loads.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class Slide : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/CanvasSlide";

    // A new banner showing text under the object named "NetworkController" (a root when there is
    // none); null when the template is missing. The template is loaded on the first call and kept.
    static engine::SceneObject* ShowSlide(const std::string& text);
    static void RegisterTemplate();

    void SetText(const std::string& text);
    void OnClickClose();

    // Registers as the banner on screen, or drops itself when another one runs.
    void Awake() override;
    void Update() override;

    engine::Ref<engine::Text> m_Text;
    float m_Speed = 2.5f;
    engine::Ref<engine::Transform> m_TextRectTransform;

    // The banner on screen; reads null once it is destroyed.
    static engine::Ref<Slide> m_Instance;
};
