#pragma once
// Plays a skeleton drawn in the world. Like SpineObject, one animation can be played once and then
// either looped into another or awaited; an awaited completion hides m_GoMesh, or destroys the whole
// object when the play asked for it. No time scale is applied here and a missing animation state only
// skips the play.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/Types.h"
#include "engine/WorldSkeleton.h"

namespace engine {
class AnimationState;
class TrackEntry;
}  // namespace engine

class SpineWorldObject : public engine::Behaviour {
public:
    void Start() override;

    // pathSpine + "_SkeletonData" becomes the skeleton's data and the skeleton is built again; missing:
    // "----- Error loading spine: " + the path, and _loadSpineSuccess stays false.
    void LoadSpine(const std::string& pathSpine);
    void PlayAnimationOnce(const std::string& aniName, const std::string& aniLoopAfter,
                           bool destroyAfterFinish);
    void PlayAnimationLoop(const std::string& aniName);
    // The completion handler.
    void AnimationCompleted(engine::TrackEntry* trackEntry);
    // The renderer's sorting order, when there is a renderer.
    void SetSortingOrder(int orderLayer);
    // Local position (x, y, 0) of the component's own object.
    void SetPosition(engine::Vec2 position);
    // The mesh object's local scale (s, s, s).
    void SetScale(float scale);
    void ShowObject();
    void HideObject();

    engine::Ref<engine::WorldSkeleton> m_SkeletonAnimation;
    engine::Ref<engine::Renderer> m_Meshrender;
    engine::Ref<engine::SceneObject> m_GoMesh;
    std::string m_AnimationDestroy;
    bool m_MarkDestroy = false;
    bool _loadSpineSuccess = true;
    // The handler is on the current animation state.
    bool _setAnimationCompletedSuccess = false;

private:
    void FindRenderer();
    // Once per animation state: a reload builds a new state, which needs the handler again.
    void AttachCompletionHandler();
    engine::AnimationState* State() const;

    std::weak_ptr<engine::AnimationState> m_HandledState;
};
