/*
 * Runs the steps scenes share and carries requests across a scene change: a popup id, a level-up
 * bonus or a quest text left in StaticData is picked up and cleared by a later scene's Awake. The
 * tutorial works as a loop. LoadCurrentTutorial passes the first step to ReciveTutorial, which
 * acts on it and, at once or through a callback, reaches DoneTutorialAction, which drops the step
 * and loads the next. The steps are held by TutorialManager, not by the scene, so a tutorial can
 * go on in another scene once that scene calls LoadCurrentTutorial.
 */
#include "frame/base/BaseScene.h"

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Shutdown.h"
#include "engine/Time.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/DevHooks.h"
#include "frame/popups/PanelLoading.h"
#include "frame/popups/PanelWarningTime.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/timers/DelayFunctionCalling.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "guild/GuildWarScene.h"
#include "guild/PopupBossGuild.h"
#include "guild/PopupFriendController.h"
#include "lua/LuaBehaviour.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "shop/PopupShop.h"
#include "startup/PanelTutorial.h"
#include "startup/PopupEventRaid.h"
#include "startup/PopupLevelUp.h"
#include "startup/TutorialManager.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

constexpr const char* kLoginScene = "LoginScene";
constexpr const char* kBattleScene = "BattleScene";
constexpr const char* kCampaignScene = "CampaignScene";
constexpr const char* kLanguageGroupPath = "Prefabs/Misc/GroupI2Langs";

std::string ActiveSceneName() { return engine::SceneManager::GetActiveScene().name(); }

}  // namespace

// The lambda runs once, during static initialisation, to register the hook along with the empty
// reference. After a shutdown the reference is empty again, so the next scene makes a new group.
engine::Ref<engine::SceneObject> BaseScene::goLoadLanguage = [] {
    engine::RegisterShutdownHook([] { BaseScene::goLoadLanguage = nullptr; });
    return engine::Ref<engine::SceneObject>();
}();

void BaseScene::Awake() {
    MonoEventHandler::Awake();
    engine::Screen::KeepAwake(true);
    LoadLanguageObject();
    DelayFunctionCalling(
        this,
        [] {
            // The name is read when the delay ends, so a scene left within 0.1 s is judged by
            // whichever scene is active then.
            if (ActiveSceneName() != kLoginScene) return;
            engine::Debug::Log("--- Clear lua env");
            if (engine::SceneObject* hotFix = engine::SceneObject::Find("LuaHotFix")) engine::Destroy(hotFix);
            LuaBehaviour::ClearLuaEnv();
        },
        0.1f)
        .DoIt();
    // Set before the popups below open, so that code they run already finds this scene as the
    // current one.
    GameContext::GetIntance().m_CurrentScene = this;
    if (engine::SceneObject* panel = PanelLoading::GenPanelLoading()) {
        m_PanelLoading = panel->Get<PanelLoading>();
        // Hidden on the panel directly; m_LoadingShown is still false at this point and needs no
        // change.
        if (m_PanelLoading) m_PanelLoading->HideLoading();
    }
    // Returning early for these two scenes also leaves a pending level-up and quest text for a
    // later scene.
    const std::string scene = ActiveSceneName();
    // The battle and login scenes leave the requested popup for the scene after them.
    if (scene == kBattleScene || scene == kLoginScene) return;
    OpenRequestedPopup();
    // Cleared whether or not a popup opened, so the same request does not come up again at the
    // next scene load.
    StaticData::m_PopupIdOpenWhenLoadSceneFix = PopupId::PopupNone;
    CheckToShowLevelUp();
    CheckToShowQuestCompletedMessage();
}

void BaseScene::Start() {
    MonoEventHandler::Start();
    // Returns at once when Awake made the group; otherwise this is a second try at loading it.
    LoadLanguageObject();
    const std::string scene = ActiveSceneName();
    if (scene != kLoginScene && scene != kBattleScene) SoundManager::GetInstance().PlayBackgroundMusicHome();
    // The battle scene sets its own speed.
    if (scene != kBattleScene) engine::Time::SetTimeScale(scene == kCampaignScene ? 1.5f : 1.0f);
}

void BaseScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    if (eventId != EVENT_QUEST_COMPLETED) return;
    auto vector = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // A message that does not parse counts as an empty text, and an empty text leaves an earlier
    // pending one in place.
    std::string text = vector ? Utils::GetListValue(vector->aString(), 0) : std::string();
    if (!text.empty()) StaticData::m_MessageHomeQuestCompleted = text;
    // The text waits in StaticData, not in the callback. If two events come within a second, the
    // second text replaces the first; the first timer shows it and the second timer finds nothing.
    DelayFunctionCalling(
        this, [this] { CheckToShowQuestCompletedMessage(); }, 1.0f)
        .DoIt();
}

void BaseScene::CheckToShowLevelUp() {
    if (!StaticData::m_BonusLevelUp) return;
    if (!TutorialManager::GetInstance().GetCurrentTutorialAction()) PopupLevelUp::ShowUp();
    // Cleared only after ShowUp, so the bonus is still there while the popup opens.
    StaticData::m_BonusLevelUp = nullptr;
}

void BaseScene::CheckToShowQuestCompletedMessage() {
    if (StaticData::m_MessageHomeQuestCompleted.empty()) return;
    Toast::ShowToast(StaticData::m_MessageHomeQuestCompleted);
    StaticData::m_MessageHomeQuestCompleted.clear();
}

void BaseScene::ShowLoading() {
    m_LoadingShown = true;
    if (m_PanelLoading) m_PanelLoading->ShowLoading();
}

void BaseScene::HideLoading() {
    m_LoadingShown = false;
    if (m_PanelLoading) m_PanelLoading->HideLoading();
}

void BaseScene::LoadCurrentTutorial() {
    TutorialManager& manager = TutorialManager::GetInstance();
    if (auto step = manager.GetCurrentTutorialAction()) {
        ReciveTutorial(step);
        return;
    }
    // The ACT_NONE step tells an overriding scene that no step is left; the base has no branch for
    // it. The reset comes afterwards, so the override runs while the manager's state is still in
    // place.
    ReciveTutorial(std::make_shared<TutorialAction>(TutorialAction::ACT_NONE));
    manager.Reset();
}

void BaseScene::DoneTutorialAction() {
    // Taken by reference, so the erase below changes the manager's own list. With steps A and B, A
    // is removed and B is handed to ReciveTutorial. Steps that finish at once call back into this
    // method, so a run of them is worked through within one outer call.
    auto& steps = TutorialManager::GetInstance().m_CurrentTutorial;
    if (!steps || steps->empty()) return;
    steps->erase(steps->begin());
    LoadCurrentTutorial();
}

void BaseScene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    if (!tutAct) return;
    // The step's runtime type picks the branch; a type not listed here is ignored and stays first
    // in the list.
    if (auto* next = dynamic_cast<TutorialNext*>(tutAct.get())) {
        // The new list replaces the current one as a whole, so this step needs no
        // DoneTutorialAction of its own.
        TutorialManager::GetInstance().SetCurrentTutorial(next->m_NextTutorial);
        LoadCurrentTutorial();
    } else if (auto* load = dynamic_cast<TutorialLoadScene*>(tutAct.get())) {
        // Another scene: the step stays first and meets the new scene when it loads the tutorial.
        if (ActiveSceneName() != load->m_Scene)
            Utils::LoadScene(load->m_Scene);
        else
            DoneTutorialAction();
    } else if (auto say = std::dynamic_pointer_cast<TutorialActionNPCSay>(tutAct)) {
        // The step stays first while the box is open; the end of its text leads through
        // TutorialTextCompleted to DoneTutorialAction.
        if (PanelTutorial* box = PanelTutorial::ShowPanelTutorial(say))
            box->m_RunTextCompleteCb = [scene = engine::Ref<BaseScene>(this)](int actId) {
                // The scene is held as a Ref and tested, so a box that finishes after the scene is
                // gone does not call into it.
                if (scene) scene->TutorialTextCompleted(actId);
            };
    } else if (auto* onlyIn = dynamic_cast<TutorialRunTutIfScene*>(tutAct.get())) {
        // In any other scene the step stays first, and the tutorial waits until the named scene
        // loads it again.
        if (ActiveSceneName() == onlyIn->m_Scene) DoneTutorialAction();
    }
}

void BaseScene::TutorialTextCompleted(int) { DoneTutorialAction(); }

engine::Routine BaseScene::DelayShowWarning() {
    co_await engine::WaitForSeconds{INTERVAL_WARNING_IN_SECOND};
    PanelWarningTime::ShowUp();
    // Each run shows one warning and then starts its successor, so the warnings come at about 30
    // s, 60 s, 90 s and so on.
    StartCoroutine(DelayShowWarning());
}

void BaseScene::Add18PlusIcon() {
    Utils::LoadPrefabAndInstantiate("Prefabs/Common/Rate18", CanvasHelper::GetCanvas());
}

void BaseScene::LoadLanguageObject() {
    if (goLoadLanguage) return;
    auto tpl = Utils::LoadPrefab(kLanguageGroupPath);
    // The reference stays empty when the template is missing, so a later call tries again.
    if (!tpl) return;
    engine::SceneObject* group = engine::Instantiate(tpl);
    engine::DontDestroyOnLoad(group);
    goLoadLanguage = group;
}

void BaseScene::OpenRequestedPopup() {
    switch (StaticData::m_PopupIdOpenWhenLoadSceneFix) {
        case PopupId::PopupEvenRaid:
            PopupEventRaid::ShowUp();
            break;
        case PopupId::PopupFriend:
            PopupFriendController::ShowYourself(PopupFriendController::TAB_FRIEND_LIST);
            break;
        case PopupId::PopupShopHome:
            PopupShop::ShowUp(1);
            break;
        case PopupId::PopupGuildWarLog:
            // The log is not opened here: a flag is left for the guild war scene. In any other
            // scene the request is dropped, since Awake clears the id afterwards.
            if (dynamic_cast<GuildWarScene*>(this)) {
                engine::Debug::LogError("-- Tag to show guild war log");
                GuildWarScene::m_ShowWarLogAfterLoadData = true;
            }
            break;
        case PopupId::PopupBossGuild:
            PopupBossGuild::ShowUp();
            break;
        case PopupId::PopupHistoryBattleTest:
            // Only builds with the developer tools fill the hook.
            if (auto* group = StaticData::BattleDataToolGroup(StaticData::m_CurrentTabLogBattleAllTest);
                group && DevHooks::Get().showBattleRecords)
                DevHooks::Get().showBattleRecords(*group, StaticData::m_ListTeamCachedInfo);
            break;
        default:
            break;
    }
}
