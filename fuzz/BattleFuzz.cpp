// Decodes arbitrary bytes as a battle record; whatever parses goes through the battle decode, the
// effect conversion, the statistics and the replay text without a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "battle/BattleRecordGenerator.h"
#include "battle/record/BattleData.h"
#include "battle/record/BattleReplayText.h"
#include "battle/record/HeroBattleEffect.h"
#include "battle/record/ListBattleData.h"
#include "engine/Debug.h"
#include "net/proto/PbMethodSerializer.h"

// Runs each input through the chain from protobuf bytes to ListBattleData and then to its readers:
// point totals, effect conversion and replay lines. Results are discarded, because the check is
// only that the calls return. Input that doesn't parse as a record ends the run early with 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initialiser runs once per process, so the tables are in place before the first
    // decode and stay for later inputs.
    static const bool ready = [] {
        engine::Debug::SetMinLevel(engine::LogType::Assert);
        engine::Debug::SetStderr(false);
        battlegen::InstallTables();
        return true;
    }();
    (void)ready;
    auto record = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(
        std::span<const uint8_t>(data, size));
    if (!record) return 0;
    auto decoded = ListBattleData::Parse(*record, false);
    for (const auto& battle : decoded->m_LstBattleData) {
        const BattlePointDetail& points = *battle->m_PointDetail;
        (void)points.GetTotalDamageAttacker();
        (void)points.GetTotalDamageDefender();
        (void)points.MVPHeroInfo();
        for (const auto& event : battle->m_LstBattleEvent) {
            for (const auto& list : event.m_ChainListEffect.m_ListOfListEffect) {
                for (const auto& effect : list) (void)HeroBattleEffect::GenBattleEffectData(effect, true);
            }
        }
    }
    (void)BattleReplayLines(*decoded);
    // Zero is also returned after a full decode, as libFuzzer expects for an ordinary input.
    return 0;
}
