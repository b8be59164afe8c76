#pragma once
// Two small widgets for summon layouts that no scene of this client places: a shadow figure that jumps
// in and out, and a sliding button group with the scroll-summon red dot. Each has a template.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"

namespace engine {
class CanvasSkeleton;
class SceneObject;
}  // namespace engine

class HeroSummonShadow : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Summon/HeroSummonShadow";
    static constexpr int STATE_READY = 1;
    static constexpr int STATE_GONE = 2;
    static constexpr float kHideSeconds = 2.5f;

    void Start() override;
    void PlayAniIdle();
    void ReadyForSummon();
    void PlayAniJumpIn();
    void PlayAniJumpOut();
    engine::Routine DelayHideSkeleton();
    void OnClick();

    engine::Ref<engine::CanvasSkeleton> m_Skeleton;
    int m_ShadowIndex = 0;
    std::function<void(int)> m_ShadowClickCb;
    int m_ModelState = STATE_GONE;
};

class SummonSelection : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Summon/SummonSelection";
    static constexpr int kScrollDot = 4;

    void Awake() override;
    void Update() override;
    void Show();
    void Hide(bool makeSlide);

    engine::Ref<engine::SceneObject> m_GroupButton;
    engine::Ref<engine::SceneObject> m_GoPointHide;
    engine::Ref<engine::SceneObject> m_GoNotifyScrollSummon;
    engine::Vec2 m_PointShow{};
};

namespace SummonWidgets {
// The templates of the two widgets and of the friendship panel ("Prefabs/Summon/PanelFriendshipSummon").
void RegisterTemplates();
inline constexpr const char* kFriendshipPanelPath = "Prefabs/Summon/PanelFriendshipSummon";
}  // namespace SummonWidgets
