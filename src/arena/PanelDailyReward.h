#pragma once
// The daily arena reward panel: the reward of the player's rank, the countdown to the next daily reset
// (UTC) and the whole daily reward table.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class RewardArenaModel;

class PanelDailyReward : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/PanelDailyReward";
    static constexpr int kSecondsPerDay = 86400;

    void FillData(int currRank);
    // Seconds until the next daily reset, at hour Constants::daily_Time_Up UTC.
    static int64_t GetTimeCountdownUTC();
    void Update() override;
    static void RegisterTemplate();

    // The parts the season panel shares: the rank and title texts, and one copy of the row template
    // per reward row under table (built once: a table with children is kept).
    static void FillRankTexts(engine::Text* rank, engine::Text* title, const RewardArenaModel& row,
                              const char* titleKey);
    static void FillTable(engine::SceneObject* table, engine::SceneObject* rowTemplate,
                          const std::vector<std::shared_ptr<RewardArenaModel>>& rows);
    // The panel's texts, strip, table and row template on node b at path ("" or ending in "/").
    template <class T>
    static void Build(engine::TreeBuilder& b, const std::string& path);

    engine::Ref<engine::Text> m_TextCountdown;
    engine::Ref<engine::Text> m_TextCurrRank;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_CurrReward;
    engine::Ref<engine::SceneObject> m_RewardTable;
    engine::Ref<engine::SceneObject> m_RowTemplate;
    // Seconds left, lowered every frame while above zero.
    double m_TimeRemain = 0;

private:
    void ShowCountdown();
};
