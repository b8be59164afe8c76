#pragma once
// One quest of the tavern board: its rank, one requirement per hero slot, its time, its gem price of
// finishing at once and its single reward. ReadStatus turns the board's status reply into quests;
// SortBoard puts them in the board's order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shop/tavern/QuestRequirement.h"

namespace pbdson {
class ListCommonVector;
}
class ItemModel;

class TarvenQuestInfo {
public:
    static constexpr int STATE_WAITING = 0;
    static constexpr int STATE_ON_PROCESS = 1;
    static constexpr int STATE_COMPLETED = 2;
    // The id of the quest the tutorial makes on the client.
    static constexpr int kTutorialQuestId = -1;
    // Numbers a quest vector holds before its reward.
    static constexpr size_t kQuestNumbers = 7;
    // More hero slots than this in one requirement vector are read as this many.
    static constexpr int kMaxSlots = 10;
    static constexpr const char* kInvalidReward = "----- Invalid quest tarven reward : ";
    static constexpr const char* kShortQuest = "----- Tarven quest vector too short, skipped: ";

    using Ptr = std::shared_ptr<TarvenQuestInfo>;

    // The board of a status reply: vector 0 and the quests in reply order.
    struct Status {
        int m_NumberBasic = 0;
        int m_NumberSenior = 0;
        int m_TimeNextRefresh = 0;
        int m_GemPerQuest = 0;
        std::vector<Ptr> m_Quests;
    };

    TarvenQuestInfo() = default;
    // The elapsed time is 0 for a waiting quest.
    TarvenQuestInfo(int questId, int questStar, int questState, std::vector<QuestRequirement> lstRequirement,
                    int timeTotal, int timeElapsed);

    void StartQuest() { m_QuestState = STATE_ON_PROCESS; }
    bool IsWaitingUnlocked() const { return m_QuestState == STATE_WAITING && !m_IsLocked; }

    // Vector 0 read as far as it goes (missing numbers 0); two vectors per quest. A quest vector under
    // kQuestNumbers numbers is skipped with a log line; missing hero pairs read as no hero.
    static Status ReadStatus(const pbdson::ListCommonVector& reply);
    // The requirements of one requirement vector.
    static std::vector<QuestRequirement> ReadRequirements(const std::vector<int64_t>& v);
    // Waiting unlocked, waiting locked, in progress, completed; each by star then id, higher first.
    static void SortBoard(std::vector<Ptr>& quests);
    // True when a goes before b on the board.
    static bool Before(const TarvenQuestInfo& a, const TarvenQuestInfo& b);
    // The quest the tutorial puts first: star 1, waiting, one slot of at least 4 stars, 60 s, 10 gems.
    static Ptr MakeTutorialQuest();
    // A sample quest for layout checks.
    static Ptr GenRandomQuest();

    int m_QuestId = 0;
    int m_QuestStar = 1;
    std::shared_ptr<ItemModel> m_RewardItem;
    std::vector<QuestRequirement> m_LstRequirement;
    bool m_IsLocked = false;
    int m_QuestState = STATE_WAITING;
    int m_TimeTotal = 0;
    int m_TimeElapsed = 0;
    int m_GemSpeedUp = 100;
};
