#pragma once
// Base of every scene controller. Created, a scene keeps the screen on, makes the language group once,
// becomes GameContext::m_CurrentScene, makes its loading panel, opens the popup the previous screen
// asked for (except in the battle and login scenes, which leave the request for the next scene) and
// shows the level-up and quest notices. Started, it plays the home music and sets the game speed.
// It also routes the tutorial steps the base knows. Subclasses run the base steps first.
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
}
class PanelLoading;
class TutorialAction;

class BaseScene : public MonoEventHandler {
public:
    static constexpr float INTERVAL_WARNING_IN_SECOND = 30.0f;
    // The quest-completed notice.
    static constexpr int EVENT_QUEST_COMPLETED = 263;

    void Awake() override;
    void Start() override;
    // 263 stores the notice's text and shows it 1 s later; every other id is ignored.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    // The level-up popup for a pending level-up unless a tutorial step is current; clears it either way.
    virtual void CheckToShowLevelUp();
    // A pending quest-completed text as a toast, then cleared.
    void CheckToShowQuestCompletedMessage();

    // Forwarded to the scene's loading panel when it has one.
    void ShowLoading();
    void HideLoading();
    // A ShowLoading not yet followed by HideLoading (with or without a panel).
    bool IsLoadingShown() const { return m_LoadingShown; }

    // Tutorial routing: the current step to ReciveTutorial (an empty step, and a reset, when none).
    void LoadCurrentTutorial();
    // Removes the current step and loads the next; nothing without a step.
    void DoneTutorialAction();
    // The base's share of the steps; scenes override it for their own and call it for the rest.
    virtual void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct);
    void TutorialTextCompleted(int actId);

    // The play-time warning strip every INTERVAL_WARNING_IN_SECOND seconds of game time while the scene
    // lives; a scene starts it when it wants it.
    engine::Routine DelayShowWarning();
    // The 18+ icon under the top canvas.
    void Add18PlusIcon();

    engine::Ref<PanelLoading> m_PanelLoading;
    // The one language group, kept across scene loads.
    static engine::Ref<engine::SceneObject> goLoadLanguage;

private:
    static void LoadLanguageObject();
    void OpenRequestedPopup();

    bool m_LoadingShown = false;
};
