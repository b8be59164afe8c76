#pragma once
// The tower screen: two towers by tab, each with its floors from its static table, its turns (bought
// with gems, coming back on the server's clock) and its history of other players' clears; a fight goes
// through the line-up popup to the battle scene and back here.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class SceneObject;
class Text;
}  // namespace engine
class BackgroundSwitcher;
class BeanTrunkMng;
class BoxTowerDailyReward;
class HeroesFormation;
class TabManager;
class TextCountdown;
class TowerPlayerData;
class TowerLevelInfo;
class TowerStage;

class TowerNewScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "TowerNewScene";
    static constexpr const char* kLayoutPath = "Prefabs/Tower/TowerNewScene";
    static constexpr int TAB_BUTTON_EASY = 1;
    static constexpr int TAB_BUTTON_HARD = 2;
    static constexpr int BATTLE_TYPE_LIVE = -1;
    static constexpr int BATTLE_TYPE_TEST = 0;
    static constexpr int BATTLE_TYPE_TEST_DONE = 1;
    // The cleared campaign level above which the second tower opens.
    static constexpr int kTower2CampaignLevel = 280;
    static constexpr float kTabLockSeconds = 0.1f;
    static constexpr float kCloudScaleDelay = 0.5f;
    static constexpr int kFloorCells = 5;
    static constexpr const char* kBgrTower1 = "Images/Background/bgr_tower_new";
    static constexpr const char* kBgrTower2 = "Images/Background/bgr_tree_2";
    static constexpr const char* kIconTurn = "Images/Common/icon_turn_attack";

    // The scene and its layout with the popups it opens.
    static void RegisterScene();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) override;

    void ButtonFightClick();
    void ButtonFightClickTest(int type);
    void ButtonFightTestClick() { ButtonFightClickTest(BATTLE_TYPE_TEST); }
    void ButtonBuyTurnClick();
    void ButtonTopClick();
    void ShowLogPassedTowerStage();
    void OnClickButtonLockTower2();
    void ButtonBackClick();
    void HelpClick();
    void OnTabButtonClicked(int tabBtnId);
    void CollectedDailyRewardSuccess();

    void ShowPlayerDataTower(std::shared_ptr<TowerPlayerData> towerData);
    void LoadTowerHeroes(int typeTower, int currentLevelId);
    void LoadMapTowerEasy();
    void LoadMapTowerHard();
    void SwitchToMapTowerEasy();
    void SwitchToMapTowerHard();
    void ScaleCloud2ToMatchBackgroud();

    // The tower the current tab shows: 1 or 2.
    int CurrentTabTower() const { return _currentTabBtnId == TAB_BUTTON_HARD ? 2 : 1; }

    engine::Ref<engine::Text> m_TextTurnLeft;
    engine::Ref<TextCountdown> m_TextCountDown;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<BoxTowerDailyReward> m_BoxDailyReward;
    std::vector<engine::Ref<TowerStage>> m_ListTowerStages;
    std::shared_ptr<TowerPlayerData> m_Tower1Data;
    std::shared_ptr<TowerPlayerData> m_Tower2Data;
    std::shared_ptr<TowerPlayerData> m_CurrentTowerData;
    engine::Ref<engine::ScrollView> m_ScrollTower;
    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::SceneObject> m_GoCloudEasy;
    engine::Ref<engine::SceneObject> m_GoCloudHard;
    engine::Ref<engine::SceneObject> m_GoBackground2;
    engine::Ref<engine::SceneObject> m_GroupAttackStage;
    engine::Ref<BackgroundSwitcher> m_BgrSwitcher;
    engine::Ref<BeanTrunkMng> m_TrunkMng;
    engine::Ref<engine::Image> iconBack;
    int m_BattleType = BATTLE_TYPE_LIVE;
    engine::Ref<engine::SceneObject> m_ButtonTest;
    engine::Ref<engine::SceneObject> m_ParticleForMap2;
    engine::Ref<engine::Button> m_BtnMapTower2;
    int _currentTabBtnId = -1;
    bool _allowSwitchTab = true;
    engine::Ref<engine::SceneObject> m_LockTower2;

private:
    void SendStatus(int typeTower);
    void OnStatus(int typeTower, const engine::Bytes* data);
    void OnBuyTurn(int typeTower, const engine::Bytes* data);
    void OnModePlay(const engine::Bytes* data);
    void OnBattle(int eventId, const engine::Bytes* data);
    void OnLineUpConfirmed(int typeTower, std::shared_ptr<HeroesFormation> formation);
    std::shared_ptr<TowerPlayerData> DataOf(int typeTower) const;
    // The current floor's row of the current tower, or null.
    std::shared_ptr<TowerLevelInfo> CurrentLevel() const;
};
