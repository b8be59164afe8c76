#pragma once
// Drives the clips of an animated hero figure: names the clips, chains the three clips of a run, returns
// to idle when a one-shot clip ends, reports clip lengths and sorts the whole figure. GAnimationEvent,
// added next to it, turns the figure's animation events into calls back to the controller.
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/JsonRecord.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class AnimationClip;
class Animator;
class Renderer;
class SortingGroup;
class Transform;
}  // namespace engine
class BattleHero;

// The payload of an "_Event" animation event.
class EventData {
public:
    bool Hit = false;
    std::vector<int> MajorHits;

    static auto JsonFields() {
        return std::tuple(engine::json::Field("Hit", &EventData::Hit),
                          engine::json::Field("MajorHits", &EventData::MajorHits));
    }
    // Nothing when the text is not a JSON object of this form.
    static std::optional<EventData> CreateFromJSON(const std::string& jsonString);
};

class GAnimationEvent : public engine::Behaviour {
public:
    using Callback = std::function<void(const std::string&)>;
    Callback mCallback;       // "AnimationDone": the clip name
    Callback mCallbackEvent;  // "_Event": a JSON text

    void Awake() override;
    void AnimationDone(const std::string& animName);
    void _Event(const std::string& data);
};

class HeroAnimControl : public engine::Behaviour {
public:
    static constexpr const char* ANIM_IDLE = "C_idle";
    static constexpr const char* ANIM_RUN_1 = "C_run1_1";
    static constexpr const char* ANIM_RUN_2 = "C_run1_2";
    static constexpr const char* ANIM_RUN_3 = "C_run1_3";
    static constexpr const char* ANIM_RUN_BACK_1 = "C_run2_1";
    static constexpr const char* ANIM_RUN_BACK_2 = "C_run2_2";
    static constexpr const char* ANIM_RUN_BACK_3 = "C_run2_3";
    static constexpr const char* ANIM_HIT_STAND_1 = "D_stand_behit1";
    static constexpr const char* ANIM_DEAD = "C_dead";
    static constexpr const char* SORTING_LAYER = "Character";

    std::vector<engine::Ref<engine::Renderer>> lstRender;
    std::vector<int> sortLayer;
    engine::Ref<engine::Animator> mAnim;
    engine::Ref<engine::SortingGroup> sortingGroup;
    engine::Ref<BattleHero> m_BattleHero;
    bool isMoving = false;
    bool isBack = false;
    int attackType = 0;
    float timeMove = 0;
    float tmpTimeMove = 0;
    std::string m_CurrentAnim;

    void Awake() override;
    void Start() override;
    void Update() override;

    // One-shot requests restart the clip; looping ones let a clip already playing go on.
    void PlayAnimation(const std::string& animName, bool loop);
    void PlayAnimationIdle() { PlayAnimation(ANIM_IDLE, true); }
    void PlayAnimationDead() { PlayAnimation(ANIM_DEAD, false); }
    // The figure is moved by its unit; this only picks and chains the run clips.
    void Run(engine::Vec2 nextPos, float timeMove);
    // Null when the figure has no clip of that name.
    const engine::AnimationClip* GetAnimationClip(const std::string& anim) const;
    const std::string& GetCurrentAnimation() const { return m_CurrentAnim; }
    void SetSortingLayerName(const std::string& layerName);
    void SetOrderInLayer(int order);
    void PlayAnimationHit(int) {}
    void AnimationDone(const std::string& animName);
    void AnimationEventData(const std::string& data);
    void getAllRender(engine::Transform* t);
};
