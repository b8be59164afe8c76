#pragma once
// The home hub: the six strongest heroes on stage, the player header, the hub panels, the red-dot
// refresh, the level-up popup, the tutorial hand on the hub's own buttons and the hot-fix object.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "events/quiz/CrossWordPulzzesData.h"
#include "frame/base/BaseScene.h"
#include "frame/base/IR7UIEventHandler.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class HeroHome2;
class HeroModel;
class HomeQuest;
class PanelHome2Bottom;
class PanelHome2BottomRight;
class PanelHome2Quest;
class PanelHomeMenu;
class PopupShop;

class Home2Scene : public BaseScene, public IR7UIEventHandler {
public:
    static constexpr const char* kSceneName = "Home2Scene";
    static constexpr int LEVEL_QUEST_TUTORIAL = 4;
    static constexpr int LEVEL_QUEST_SUGGEST = 20;
    static constexpr const char* LUA_HOT_FIX_TITLE = "LuaHotFix";
    static constexpr const char* kLevelUpPopupName = "PopupLevelUp(Clone)";
    static constexpr const char* kFirstPurchaseName = "PopupFirstPurchase(Clone)";
    static constexpr const char* kTutorialStoryPath = "Prefabs/Tutorial/TutorialStory";
    static constexpr const char* kLinkVerifySuffix = "\n After verify successfull, please login again!";
    static constexpr const char* kNoHomeQuestLog = "--------- NO HOME QUEST";
    static constexpr const char* kQuestNotFoundLog = "--------- Quest not found ";
    // Stand of hero i of the strength order: the strongest in the middle, the weaker towards the edges.
    static constexpr int kStandOrder[6] = {2, 3, 1, 4, 0, 5};
    // Where the hub puts the fold-out menu's top edge, from the canvas centre.
    static constexpr engine::Vec2 kMenuPosition{249, 110};

    Home2Scene();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) override;
    void ProcessR7Event(const R7EventData& eventData) override;

    void LoadHeroHome();
    void LoadLuaHotFix();
    // Run by the quest panel each time it shows a quest.
    void LoadCurrentQuest(std::shared_ptr<HomeQuest> quest);
    void HideShowFeature(std::shared_ptr<HomeQuest> quest);
    void TutorialTextCompleted11(int tutId);
    void SetUpUIForTutorial(int /*tutId*/) {}
    // The end of the naming step (103): the new name, the new-user tracking event, the next step.
    void OnTutorialRenamed(const std::string& newName);
    engine::Routine WaitMessageShow(float timeDelay);
    // Step 154: the hand on the open mail box's claim-all button.
    engine::Routine PointAtMailClaimAll();

    // Button handlers.
    void ButtonBreedClick();
    void ButtonAddPelkClick();
    void ButtonSummonScrollClick();
    void OnAvatarClick();
    void ButtonVipClick() {}
    void ClickBuyPelk() {}
    void ButtonAddGemClick();
    void OnClickButtonSpendPelk();
    void ButtonAddGoldClick();
    void OnButtonCrossPuzzesClick();
    void OnButtonFirstPurchaseClick();
    void ButtonShopClick();
    // The header buttons whose screens come with other subsystems.
    void ButtonToolBattleClick();
    void ButtonCheckInClick();
    void ButtonEventClick();
    void ButtonRankClick();
    // Opens the home menu (made on first use under the hub's canvas), or folds it away again.
    void ButtonMenuClick();

    // The quiz reply 275 read: one question per complete group of five texts.
    static CrossWordPulzzesData ReadCrossWord(const engine::Bytes* data, bool* ok);
    // The "done_nru" tracking text of a user; throws std::out_of_range for a user name of fewer than
    // five characters (the caller logs it).
    static std::string BuildNewUserEvent(int64_t userId, const std::string& userName);

    std::vector<std::shared_ptr<HeroModel>> m_ListHeroModelHome;
    std::vector<engine::Ref<HeroHome2>> m_ListHeroHome;
    engine::Ref<engine::SceneObject> mHandQuest;
    std::shared_ptr<HomeQuest> currentQuest;

    engine::Ref<engine::Button> m_BtnCamp, m_BtnQuest, m_BtnHeroes, m_BtnWorld, m_BtnInventory, m_BtnFusion,
        m_BtnShop, m_BtnSummon, m_BtnForge, m_BtnToolBattle, m_BtnLuckySpin, m_BtnCheckIn, m_BtnEvent,
        m_BtnRank, m_Menu, m_GoCheckIn, m_BtnMailBox;
    engine::Ref<engine::SceneObject> m_IconBlockWorld, m_IconBlockFusi, m_IconBlockPet, m_IconBlockForge;
    engine::Ref<PanelHome2BottomRight> m_PanelHome2BottomRight;
    engine::Ref<PanelHome2Bottom> m_PanelHome2Bottom;
    engine::Ref<engine::SceneObject> m_PanelChestCrossPuzz;
    engine::Ref<PanelHome2Quest> panelHomeQuest;
    engine::Ref<PopupShop> popShop;
    engine::Ref<engine::AudioSource> m_AudioWave;
    engine::Ref<engine::Text> m_TextPlayerName, m_TextVip, m_TextLv;
    engine::Ref<engine::Image> m_ImageAvt, m_ImageAvtFrame;
    engine::Ref<engine::SceneObject> m_GoNotifyLinkAccount, m_GoButtonShopIAP, m_ButtonSummon, m_ButtonBreed,
        m_ButtonVillage;
    engine::Ref<PanelHomeMenu> m_HomeMenu;
    bool m_HomeMenuShown = false;

    // The scene's layout: the canvas with the header, the stage of six stands, the buttons and panels.
    static void RegisterScene();

private:
    void PointHand(engine::Button* button, float rotation);
    void ShowSuggestHand();
    void RefreshHeader();
    void ShowShopNotice();
    void ShowCrossWord(const engine::Bytes* data);
    void ShowLinkAccountReply(const engine::Bytes* data);
    void ApplyMusicToWave();
};
