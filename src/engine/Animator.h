#pragma once
// Plays the clips of a controller on a figure, one at a time, headless: what plays and for how long is
// real state, and the clips' events go out as the play time crosses them.
// - Enabling enters the default clip (the controller's first) at 0; disabling forgets the state.
// - Play(name) switches to the clip at 0; the clip already playing goes on unless restart is set. An
//   unknown name changes nothing (a warning).
// - Time advances in frame phase 9 by the scaled frame time x speed (speed <= 0 holds). A loop clip
//   wraps; a once clip stops at its length and holds its last frame.
// - An event fires when the play time passes its time, or reaches it: an event at the length fires at
//   the end, on every pass of a loop clip; one at 0 when the clip starts and on each later pass. Events
//   go out in time order through SceneObject::CallReceiver(function, text) on the animator's object;
//   when one of them plays a clip, the events left of that frame are dropped.
#include <memory>
#include <string>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    Animator();
    Animator(const Animator& other);

    const std::shared_ptr<AnimatorController>& controller() const { return m_controller; }
    // Enters the new controller's default clip (when enabled on an active object).
    void SetController(std::shared_ptr<AnimatorController> controller);
    // The controller's clips (empty without one).
    std::vector<std::shared_ptr<AnimationClip>> clips() const;

    // False (and a warning) when the controller has no such clip.
    bool Play(const std::string& clip, bool restart = false);
    // Null when nothing plays.
    const AnimationClip* currentClip() const { return m_clip.get(); }
    // Seconds into the current clip (within one pass for a loop clip).
    float time() const;
    // Passes played so far plus the fraction of this one.
    float normalizedTime() const;
    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    // Back to the default clip at 0.
    void Rebind();

    // Adds an event to the controller's clip of that name, seen by every figure sharing it; false (a
    // warning) when there is no such clip.
    bool AddClipEvent(const std::string& clip, AnimationEvent e);

    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;

    // Frame phase 9 (hooked in on the first animator made).
    static void AdvanceAll();

private:
    void Enter(std::shared_ptr<AnimationClip> clip);
    void Advance(float dt);
    void Fire(const AnimationEvent& e);

    std::shared_ptr<AnimatorController> m_controller;
    std::shared_ptr<AnimationClip> m_clip;
    float m_speed = 1;
    double m_time = 0;  // since the clip was entered, passes included
    bool m_fresh = false;
    uint64_t m_entered = 0;  // counts Enter calls, to notice a Play from an event
};

}  // namespace engine
