// What the battle-log server sends the review: the groups (11000), a new log's id (11001), a row's summary
// (11002), a row's battle pairs (11003), one battle's hero rows (11004) and a log's history (11005). The
// first byte picks the reader, the rest is its input, handed to the review scene's panels as the network
// controller would, or to the record readers directly.
#include "FuzzSupport.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "tools/battlelog/BattleLogPanels.h"
#include "tools/battlelog/BattleLogRecords.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

PanelInfoBattleLog* Hub() {
    PanelInfoBattleLog::RegisterTemplate();
    engine::SceneObject* root =
        engine::Instantiate(engine::Resources::LoadTemplate(PanelInfoBattleLog::kTemplatePath), nullptr);
    return root ? root->Get<PanelInfoBattleLog>() : nullptr;
}

// The hub's own replies, then the same bytes as every later reply of the review.
void Panels(const engine::Bytes& body) {
    PanelInfoBattleLog* hub = Hub();
    if (!hub) return;
    for (int id : {11000, 11001, 11005}) hub->ProcessKEvent(id, &body);
    if (hub->m_PanelHistory)
        for (int id : {11003, 11002}) hub->m_PanelHistory->ProcessKEvent(id, &body);
    if (hub->m_PanelHistoryDetail) hub->m_PanelHistoryDetail->ProcessKEvent(11004, &body);
    if (hub->m_PanelResult)
        for (int column = 0; column < 8; ++column) hub->m_PanelResult->ButtotToggeClick(column);
}

void History(const engine::Bytes& body) {
    auto list = NetworkController::ParsePb<pbdson::PbListUser>(&body);
    if (!list) return;
    (void)BattleLogRecords::GroupOfHistory(*list);
    for (const DataItemBattleLog& row : BattleLogRecords::RowsOfHistory(*list)) {
        std::vector<int64_t> values;
        for (const DataTeamInfo& side : row.m_Info) values.insert(values.end(), side.m_ListHero.begin(), side.m_ListHero.end());
        (void)BattleLogRecords::BattlesOfRow(row, values);
    }
}

void Pairs(const engine::Bytes& body) {
    if (auto v = NetworkController::ParsePb<pbdson::CommonVector>(&body))
        (void)BattleLogRecords::BattlesOfRow(DataItemBattleLog{}, v->aLong());
}

void HeroRows(const engine::Bytes& body) {
    auto rows = NetworkController::ParsePb<pbdson::ListCommonVector>(&body);
    if (!rows) return;
    for (int column = -1; column < 12; ++column) {
        const auto result = BattleLogRecords::CaculatorData(*rows, column);
        for (const auto& [id, values] : result.heroValues) {
            const int64_t top = BattleLogRecords::MaxOf(values);
            DataItemSlider bar;
            for (int i = -1; i <= static_cast<int>(values.size()); ++i) (void)BattleLogRecords::BarOf(values, top, i, &bar);
        }
    }
}

constexpr Reader kReaders[] = {&Panels, &History, &Pairs, &HeroRows};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FeedPicked(kReaders, data, size);
    return 0;
}
