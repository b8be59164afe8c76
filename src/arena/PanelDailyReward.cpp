/*
 * Shows the daily arena reward for a rank, runs the countdown beside it, and lends its building
 * and filling code to the season panel. FillData looks up the reward row, seeds m_TimeRemain from
 * the UTC clock and fills the texts, the strip and the table; Update then lowers that value by
 * frame time without reading the clock again. Build is a template over the panel type, so both
 * panels share node names, and its body stays here because both types are instantiated explicitly
 * below.
 */
#include "arena/PanelDailyReward.h"

#include <algorithm>
#include <type_traits>

#include "arena/ArenaRecords.h"
#include "arena/PanelSeasonReward.h"
#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/Timer.h"
#include "modes/trial/OpponentPopupParts.h"
#include "state/bonus/BonusModel.h"
#include "state/context/Constants.h"

namespace {

constexpr engine::Vec2 kPanelSize{760, 620};
constexpr engine::Vec2 kRowSize{720, 110};

// Adds an empty strip; the layout group arranges whatever FillRewards later puts in it, so the
// items need no positions of their own.
void AddRewardStrip(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                    engine::Vec2 size) {
    parent.Child(name, [=](engine::TreeBuilder& strip) {
        DialogTemplates::Centred(strip, position, size);
        strip.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& layout) {
            layout.SetSpacing(8);
            layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
        });
    });
}

}  // namespace

void PanelDailyReward::FillData(int currRank) {
    const DbManager& db = DbManager::GetInstance();
    const auto row = db.GetRewardDailyArenaByRank(currRank);
    // A rank with no reward row leaves the whole panel as it was, countdown included.
    if (!row) return;
    m_TimeRemain = static_cast<double>(GetTimeCountdownUTC());
    ShowCountdown();
    FillRankTexts(m_TextCurrRank.get(), m_TextTitle.get(), *row, "MSG_ARENA_TITLE_REWARD");
    // Filled only while empty, so a repeated call does not append a second set of items.
    if (m_CurrReward && m_CurrReward->childCount() == 0 && row->bonus)
        OpponentPopupParts::FillRewards(m_CurrReward.get(), *row->bonus);
    FillTable(m_RewardTable.get(), m_RowTemplate.get(), db.listDailyReward);
}

int64_t PanelDailyReward::GetTimeCountdownUTC() {
    // With a reset hour of 5, resetAt is 18000. At 03:00 UTC sinceMidnight is 10800 and 7200
    // seconds remain; at 06:00 it is 21600, the difference is -3600, and adding a day gives 82800.
    const int64_t resetAt = static_cast<int64_t>(Constants::daily_Time_Up) * 3600;
    const int64_t nowSeconds = engine::Clock::UtcNowMs() / 1000;
    // The C++ remainder takes the sign of the dividend, so a day is added and the remainder taken
    // again to keep the result within 0 to 86399 even for a negative clock value.
    const int64_t sinceMidnight = ((nowSeconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    int64_t remain = resetAt - sinceMidnight;
    // The comparison is strict: exactly at the reset second the result is 0, not a full day.
    if (resetAt < sinceMidnight) remain += kSecondsPerDay;
    return remain;
}

void PanelDailyReward::Update() {
    if (m_TimeRemain <= 0) return;
    m_TimeRemain -= engine::Time::deltaTime();
    ShowCountdown();
}

void PanelDailyReward::ShowCountdown() {
    if (!m_TextCountdown) return;
    // The last frame step can carry the value below zero, hence the clamp; the cast drops the
    // fraction, so 59.9 shows as 59 seconds.
    const auto seconds = static_cast<int64_t>(std::max(0.0, m_TimeRemain));
    m_TextCountdown->SetText(Timer::calculatingTimeDisplay(seconds, "hh/mm/ss", "", "", ""));
}

// The rank shown is the reward row's own rank text, not the number given to FillData.
void PanelDailyReward::FillRankTexts(engine::Text* rank, engine::Text* title, const RewardArenaModel& row,
                                     const char* titleKey) {
    if (rank) rank->SetText(I2LanguagesHelper::GetTranslation("MISC_2_MSG_CURR_RANK_ARENA") + " " + row.rank);
    if (title) title->SetText(I2LanguagesHelper::GetTranslation(titleKey));
}

void PanelDailyReward::FillTable(engine::SceneObject* table, engine::SceneObject* rowTemplate,
                                 const std::vector<std::shared_ptr<RewardArenaModel>>& rows) {
    if (!table || !rowTemplate || table->childCount() != 0) return;
    for (const auto& row : rows) {
        if (!row) continue;
        engine::SceneObject* copy = engine::Instantiate(*rowTemplate, table);
        if (!copy) continue;
        // The row template is built inactive, so each copy has to be switched on to be seen.
        copy->SetActive(true);
        if (engine::SceneObject* text = copy->FindChild("TextRank"))
            if (auto* label = text->Get<engine::Text>()) label->SetText(row->rank);
        // A row without a bonus still appears with its rank, just with an empty strip.
        if (row->bonus) OpponentPopupParts::FillRewards(copy->FindChild("Rewards"), *row->bonus);
    }
}

template <class T>
void PanelDailyReward::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    constexpr bool daily = std::is_same_v<T, PanelDailyReward>;
    b.Add<engine::Image>().Add<T>();
    b.Ref(&T::m_TextCurrRank, path + "TextCurrRank")
        .Ref(&T::m_TextTitle, path + "TextTitle")
        .Ref(&T::m_RewardTable, path + "RewardTable")
        .Ref(&T::m_RowTemplate, path + "RowTemplate");
    TextChild(b, "TextTitle", {0, 280}, {700, 40}, 28);
    TextChild(b, "TextCurrRank", {0, 235}, {700, 32}, 22);
    // The discarded branch is not compiled for the other panel type, so PanelSeasonReward needs
    // neither m_TextCountdown nor m_CurrReward.
    if constexpr (daily) {
        b.Ref(&T::m_TextCountdown, path + "TextCountdown").Ref(&T::m_CurrReward, path + "CurrReward");
        TextChild(b, "TextCountdown", {0, 200}, {700, 30}, 22);
        AddRewardStrip(b, "CurrReward", {0, 140}, {700, 90});
    }
    b.Child("RewardTable", [&](engine::TreeBuilder& table) {
        // The daily table is shorter and lower to clear the strip above it: its top edge is at
        // -120 + 170 = 50, while the strip ends at 140 - 45 = 95.
        Centred(table, {0, daily ? -120.0f : -40.0f}, {720, daily ? 340.0f : 480.0f});
        table.Add<engine::VerticalLayoutGroup>(
            [](engine::VerticalLayoutGroup& layout) { layout.SetSpacing(6); });
    });
    // Lies beside the table, not inside it, because FillTable takes a table with any child for one
    // already filled.
    b.Child("RowTemplate", [](engine::TreeBuilder& row) {
        Centred(row, {0, 0}, kRowSize);
        row.Active(false);
        row.Add<engine::Image>();
        TextChild(row, "TextRank", {-260, 0}, {180, 40}, 24);
        AddRewardStrip(row, "Rewards", {100, 0}, {500, 100});
    });
}

template void PanelDailyReward::Build<PanelDailyReward>(engine::TreeBuilder& b, const std::string& path);
template void PanelDailyReward::Build<PanelSeasonReward>(engine::TreeBuilder& b, const std::string& path);

void PanelDailyReward::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        DialogTemplates::Centred(b, {0, 0}, kPanelSize);
        Build<PanelDailyReward>(b, "");
    });
}
