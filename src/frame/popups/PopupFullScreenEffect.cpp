/*
 * Plays one skeletal animation over the top canvas and sees to it that the effect ends once.
 * ShowUp instantiates the template and LoadSpineEffect starts the skeleton. From there two paths
 * lead to AnimationCompleted: the wrapper's callback when the animation is over, or a coroutine
 * when the animation turns out not to be playing.
 */
#include "frame/popups/PopupFullScreenEffect.h"

#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/CanvasHelper.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"

PopupFullScreenEffect* PopupFullScreenEffect::ShowUp(const std::string& pathSpine,
                                                     const std::string& animationName,
                                                     engine::Vec2 offsetSpine, float scale, float timeScale) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, CanvasHelper::GetCanvas());
    if (!go) return nullptr;
    auto* effect = go->Get<PopupFullScreenEffect>();
    if (!effect) {
        engine::Debug::LogError(std::string("---- Popup template without its component: ") + kTemplatePath);
        return nullptr;
    }
    effect->LoadSpineEffect(pathSpine, animationName, offsetSpine, scale, timeScale);
    return effect;
}

void PopupFullScreenEffect::LoadSpineEffect(const std::string& pathSpine, const std::string& animationName,
                                            engine::Vec2 offsetSpine, float scale, float timeScale) {
    if (m_SpineObject) {
        m_SpineObject->LoadSpine(pathSpine);
        m_SpineObject->SetScale(scale);
        m_SpineObject->SetTimeScale(timeScale);
        m_SpineObject->PlayAnimationOnce(animationName, "");
        CanvasHelper::SetPosition(m_SpineObject->sceneObject(), offsetSpine);
        // The callback is stored in another component, so it holds a reference that can be tested
        // and not a bare this, which could dangle once the effect is destroyed.
        engine::Ref<PopupFullScreenEffect> self(this);
        m_SpineObject->m_OnDisapperCb = [self] {
            if (self) self->AnimationCompleted();
        };
    }
    // Read back from the skeleton, since the wrapper reports no failure. A missing m_SpineObject
    // also counts as not playing and ends the same way.
    if (IsPlaying(animationName)) return;
    // The wrapper hides such a skeleton without calling back; the effect must not stay behind.
    engine::Debug::LogWarning("------- Full screen effect cannot play: " + pathSpine + " " + animationName);
    StartCoroutine(EndNextFrame());
}

bool PopupFullScreenEffect::IsPlaying(const std::string& animationName) const {
    if (!m_SpineObject || !m_SpineObject->m_SkeletonGraphic) return false;
    engine::AnimationState* state = m_SpineObject->m_SkeletonGraphic->state();
    engine::TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
    // The name is compared as well, so another animation on track 0 does not pass for the
    // requested one.
    return entry && entry->animationName() == animationName;
}

engine::Routine PopupFullScreenEffect::EndNextFrame() {
    // Ending at once would destroy the object before ShowUp had returned it.
    co_await engine::NextFrame{};
    AnimationCompleted();
}

void PopupFullScreenEffect::AnimationCompleted() {
    if (m_Ended) return;
    // Set before the callback runs, so a callback that leads back here finds the work done.
    m_Ended = true;
    engine::Destroy(sceneObject());
    // m_CloseCb is a member read after Destroy, so this order relies on the component outliving
    // that call.
    if (m_CloseCb) m_CloseCb();
}

void PopupFullScreenEffect::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<PopupFullScreenEffect>();
        b.Ref(&PopupFullScreenEffect::m_SpineObject, "Spine");
        // The skeleton hides its own object when it ends; the effect's object stays up to remove itself.
        b.Child("Spine", [](engine::TreeBuilder& spine) {
            spine.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
            spine.Add<engine::CanvasSkeleton>().Add<SpineObject>();
            spine.Ref(&SpineObject::m_SkeletonGraphic, "Spine").Ref(&SpineObject::m_GoMesh, "Spine");
        });
    });
}
