#pragma once
// Plays a skeleton drawn on the canvas. The usual pattern: play one animation once, then either loop
// another or hide the object (and call the screen back) when the first one completes.
// Awaiting: m_AnimationDestroy names the animation whose completion hides m_GoMesh; a loop play or a
// play with a loop after clears it, so a later completion does nothing. The completion handler goes
// on the skeleton's animation state when the component starts and after every LoadSpine; the first
// matching completion clears the awaited name, so the object hides and the callback runs once.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Types.h"

namespace engine {
class TrackEntry;
}

class SpineObject : public engine::Behaviour {
public:
    void Start() override;

    // Loads pathSpine + "_SkeletonData" into the canvas skeleton with no starting animation (a missing
    // asset leaves it without data) and attaches the completion handler.
    void LoadSpine(const std::string& pathSpine);
    // Plays aniName once on track 0; then loops aniLoopAfter, or, when it is empty, hides the object
    // when aniName completes.
    void PlayAnimationOnce(const std::string& aniName, const std::string& aniLoopAfter);
    // The names one after the other, then the same two endings (the awaited name is the last).
    void PlayAnimationOnce(const std::vector<std::string>& lstAniName, const std::string& aniLoopAfter);
    // Shows the object and loops aniName on track 0.
    void PlayAnimationLoop(const std::string& aniName);
    // Applied to the animation state by the next play call.
    void SetTimeScale(float timeScale) { _timeScale = timeScale; }
    // The mesh object's local scale (s, s, s) or (x, y, 1).
    void SetScale(float scale);
    void SetScale(float scaleX, float scaleY);
    // Anchored position of the component's own rectangle.
    void SetPosition(engine::Vec2 position);
    void ShowObject();
    void HideObject();

    engine::Ref<engine::CanvasSkeleton> m_SkeletonGraphic;
    engine::Ref<engine::SceneObject> m_GoMesh;
    std::string m_AnimationDestroy;
    // Called after the object hid itself.
    std::function<void()> m_OnDisapperCb;
    float _timeScale = 1;

protected:
    // pathSpine + "_SkeletonData" into the canvas skeleton, initialised without starting anything new.
    void LoadSkeleton(const std::string& pathSpine);

private:
    void AttachCompletionHandler();
    void OnAnimationComplete(const engine::TrackEntry& entry);
    // The animation state ready for a play call (time scale applied); null: logged and hidden.
    engine::AnimationState* StateForPlay();
};
