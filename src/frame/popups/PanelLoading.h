#pragma once
// The scene's loading panel: while shown it swallows every touch at once and shows its spinner only
// once the wait has lasted 1 s of game time.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}
class ActionOnceTimer;

class PanelLoading : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PanelLoading";
    static constexpr const char* kSkeletonTemplatePath = "Prefabs/Common/PanelLoadingSkeleton";

    PanelLoading();
    PanelLoading(const PanelLoading& other);
    ~PanelLoading() override;

    // An instance named "PanelLoading" under the top canvas; null without a canvas (or template).
    static engine::SceneObject* GenPanelLoading();
    // The spinner form, shown at once; null without a template.
    static PanelLoading* ShowUp();

    // Drawn above its siblings, touches blocked, spinner off until the 1 s wait passes.
    void ShowLoading();
    // Touches through again; the spinner is left as it is.
    void HideLoading();

    void Start() override;
    void Update() override;
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;

    // Registers the two templates (a full-screen blocking panel with a spinner inside).
    static void RegisterTemplates();

    engine::Ref<engine::SceneObject> m_GoLoading;
    engine::Ref<engine::SceneObject> m_GoPanelBlock;
    // Made when the panel starts; null before.
    std::unique_ptr<ActionOnceTimer> m_TimerDelay;
};
