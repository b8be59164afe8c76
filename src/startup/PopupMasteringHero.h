#pragma once
// The quests popup: three tab boxes (daily quest, invite friend, challenges) of which only the
// daily-quest tab's button stays visible.
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
}
class TabManager;

class PopupMasteringHero : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupMasteringHero";
    static constexpr int TAB_DAILY_QUEST = 1;
    static constexpr int TAB_INVITE_FRIEND = 2;
    static constexpr int TAB_CHALLENGES = 3;

    // The open popup.
    static engine::Ref<PopupMasteringHero> Instance;

    // On the canvas; null when the template is missing.
    static PopupMasteringHero* ShowUp();
    // The popup with its daily-quest box and the quest cell.
    static void RegisterTemplate();

    // Shows the box of the tab and hides the other two; other ids change nothing.
    void OnTabActive(int tabId);

    void Awake() override;
    void Start() override;

    engine::Ref<engine::SceneObject> m_GoBoxDailyQuest;
    engine::Ref<engine::SceneObject> m_GoBoxInviteFriend;
    engine::Ref<engine::SceneObject> m_GoBoxChallenges;
    engine::Ref<TabManager> m_TabMng;
    int _currentTabOpen = -1;
};
