#pragma once
// The menu of a built research or military house: upgrade it, or open its technologies. It closes
// itself 0.35 s after a choice or after a press outside its panel.
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Animator;
class SceneObject;
class Text;
}  // namespace engine
class BuildingModel;

class PopupMenu : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CelestialIsland/PopupMenu";
    static constexpr const char* ANIMATION_UP = "Up";
    static constexpr const char* ANIMATION_DOWN = "Down";
    static constexpr float kAnimationSeconds = 0.35f;

    static PopupMenu* ShowUp(std::shared_ptr<BuildingModel> building);
    static void RegisterTemplate();

    void Update() override;
    void InitData(std::shared_ptr<BuildingModel> building);
    void Up();
    engine::Routine Down();
    void UpgradeClick();
    void ResearchClick();

    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::SceneObject> m_Panel;
    std::shared_ptr<BuildingModel> buildModel;
    // The animator state played last (the template may have no animator).
    const char* m_State = nullptr;
    bool m_Closing = false;

private:
    void Close();
};
