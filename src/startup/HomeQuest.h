#pragma once
// The home quests of the static data ("db_home_quest" with the descriptions of
// "db_home_quest_template"); the home quest panel writes the status and progress of the row it shows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class HomeQuestTemplate {
public:
    static constexpr int QUEST_TOWER = 1;
    static constexpr int QUEST_UPGRADE_HERO = 2;
    static constexpr int QUEST_CAMPAIGN = 3;
    static constexpr int QUEST_LEVEL = 4;
    static constexpr int QUEST_UPGRADE_HERO_STONE = 5;
    static constexpr int QUEST_UPGRADE_GUILD_SKILL = 6;
    static constexpr int QUEST_BATTLE_CELESTIAL = 7;
    static constexpr int QUEST_SUMMON_HEROES = 8;
    static constexpr int QUEST_ALTAR_HEROES = 9;
    static constexpr int QUEST_BUY_EVENT_RAID = 10;
    static constexpr int QUEST_QUICK_REWARD = 11;

    int m_TemplateId = 0;
    std::string m_Desc;
};

class HomeQuest {
public:
    static constexpr int STATUS_PROGESS = 1;
    static constexpr int STATUS_COMPLETE = 2;

    int m_QuestId = 0;  // 0 = none
    int m_TemplateId = 0;
    // The kind's description format ({0}, {1} ... from m_ListData); none when the kind has no template.
    std::optional<std::string> m_Desc;
    std::string m_Title;
    int m_Progess = 0;
    int m_Status = 0;  // 0 = no quest
    std::vector<int64_t> m_BonusData;
    std::vector<int64_t> m_ListData;
};
