#pragma once
// An animated hero figure as a hero template would give it: an animator with the run, idle, hurt,
// death and one skill clip; and a journal of the clips the figure enters, frame by frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace herofigure {

inline constexpr float kRunStart = 0.25f;
inline constexpr float kRunLoop = 0.5f;
inline constexpr float kRunStop = 0.25f;
inline constexpr float kIdle = 1.0f;
inline constexpr float kHurt = 0.4f;
inline constexpr float kDead = 0.6f;
inline constexpr float kSkill = 1.25f;

inline std::shared_ptr<engine::AnimatorController> Controller() {
    using engine::AnimationClip;
    std::vector<std::shared_ptr<AnimationClip>> clips{
        std::make_shared<AnimationClip>("C_idle", kIdle),
        std::make_shared<AnimationClip>("C_run1_1", kRunStart),
        std::make_shared<AnimationClip>("C_run1_2", kRunLoop, true),
        std::make_shared<AnimationClip>("C_run1_3", kRunStop),
        std::make_shared<AnimationClip>("C_run2_1", kRunStart),
        std::make_shared<AnimationClip>("C_run2_2", kRunLoop, true),
        std::make_shared<AnimationClip>("C_run2_3", kRunStop),
        std::make_shared<AnimationClip>("D_stand_behit1", kHurt),
        std::make_shared<AnimationClip>("C_dead", kDead),
        std::make_shared<AnimationClip>("Skill1", kSkill),
    };
    return std::make_shared<engine::AnimatorController>("Figure", std::move(clips));
}

inline engine::SceneObject* MakeFigure(std::shared_ptr<engine::AnimatorController> controller,
                                       engine::SceneObject* parent = nullptr) {
    engine::SceneObject* go = engine::SceneObject::Create("Figure", parent);
    go->Add<engine::Animator>()->SetController(std::move(controller));
    return go;
}

// The clips an animator enters, each with the game time it was seen at; a restart of the same clip
// counts as a new entry.
class ClipJournal {
public:
    explicit ClipJournal(const engine::Animator* animator) : m_animator(animator) {}

    // Call once a frame, after the frame ran.
    void Sample() {
        const engine::AnimationClip* clip = m_animator ? m_animator->currentClip() : nullptr;
        const std::string name = clip ? clip->name() : "";
        const float t = m_animator ? m_animator->normalizedTime() : 0;
        if (name != m_last || t + 1e-6f < m_lastTime) {
            names.push_back(name);
            times.push_back(engine::Time::time());
        }
        m_last = name;
        m_lastTime = t;
    }

    std::vector<std::string> names;
    std::vector<float> times;

private:
    const engine::Animator* m_animator;
    std::string m_last;
    float m_lastTime = 0;
};

}  // namespace herofigure
