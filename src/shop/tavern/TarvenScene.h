#pragma once
// The tavern: a board of timed quests the server keeps. The scene shows it sorted, counts down to the
// next refresh and sends the player's actions: new quests for quest scrolls, a refresh for gems, lock,
// speed-up, start (from the quest popup), cancel and complete. Each reply changes the board as it says;
// the server follows new quests, a refresh and a cancel with a fresh status.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"
#include "shop/tavern/TarvenQuestInfo.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class ActionRepeatTimer;
class CellTarvenQuest;
class PopupTarvenQuest;
class VerticalPoolGroup;

class TarvenScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "TarvenScene";
    static constexpr const char* kLayoutPath = "Prefabs/Tarven/TarvenScene";
    static constexpr const char* kHelpTitleKey = "LBL_PERCENT_MISSION";
    // Quests of the status kept beside the tutorial's own.
    static constexpr size_t kTutorialKeptQuests = 3;
    // Quests of this rank or more make the refresh ask first.
    static constexpr int kConfirmRefreshStar = 4;

    // The scene, its layout, its cell and the quest popup.
    static void RegisterScene();

    // A quest action's reply: the quest id, the second number (225 the new state, 226 the lock) and the
    // received reward (225 from position 2, 228 from position 1).
    struct QuestReply {
        int m_QuestId = 0;
        int m_Value = 0;
        std::vector<int64_t> m_Reward;
    };
    // 225 needs two numbers, 226 to 228 one; nullopt (logged) for a shorter reply or another id.
    static std::optional<QuestReply> ReadQuestReply(int eventId, const std::vector<int64_t>& numbers);

    // The running scene; null once it is gone.
    static engine::Ref<TarvenScene> Instance;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) override;

    void ButtonGenQuestBasicClick();
    void ButtonGenQuestSeniorClick();
    void ButtonRefreshClick();
    void ButtonInfoClick();
    void HelpClick();
    void ButtonBackClick();

    void ShowTarvenQuest(std::vector<TarvenQuestInfo::Ptr> lstQuestInfo);
    void ReloadCells();
    void ReloadHeroDoingQuest();
    void UpdateGemNeedToRefresh();
    // The ids of the heroes on any quest of the board.
    std::vector<int64_t> GetListHeroIdDoingQuest() const;
    void InitTest();
    // The quest of the id on the board, or null.
    TarvenQuestInfo::Ptr FindQuest(int questId) const;

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::Text> m_TextTimeCountDown;
    engine::Ref<engine::Text> m_TextGemRefresh;
    engine::Ref<engine::Text> m_TextCostQuestBasic;
    engine::Ref<engine::Text> m_TextCostQuestSenior;
    engine::Ref<engine::SceneObject> m_GoButtonRefresh;
    engine::Ref<engine::SceneObject> m_GoScrollView;
    engine::Ref<engine::SceneObject> m_GoCellPrefab;
    std::vector<TarvenQuestInfo::Ptr> m_LstQuestInfo;
    std::unique_ptr<ActionRepeatTimer> m_ActionUpdateRefresh;
    int m_TimeNextRefesh = 0;
    int m_GemRefreshPerQuest = 5;
    int numberQuestComplete = 0;
    bool m_ReloadHeroDoingQuest = false;
    engine::Ref<engine::Image> iconBack;
    bool m_IsLoadTutorial = false;
    // A step that needs the board, kept until the first status.
    std::shared_ptr<TutorialAction> m_PendingTutorial;

    TarvenScene();
    ~TarvenScene() override;

private:
    void OnStatus(const engine::Bytes* data);
    void OnBoughtOrRefreshed(const engine::Bytes* data);
    void OnQuestReply(int eventId, const engine::Bytes* data);
    void ShowRefreshTime();
    // The cell showing the quest of the id, else the cell at fallback (-1: the last), or null.
    CellTarvenQuest* CellOfQuest(int questId, int fallback);
    void PointAtQuestCell(int questId, int fallback);
    void PointAtPopupButton(bool autoFill);
    void PointAtComplete();
};
