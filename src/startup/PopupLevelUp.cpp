/*
 * Plays a timed level-up celebration that removes itself, with a close button as the second way
 * out. ShowUp creates the popup, Init starts the RunEffect routine, and that routine destroys the
 * object at its end. The button takes its own path: it closes the popup, looks for a feature to
 * introduce at the player's level, then runs the caller's callback.
 */
#include "startup/PopupLevelUp.h"

#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/SpineObject.h"
#include "startup/NewFeatureManager.h"
#include "startup/PanelNewFeatureIntro.h"
#include "startup/TutorialManager.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"

int PopupLevelUp::m_TestNewFeatureOpen = 1;

// On a null return the callback is neither stored nor run, so a caller that waits for it must
// carry on by itself.
PopupLevelUp* PopupLevelUp::ShowUp(std::function<void()> m_CloseClickCb) {
    if (TutorialManager::GetInstance().GetCurrentTutorialId() > 0) return nullptr;
    PopupLevelUp* popup = ShowPopup<PopupLevelUp>(kTemplatePath);
    if (!popup) return nullptr;
    popup->Init();
    popup->m_CloseClickCb = std::move(m_CloseClickCb);
    return popup;
}

void PopupLevelUp::Awake() {
    BasePopup::Awake();
    // English alone swaps the skeleton; other languages play the one already on the effect node.
    if (Constants::DEFAULT_LANGUAGE == Language::EN && m_SpineEffect) m_SpineEffect->LoadSpine(kEffectPath);
}

void PopupLevelUp::Start() { BasePopup::Start(); }

void PopupLevelUp::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
}

void PopupLevelUp::Init() { StartCoroutine(RunEffect()); }

// The waits add up: sound at 1 s, closing animation at 1 + 1.5 = 2.5 s, removal at 2.5 + 0.5 = 3
// s. Changing one wait shifts all that follows it.
engine::Routine PopupLevelUp::RunEffect() {
    const char* opening = Constants::DEFAULT_LANGUAGE == Language::VI ? "In" : "Start";
    if (m_SpineEffect) m_SpineEffect->PlayAnimationOnce(opening, "Loop");
    co_await engine::WaitForSeconds{1};
    SoundManager::GetInstance().PlaySound(kSound);
    co_await engine::WaitForSeconds{1.5f};
    if (m_SpineEffect) m_SpineEffect->PlayAnimationOnce("Out", "");
    co_await engine::WaitForSeconds{0.5f};
    engine::Destroy(sceneObject());
}

void PopupLevelUp::ButtonCloseClick() {
    ClosePopup();
    // An id of 0 or less means there is nothing to introduce.
    const int featureId = NewFeatureManager::CheckIfNewFeatureOpen(GameContext::GetIntance().m_PlayerLevel);
    if (featureId > 0) PanelNewFeatureIntro::ShowUp(NewFeatureManager::GetInstance().GetFeature(featureId));
    if (m_CloseClickCb) m_CloseClickCb();
}

void PopupLevelUp::RegisterTemplate() {
    FrameTemplates::RegisterPopup<PopupLevelUp>(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Child("SpineEffect", [](engine::TreeBuilder& c) {
            c.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {400, 300});
            c.Add<engine::CanvasSkeleton>().Add<SpineObject>();
            c.Ref(&SpineObject::m_SkeletonGraphic, "SpineEffect");
            c.Ref(&SpineObject::m_GoMesh, "SpineEffect");
        });
        b.Child("ButtonClose", [](engine::TreeBuilder& c) {
            c.Rect({1, 1}, {1, 1}, {1, 1}, {-20, -20}, {80, 80}).Add<engine::Image>().Add<engine::Button>();
        });
        b.Ref(&PopupLevelUp::m_SpineEffect, "SpineEffect");
        FrameTemplates::BindClick(b, "ButtonClose", &PopupLevelUp::ButtonCloseClick);
    });
}
