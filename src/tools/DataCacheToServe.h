#pragma once
// The developer battle tool's workspace kept on the game server (StaticData::m_DataCachedToServe): the
// cached test teams, the saved artifact-amulet slots and the relic sets. The server keeps it as one text,
// a JSON array holding one workspace object; every scalar is written as a JSON string.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/HeroModelTest.h"
#include "tools/RelicTest.h"

class JSONClass;

class TeamCachedInfor {
public:
    int m_TeamId = -1;
    std::string m_TeamName;
    std::vector<HeroModelTest> m_ListHeroModelTest;  // one per line-up slot, in slot order

    TeamCachedInfor() = default;
    explicit TeamCachedInfor(const JSONClass& jsonObj);
    JSONClass ToJSONObject() const;
    void ImportFromJSONObject(const JSONClass& jsonObj);
};

class SlotAACachedData {
public:
    int m_SlotId = 0;
    int m_ArtifactId = 0;
    int m_AmuletId = 0;
    int m_AmuletIndex = 0;
    int m_AmuletEff = 0;

    SlotAACachedData() = default;
    explicit SlotAACachedData(const JSONClass& jsonObj);
    SlotAACachedData(int slotId, int artifactId, int amuletId, int amuletIndex, int amuletEff);
    JSONClass ToJSONObject() const;
    void ImportFromJSONObject(const JSONClass& jsonObj);
};

class DataCacheToServe {
public:
    // Text key of the toast of a save tried before the workspace has been read.
    static constexpr const char* kToastNotRead = "MSG_TOOL_WORKSPACE_NOT_READ";

    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    // Shared, so a save can wrap the lists of the workspace in memory; a relic set may appear twice.
    std::shared_ptr<List<TeamCachedInfor>> m_ListTeamCached = std::make_shared<List<TeamCachedInfor>>();
    std::shared_ptr<List<SlotAACachedData>> m_ListSlotAACached = std::make_shared<List<SlotAACachedData>>();
    std::shared_ptr<List<RelicTest>> m_ListRelicsCached = std::make_shared<List<RelicTest>>();

    DataCacheToServe() = default;
    explicit DataCacheToServe(const JSONClass& jsonObj);
    JSONClass ToJSONObject() const;
    // A list whose key is present is replaced; one whose key is missing is kept.
    void ImportFromJSONObject(const JSONClass& jsonObj);

    // The stored text: a JSON array of this one workspace.
    std::string ToStoredText() const;
    // Each element of the stored array read in turn, the last kept; none for an empty text, a text that is
    // no JSON array, or an array without a workspace object.
    static std::optional<DataCacheToServe> FromStoredText(std::string_view text);
};
