/*
 * Loads the skeleton named by its fields and loops one of its animations, leaving loading, showing
 * and playback to the base class.
 */
#include "frame/widgets/SpineDecorObject.h"

#include "engine/Debug.h"
#include "engine/SkeletonData.h"
#include "frame/utils/Utils.h"

void SpineDecorObject::Start() { SpineObject::Start(); }

void SpineDecorObject::LoadAndPlay() {
    const std::string path = PATH_SPINE_ASSET + m_PathSpine;
    LoadSkeleton(path);
    if (!m_SkeletonGraphic || !m_SkeletonGraphic->skeletonData()) {
        engine::Debug::LogError("Invalid decor spine: " + path);
        return;
    }
    const auto& animations = m_SkeletonGraphic->skeletonData()->animations();
    if (Utils::IsStringEmpty(m_AnimationName) && !animations.empty())
        m_AnimationName = animations.front().name;
    // This scale sits on the skeleton component, apart from _timeScale, which the play call below
    // puts on the animation state.
    m_SkeletonGraphic->SetTimeScale(m_TimeScale);
    ShowObject();
    PlayAnimationLoop(m_AnimationName);
}
