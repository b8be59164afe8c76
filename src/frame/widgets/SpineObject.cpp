/*
 * Drives track 0 of a canvas skeleton and hides the mesh object when an awaited animation
 * completes. The play methods show the object, get the animation state through StateForPlay and
 * then queue their animations. m_AnimationDestroy links the two halves: a play call sets or clears
 * it, and the completion handler compares finished entries with it. The handler must be on the
 * state for hiding and the callback to happen, so loading through LoadSkeleton alone leaves that
 * step to Start.
 */
#include "frame/widgets/SpineObject.h"

#include <memory>

#include "engine/AnimationState.h"
#include "engine/Debug.h"
#include "frame/base/CanvasHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"

void SpineObject::Start() { AttachCompletionHandler(); }

void SpineObject::LoadSkeleton(const std::string& pathSpine) {
    Utils::LoadSpineSkeletonCanvas(m_SkeletonGraphic.get(), pathSpine, {}, false);
}

void SpineObject::LoadSpine(const std::string& pathSpine) {
    LoadSkeleton(pathSpine);
    AttachCompletionHandler();
}

void SpineObject::AttachCompletionHandler() {
    if (!m_SkeletonGraphic || !m_SkeletonGraphic->state()) return;
    m_SkeletonGraphic->state()->onComplete.AddListener(
        [self = engine::Ref<SpineObject>(this)](engine::TrackEntry* e) {
            // The Ref turns false once this component is gone, so a completion that arrives later
            // is dropped.
            if (self && e) self->OnAnimationComplete(*e);
        });
}

void SpineObject::OnAnimationComplete(const engine::TrackEntry& entry) {
    if (m_AnimationDestroy.empty() || entry.animationName() != m_AnimationDestroy) return;
    // The name is cleared before the callback runs, because the callback may start another play
    // that sets its own awaited name; clearing afterwards would wipe that one, and the new play
    // would never hide the object.
    m_AnimationDestroy.clear();
    HideObject();
    if (m_OnDisapperCb) m_OnDisapperCb();
}

engine::AnimationState* SpineObject::StateForPlay() {
    // A skeleton given its data in a template but not awake yet (under a hidden parent) starts here;
    // Start attaches the completion handler once it wakes.
    if (m_SkeletonGraphic && !m_SkeletonGraphic->state() && m_SkeletonGraphic->skeletonData())
        m_SkeletonGraphic->Initialize();
    engine::AnimationState* state = m_SkeletonGraphic ? m_SkeletonGraphic->state() : nullptr;
    if (!state) {
        engine::Debug::LogError("------- Error Play Spine Effect: Animation_State == null");
        // The play methods show the object before they ask for the state, so a failed play has to
        // hide it again.
        HideObject();
        return nullptr;
    }
    state->SetTimeScale(_timeScale);
    return state;
}

void SpineObject::PlayAnimationOnce(const std::string& aniName, const std::string& aniLoopAfter) {
    PlayAnimationOnce(std::vector<std::string>{aniName}, aniLoopAfter);
}

void SpineObject::PlayAnimationOnce(const std::vector<std::string>& lstAniName,
                                    const std::string& aniLoopAfter) {
    ShowObject();
    engine::AnimationState* state = StateForPlay();
    if (!state) return;
    if (lstAniName.empty()) {
        engine::Debug::LogError("------- Error Play Spine Effect: no animation name");
        return;
    }
    const bool hideAfter = Utils::IsStringEmpty(aniLoopAfter);
    // For {"a", "b"} with no loop after, the awaited name is "b": the completion of "a" does not
    // match and the object stays visible until "b" ends. With a loop after, the name is empty and
    // nothing hides the object.
    m_AnimationDestroy = hideAfter ? lstAniName.back() : std::string();
    state->SetAnimation(0, lstAniName.front(), false);
    // The first name replaces what track 0 was playing; the others queue up behind it in list
    // order.
    for (size_t i = 1; i < lstAniName.size(); ++i) state->AddAnimation(0, lstAniName[i], false, 0);
    if (!hideAfter) state->AddAnimation(0, aniLoopAfter, true, 0);
}

void SpineObject::PlayAnimationLoop(const std::string& aniName) {
    m_AnimationDestroy.clear();
    ShowObject();
    if (engine::AnimationState* state = StateForPlay()) state->SetAnimation(0, aniName, true);
}

void SpineObject::SetScale(float scale) {
    if (m_GoMesh) m_GoMesh->transform()->SetLocalScale({scale, scale, scale});
}

void SpineObject::SetScale(float scaleX, float scaleY) {
    if (m_GoMesh) m_GoMesh->transform()->SetLocalScale({scaleX, scaleY, 1});
}

void SpineObject::SetPosition(engine::Vec2 position) { CanvasHelper::SetPosition(this, position); }

void SpineObject::ShowObject() {
    if (m_GoMesh) m_GoMesh->SetActive(true);
}

void SpineObject::HideObject() {
    if (m_GoMesh) m_GoMesh->SetActive(false);
}
