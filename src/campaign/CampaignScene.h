#pragma once
// The campaign stage map: the stage to beat next on one marker, the idle chest with its amounts and
// idle time, the quick reward, the token-tier texts and the stage battle. The server decides the
// stages, the chest and the battles (300, 354, 302, 352, 279, 304/353); the idle show plays behind.
// The scene runs at time scale 1.5: the status timer counts scene time, the idle counter real time.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"
#include "frame/timers/ActionRepeatTimer.h"

namespace engine {
class Button;
class SceneObject;
class Slider;
class Template;
class Text;
}  // namespace engine
namespace pbdson {
class ListCommonVector;
}
class AutoCampaign;
class CampaignLevelInfo;
class DataSender;
class HomeQuest;
class PopupCampaignQuickRewardTitle;
class PopupFormationDynamic;
class SpineObject;
enum class HeroFaction : int;

class CampaignScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "CampaignScene";
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_QUICK_REWARD = 38;
    static constexpr int STAGE_PER_PAGE = 1;
    static constexpr float kStatusInterval = 60.0f;
    static constexpr int TUT_COLLECT_WAIT = 11;
    static constexpr int TUT_COLLECT_MAKE_COLLECTION = 12;
    static constexpr int TUT_COLLECT_WAIT_REWARD = 13;
    static constexpr int TUT_COLLECT_RECEIVED = 14;
    static constexpr int BATTLE_TYPE_LIVE = -1;
    static constexpr int BATTLE_TYPE_TEST = 0;
    static constexpr int BATTLE_TYPE_TEST_DONE = 1;
    static constexpr const char* kChestSpine = "Spine/Campaign/LootChest";
    static constexpr const char* kLootSpine = "Spine/Campaign/LootSpirit";

    // A 300 reply read by position: three vectors and positions 1-6 of vector 0 are needed; 7 and 8
    // and vector 2 read 0 when missing.
    struct Status {
        int currentLevelId = 0;
        int requireLevel = 0;
        int autoLevelId = 0;
        int64_t spirit = 0;
        int64_t exp = 0;
        int secAfk = 0;
        int maxSecAfk = 0;
        int staminaUsed = 0;
        int staminaLimit = 0;
        int64_t bonusFactionCode = 0;
    };
    static std::optional<Status> ReadStatus(const pbdson::ListCommonVector& reply);
    // A 354 reply: purchases made, allowed and the price of the next one (0 past the price list).
    struct QuickBonus {
        int bought = 0;
        int allowed = 0;
        int64_t price = 0;
    };
    static QuickBonus ReadQuickBonus(const pbdson::ListCommonVector& reply);
    // The chest's two amounts as shown: millions when either reaches 1,000,000, else thousands.
    static std::pair<std::string, std::string> FormatAmounts(int64_t spirit, int64_t exp);

    // The running scene; null once it is gone.
    static engine::Ref<CampaignScene> Instance;

    static void RegisterScene();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void CheckToShowLevelUp() override;
    void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) override;

    void ButtonBackClick();
    void ButtonTopClick();
    void HelpClick();
    void ButtonAwardClick();
    void ButtonQuickAwardClick();
    void ButtonBattleClick();
    void ButtonTestClicked();
    void ButtonTestDoneClicked();
    void ButtonShowPopupCollectPelk();
    void RequestQuestStatus();
    void PlayLootAnimation();
    void LoadListStage(int currentLevelId, int autoLevelId);
    void LoadPage(int pageIndex);
    void SetQuickRewardLock(int campainLevel);
    void SuggestQuest();
    void SuggestPickHero();
    void PickHeroes();
    void TurnOffAllUI();

    // Scene-wired.
    engine::Ref<engine::Text> m_TextAwardSpirit;
    engine::Ref<engine::Text> m_TextAwardExp;
    engine::Ref<AutoCampaign> m_AutoCampaign;
    engine::Ref<engine::SceneObject> m_GoButtonBattle;
    engine::Ref<engine::SceneObject> m_GoButtonBack;
    engine::Ref<engine::SceneObject> m_GoButtonHelp;
    engine::Ref<engine::SceneObject> m_GoButtonTop;
    engine::Ref<engine::SceneObject> m_GoButtonCollect;
    engine::Ref<engine::Button> m_GoPointHandBattle;
    engine::Ref<engine::SceneObject> m_GoPointHandReward;
    engine::Ref<engine::SceneObject> m_GoPointHandBack;
    engine::Ref<engine::SceneObject> m_ButtonTestMap;
    engine::Ref<SpineObject> m_SpineLootChest;
    engine::Ref<SpineObject> m_SpineLootSpirit;
    engine::Ref<engine::SceneObject> m_GoRewardDetail;
    engine::Ref<engine::SceneObject> m_QuickRewardNotify;
    engine::Ref<PopupCampaignQuickRewardTitle> m_PopupCampaignQuickRewardTitle;
    engine::Ref<engine::Button> m_OpenQuickRewardBtn;
    engine::Ref<engine::SceneObject> m_ImgLockQuickReward;
    engine::Ref<engine::Text> m_TextTimeAfk;
    engine::Ref<engine::Slider> m_SliderTime;
    engine::Ref<engine::SceneObject> m_TransformStage;
    // The stage marker's stored template.
    std::shared_ptr<const engine::Template> m_GoStageTemplate;
    engine::Ref<engine::Text> m_TxtCapEarnNow;
    engine::Ref<engine::Text> m_TxtValueEarnNow;
    engine::Ref<engine::Text> m_TxtCapEarnNext;
    engine::Ref<engine::Text> m_TxtValueEarnNext;
    bool m_OnTutorial = false;

    // State.
    ActionRepeatTimer m_ActionUpdateStatus{kStatusInterval, {}};
    bool m_IsFirstLoadScene = true;
    engine::Ref<engine::SceneObject> m_GoHandReward;
    engine::Ref<engine::SceneObject> m_GoHandBattle;
    int m_CollectState = TUT_COLLECT_WAIT;
    int m_SecAfk = 0;
    int m_LevelIdAuto = 1;
    int m_LevelIdLast = 1;
    int m_RequirePlayerLevel = 0;
    int m_MaxSecAfkAllow = 0;
    int currentLevelId = 0;
    bool m_HasSetAutoFight = false;
    engine::Ref<PopupFormationDynamic> popupFormation;
    std::shared_ptr<HomeQuest> quest;
    engine::Ref<engine::SceneObject> handSuggest;
    int m_CountTimeAfk = 0;
    std::optional<ActionRepeatTimer> m_TimerCounter;
    int m_BattleType = BATTLE_TYPE_LIVE;
    int m_TotalPage = 0;
    int m_CurrPageIndex = 0;
    std::vector<std::shared_ptr<CampaignLevelInfo>> m_LstStageInfo;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoStageCampaign;
    std::vector<std::string> m_ListStageName;
    bool m_OnAuto = false;
    bool m_IsAutoOnLastestStage = false;
    int maxValue = 0;
    HeroFaction bonusFaction;
    bool canCollectAuto = false;
    // The idle-stage corrections already sent by this instance (each goes at most once).
    bool m_HasCorrectedIdleStage = false;
    bool m_HasCorrectedTutorialStage = false;

private:
    void ShowStatus(const engine::Bytes* data);
    void ShowCollect(const engine::Bytes* data);
    void ShowQuickBonus(const engine::Bytes* data);
    void ShowQuickReward(const engine::Bytes* data);
    void OpenLineUp(const engine::Bytes* data);
    void ShowBattle(const engine::Bytes* data);
    void ShowQuest(const engine::Bytes* data);
    void SendModePlay(int battleType);
    // The chest's request when it holds idle seconds, else the empty-chest toast.
    void SendFromChest(void (DataSender::*send)());
    void InitIdleHeroes();
    void ShowTokenTiers();
    void Hand(engine::Button* button, float rotation, bool done);
    void Suggest(engine::SceneObject* target, float rotation, bool done);
    void ClearHandReward();
    void AfterRewardPopupClosed();
    engine::Routine Later(float seconds, std::function<void()> job);
};
