#pragma once
// The instant loading panel: blocks every touch from ShowLoading until HideLoading, or until more than
// the time-out of game time has passed. It stays in the scene between uses (a store purchase shows it).
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class PanelLoadingInstant : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PanelLoadingInstant";
    static constexpr const char* kTemplatePathFk = "Prefabs/Common/PanelLoadingFk";

    // An instance named "PanelLoadingInstant" under the top canvas, hidden; null without a canvas.
    static engine::SceneObject* GenPanelLoading();
    // The same from the other template.
    static engine::SceneObject* GenPanelLoadingFk();

    // Drawn above its siblings, touches blocked, the count restarted with this time-out.
    void ShowLoading(float timeOut);
    void HideLoading();

    // While showing: counts game time and hides once the count exceeds the time-out.
    void Update() override;
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;

    static void RegisterTemplates();

    engine::Ref<engine::SceneObject> m_GoBlockAction;
    float LOADING_TIME_OUT = 3;
    float m_CountTimeOut = 0;
    bool m_OnShowing = false;

private:
    static engine::SceneObject* Gen(const char* path);
};
