#pragma once
// The tutorial state of the run: the stored step list of each tutorial id and the current list. The
// current list is always a copy, so removing done steps leaves the stored lists alone. Nothing of it is
// kept on the device: the login resets it and the server's state decides anew what runs.
#include <map>
#include <memory>
#include <vector>

#include "startup/TutorialAction.h"

class TutorialManager {
public:
    using StepList = std::vector<std::shared_ptr<TutorialAction>>;

    static constexpr int TUT_STORY = 1;
    static constexpr int TUT_SET_NAME = 2;
    static constexpr int TUT_CAMPAIGN_1 = 3;
    static constexpr int TUT_HERO_EQUIP_AND_UPGRADE = 4;
    static constexpr int TUT_CAMPAIGN_2 = 5;
    static constexpr int TUT_COMPLETE_QUEST = 6;
    static constexpr int TUT_SUGGEST_CAMP = 7;
    static constexpr int TUT_SUGGEST_CAMP_GO_HOME = 8;
    static constexpr int TUT_SUGGEST_CLAIM_CHALLENGES = 9;
    static constexpr int TUT_CHECKIN = 10;
    static constexpr int TUT_SHOP = 11;
    static constexpr int TUT_MISSION = 12;
    static constexpr int TUT_FORGE = 13;
    static constexpr int TUT_ARCHIEVEMENT = 14;
    static constexpr int TUT_LUCK_SPIN = 15;
    static constexpr int TUT_EVENET = 16;
    static constexpr int TUT_FEATURE_ARENA_CRYSTAL_CROWN = 20;
    static constexpr int TUT_FEATURE_GUILD = 21;
    static constexpr int TUT_FEATURE_TOWER = 22;
    static constexpr int TUT_FEATURE_TARVEN = 23;
    static constexpr int TUT_FEATURE_ISLAND = 24;
    static constexpr int TUT_FEATURE_BRAVE_TRIAL = 25;
    static constexpr int TUT_FEATURE_PET = 26;
    static constexpr int TUT_FEATURE_DUNGEON = 27;
    static constexpr int TUT_FEATURE_SEALED_LAND = 28;
    static constexpr int TUT_FEATURE_EVENT_RAID = 29;
    // Has no step list.
    static constexpr int TUT_CAMPAIGN_QUICK_REWARD = 30;
    static constexpr int TUT_FEATURE_SUMMON_ORB = 31;
    static constexpr int TUT_FEATURE_QUICK_REWARD = 32;
    static constexpr int TUT_FUSION = 33;
    static constexpr int TUT_SUGGEST_QUICK_REWARD = 34;
    static constexpr int TUT_NEW_TOWER_2 = 30000;
    static constexpr int TUT_NEW_TRIAL_CHAMPION = 30001;
    static constexpr int TUT_NEW_BREED = 30002;

    static TutorialManager& GetInstance();

    // Rebuilds every stored list; speech texts are translated now, in the language then in force.
    void LoadTutorialData();
    // When the id is stored: a fresh copy of its list becomes current. An unknown id changes nothing.
    void SetCurrentTutorial(int tutorialId);
    // A list of plain steps with these action ids (in order) becomes current.
    void SetCurrentTutorialSuggest(int actSuggestId);
    void SetCurrentTutorialSuggest(const std::vector<int>& actSuggestIds);
    // The first step of the current list; null without a list or when it is empty.
    std::shared_ptr<TutorialAction> GetCurrentTutorialAction() const;
    // The current list itself; null when no tutorial runs.
    std::shared_ptr<StepList> getCurrentTutorial() const { return m_CurrentTutorial; }
    // True only without a current list: an emptied list still counts as running.
    bool IsTutorialCompleted() const { return m_CurrentTutorial == nullptr; }
    // Drops the current list.
    void Reset();

    // Which tutorial runs is not tracked by id: always 0, so the data look-up finds nothing and the
    // completion only logs.
    int GetCurrentTutorialId() const { return 0; }
    const TutorialData* GetCurrentTutorialData() const;
    void SetCurrentTutorialCompleted() const;

    int currentTutorialKey = -1;
    std::vector<TutorialData> m_LstTutData;
    std::map<int, StepList> m_DicTutData;
    bool m_OnTutorial = false;
    // Steps still to do; null when no tutorial runs.
    std::shared_ptr<StepList> m_CurrentTutorial;
};
