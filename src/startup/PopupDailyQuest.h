#pragma once
// The daily-quest box of the quests popup: asks the server for the day's quests (307), counts down to
// the daily reset, shows the first quest on top and the others below with claimable ones first, and
// keeps the daily-quest red dot lit while a reward waits. A claimed reward (308) is shown and the
// quests are asked for again.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "home/DailyQuestInfo.h"

namespace engine {
class SceneObject;
class ScrollView;
class Text;
}  // namespace engine
class ActionRepeatTimer;
class CellDailyQuest;
class VerticalPoolGroup;

class PopupDailyQuest : public MonoEventHandler {
public:
    static constexpr int QUEST_ID_GET_FREE_GOLD = 3;
    static constexpr int QUEST_ID_COLLECT_CAMPAIGN = 9;

    // The box last started.
    static engine::Ref<PopupDailyQuest> Instance;

    // The rank a state sorts by: waiting rewards first, then open quests, then taken ones.
    static int RankOf(MissionStatus status);
    // The state of a quest from its number in reply 307.
    static MissionStatus StatusOf(int64_t state);

    PopupDailyQuest();
    ~PopupDailyQuest() override;

    void ButtonCloseClicked();

    // The base's creation, then 307.
    void Awake() override;
    void Start() override;
    // The countdown, then the red dot from numberQuestComplete.
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::Text> m_TextCountDown;
    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<CellDailyQuest> m_QuestSumUp;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    engine::Ref<engine::SceneObject> m_GoPointHandQuestCampaign;
    std::unique_ptr<ActionRepeatTimer> m_ActionCountDown;
    int m_TimeRefresh = 0;
    int numberQuestComplete = 0;
    bool m_OnTutorial = false;
    int m_CurrentTutorialId = 1;

private:
    void ShowCountDown();
    void ShowQuests(const engine::Bytes* data);
    void ShowReward(const engine::Bytes* data);
};
