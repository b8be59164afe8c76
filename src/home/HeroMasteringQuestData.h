#pragma once
// One quest of hero mastering, shown by CellHeroMasteringQuest.
#include <memory>
#include <string>

class BonusModel;

class HeroMasteringQuestData {
public:
    // 0 in progress, 1 reward waiting, any other value collected.
    int m_QuestStt = 0;
    int m_QuestId = 0;
    std::string m_QuestTitle;
    int m_Point = 0;
    std::shared_ptr<BonusModel> m_BonusRewards;
    int m_ProgressValue = 2;
    int m_ProgressMax = 5;
    int m_HeroKey = -1;
};
