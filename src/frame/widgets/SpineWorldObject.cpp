/*
 * Plays animations on track 0 of a world skeleton and hides or destroys the object when an awaited
 * one completes. Start and LoadSpine both look up the renderer and attach the completion handler,
 * and a weak pointer to the handled state keeps a second handler off the same state. A play
 * without a loop after it stores the awaited name and the wanted ending, which AnimationCompleted
 * reads later.
 */
#include "frame/widgets/SpineWorldObject.h"

#include "engine/AnimationState.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/SkeletonData.h"
#include "frame/utils/Utils.h"

void SpineWorldObject::Start() {
    FindRenderer();
    AttachCompletionHandler();
}

engine::AnimationState* SpineWorldObject::State() const {
    return m_SkeletonAnimation ? m_SkeletonAnimation->state() : nullptr;
}

void SpineWorldObject::FindRenderer() {
    if (m_SkeletonAnimation) m_Meshrender = m_SkeletonAnimation->sceneObject()->Get<engine::Renderer>();
}

void SpineWorldObject::AttachCompletionHandler() {
    engine::AnimationState* state = State();
    // A weak pointer is compared instead of a raw address: once the old state is gone, lock gives
    // null, so a new state that happens to land on the same address still gets its handler.
    _setAnimationCompletedSuccess = state && m_HandledState.lock().get() == state;
    if (!state || _setAnimationCompletedSuccess) return;
    state->onComplete.AddListener([self = engine::Ref<SpineWorldObject>(this)](engine::TrackEntry* e) {
        if (self) self->AnimationCompleted(e);
    });
    m_HandledState = state->weak_from_this();
    _setAnimationCompletedSuccess = true;
}

void SpineWorldObject::LoadSpine(const std::string& pathSpine) {
    _loadSpineSuccess = false;
    const std::string path = pathSpine + "_SkeletonData";
    auto data = engine::Resources::Load<engine::SkeletonData>(path);
    // Checked before anything is changed, so a failed load leaves the earlier skeleton data,
    // renderer and handler in place.
    if (!data || !m_SkeletonAnimation) {
        engine::Debug::LogError("----- Error loading spine: " + path);
        return;
    }
    _loadSpineSuccess = true;
    m_SkeletonAnimation->SetSkeletonData(std::move(data));
    m_SkeletonAnimation->Initialize();
    // Both steps follow Initialize because they work on what it has built; the handler has to go
    // on the new state, not on the one it replaced.
    FindRenderer();
    AttachCompletionHandler();
}

void SpineWorldObject::PlayAnimationOnce(const std::string& aniName, const std::string& aniLoopAfter,
                                         bool destroyAfterFinish) {
    ShowObject();
    engine::AnimationState* state = State();
    if (!state) return;
    if (Utils::IsStringEmpty(aniLoopAfter)) {
        m_AnimationDestroy = aniName;
        // Written only for an awaited play. A play with a loop after leaves the old value, which
        // has no effect because it is read only after the awaited name has matched.
        m_MarkDestroy = destroyAfterFinish;
        state->SetAnimation(0, aniName, false);
        return;
    }
    m_AnimationDestroy.clear();
    state->SetAnimation(0, aniName, false);
    state->AddAnimation(0, aniLoopAfter, true, 0);
}

void SpineWorldObject::PlayAnimationLoop(const std::string& aniName) {
    m_AnimationDestroy.clear();
    ShowObject();
    if (engine::AnimationState* state = State()) state->SetAnimation(0, aniName, true);
}

void SpineWorldObject::AnimationCompleted(engine::TrackEntry* trackEntry) {
    if (!trackEntry || m_AnimationDestroy.empty() || trackEntry->animationName() != m_AnimationDestroy)
        return;
    // Cleared first, so further completions with the same name do nothing.
    m_AnimationDestroy.clear();
    if (m_MarkDestroy) {
        // Destroying takes the component's own object, while hiding only switches off m_GoMesh and
        // leaves this component able to play again.
        engine::Destroy(sceneObject());
    } else {
        HideObject();
    }
}

void SpineWorldObject::SetSortingOrder(int orderLayer) {
    if (m_Meshrender) m_Meshrender->SetSortingOrder(orderLayer);
}

void SpineWorldObject::SetPosition(engine::Vec2 position) {
    transform()->SetLocalPosition({position.x, position.y, 0});
}

void SpineWorldObject::SetScale(float scale) {
    if (m_GoMesh) m_GoMesh->transform()->SetLocalScale({scale, scale, scale});
}

void SpineWorldObject::ShowObject() {
    if (m_GoMesh) m_GoMesh->SetActive(true);
}

void SpineWorldObject::HideObject() {
    if (m_GoMesh) m_GoMesh->SetActive(false);
}
