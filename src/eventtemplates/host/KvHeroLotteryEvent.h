#pragma once
// Template 302: a display-only panel listing target heroes (a head with a star count), each with the
// server's caption and the rewards attached to it, under the event banner. It reloads on every 116.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "eventtemplates/KvGameEventBehavior.h"

namespace engine {
class ScrollView;
class SceneObject;
class Text;
}  // namespace engine
class GameItem;

// One row of the lottery: the caption, the target hero and its stars (-1: the hero's own), the rewards.
class KvHeroLotteryReward {
public:
    std::string m_StrLimitDesc;
    int m_HeroKeyTarget = 11;
    int m_NumberStar = 5;
    std::vector<int64_t> m_ListRewardData;

    // The hero key and stars of a row's "id": above 1000 key = id / 1000, stars = id % 1000; otherwise
    // the id itself with the hero's own stars. Logged.
    void SetHeroId(int64_t id);
};

class KvCellHeroLottery : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvCellHeroLottery";
    static constexpr float kRewardScale = 0.8f;
    static void RegisterTemplate();

    void SetCellData(const KvHeroLotteryReward& row);

    engine::Ref<engine::Text> m_TextLimitCap;
    engine::Ref<engine::Text> m_TextLimit;
    engine::Ref<GameItem> m_GameItemHeroTarget;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    engine::Ref<engine::SceneObject> m_TfRewards;
    // The reward cells shown (tests read them).
    std::vector<engine::Ref<GameItem>> m_RewardCells;
};

class KvHeroLotteryEvent : public KvGameEventBehavior {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvHeroLotteryEvent";
    static void RegisterTemplate();

    // The class's block of web-service ids, taken at first use in a run.
    static int SV_STARTER();
    static int SV_LOAD_EVENT_DETAIL() { return SV_STARTER() + 1; }

    void SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;

    void ReloadEvent();
    // A detail that is no JSON object is logged and changes nothing.
    void ParseEventDetail(const std::string& json);

    engine::Ref<engine::SceneObject> m_TfScrollContent;
    // The rows of the last detail, in display order.
    std::vector<KvHeroLotteryReward> m_Rows;
};
