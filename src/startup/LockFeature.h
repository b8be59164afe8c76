#pragma once
// Gating of features a build does not offer yet: a component on a screen that, when it starts with
// its lock on, disables its target in one fixed way.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

class LockFeature : public engine::Behaviour {
public:
    void Start() override;
    virtual void Excute() {}

    bool m_Lock = true;
};

// The button's listeners are dropped; a tap shows the coming-soon toast.
class CommingSoonFeature : public LockFeature {
public:
    void Excute() override;
    engine::Ref<engine::Button> m_button;
};

// The object is deactivated.
class HideFeature : public LockFeature {
public:
    void Excute() override;
    engine::Ref<engine::SceneObject> m_gameobjHide;
};

// The title is deactivated; the button stays but does nothing.
class HideTitleFeature : public LockFeature {
public:
    void Excute() override;
    engine::Ref<engine::SceneObject> m_TitleObj;
    engine::Ref<engine::Button> m_Button;
};
