#pragma once
// New-feature guidance: which feature a cleared campaign level opens, and the introduction of each
// feature (its text and building picture). The introduction's Next starts the feature's tutorial.
#include <string>
#include <vector>

// One introduction.
class NewFeatureData {
public:
    NewFeatureData() = default;
    NewFeatureData(int featureId, std::string text, std::string pathSpineBuilding)
        : m_TextFeature(std::move(text)),
          m_FeatureId(featureId),
          m_PathSpineBuiding(std::move(pathSpineBuilding)) {}

    std::string m_TextFeature;
    int m_FeatureId = -1;
    std::string m_PathSpineBuiding;
    std::string m_PathImg;
    std::string m_PathAtlas;
    std::string m_AniBuilding = "Idle";
    float m_ScaleBuilding = 0.5f;
};

class NewFeatureManager {
public:
    static constexpr int FEATURE_ARENA_CRYSTAL_CROWN = 1;
    static constexpr int FEATURE_GUILD = 2;
    static constexpr int FEATURE_TOWER = 3;
    static constexpr int FEATURE_TARVEN = 4;
    static constexpr int FEATURE_ISLAND = 5;
    static constexpr int FEATURE_BRAVE_TRIAL = 6;
    static constexpr int FEATURE_PET = 7;
    static constexpr int FEATURE_ASPEND_DUNGEON = 8;
    static constexpr int FEATURE_SEALED_LAND = 9;
    static constexpr int FEATURE_EVENT_RAID = 10;
    static constexpr int FEATURE_TRIAL_CHAMPION = 11;
    static constexpr int FEATURE_ALL_STARS_LEAGUE = 12;
    static constexpr int FEATURE_VUZIVADIDA = 13;
    static constexpr int FEATURE_SUMMON_ORB = 14;
    static constexpr int FEATURE_QUICK_REWARD = 15;
    static constexpr int FEATURE_TOWER_2 = 16;
    static constexpr int FEATURE_BREED = 17;

    // The table, built (and its texts translated) on first use.
    static NewFeatureManager& GetInstance();

    // The first entry with that id; null when none.
    const NewFeatureData* GetFeature(int featureId) const;
    // Stores the level for the user and gives the feature clearing it opens, or -1.
    static int CheckIfNewFeatureOpenByCampaign(int campaignLevelId);
    // Stores the level for the user; player levels open no feature (-1).
    static int CheckIfNewFeatureOpen(int playerNewLevel);
    // The tutorial the feature's introduction starts; -1 when it has none.
    static int TutorialOfFeature(int featureId);

    std::vector<NewFeatureData> m_LstFeatureData;

private:
    NewFeatureManager();
};
