/*
 * Turns a server battle record into the client's ListBattleData, and refuses one that would take
 * too much memory. Parse first lets WithinAllowance add up a Footprint over the battles, units,
 * turns and effects, then builds players, battles, scores and rewards in that order. The end popup
 * gets its data through BattleResultInfo, which copies the plain values and shares the objects
 * behind pointers.
 */
#include "battle/record/ListBattleData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/record/BattleData.h"
#include "battle/record/BattlePointDetail.h"
#include "battle/record/HeroBattleInfo.h"
#include "engine/Debug.h"
#include "frame/utils/Utils.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/PbMethodSerializer.h"
#include "net/proto/WireReader.h"
#include "state/bonus/BonusModel.h"
#include "state/models/HeroModel.h"

namespace {

// A block of one shared object's counts, beside the object itself.
constexpr size_t kSharedBlock = 16;

// What reading and building a record's battles take, in bytes: the battles' wire bytes, what the
// codec charged for their messages (the fixed part of each, at least) and what building their
// BattleData will take (the objects for each battle, unit, event and effect, at least).
struct Footprint {
    size_t wire = 0;
    size_t decoded = 0;
    size_t built = 0;
};

// Length of a protobuf varint, which carries 7 bits per byte: 127 takes 1 byte, 300 takes 2, and 0
// still takes 1.
size_t VarintBytes(size_t value) {
    size_t bytes = 1;
    while (value >= 0x80) value >>= 7, ++bytes;
    return bytes;
}

void AddUnits(const std::vector<pbdson::PbBattleHero>& units, Footprint& f) {
    for (const pbdson::PbBattleHero& unit : units) {
        f.decoded += sizeof(pbdson::PbBattleHero) + unit.point().size() * sizeof(float);
        // Its description, its model and its share of the statistics, each shared and listed.
        f.built += sizeof(HeroBattleInfo) + sizeof(HeroModel) + sizeof(HeroBattlePointDetail) +
                   3 * kSharedBlock + 2 * sizeof(std::shared_ptr<HeroModel>);
    }
}

// Adds one battle to all three totals. The loops must follow the message nesting, since a repeated
// part left out here would let a large record pass the check.
void AddBattle(const pbdson::PbBattleResult& battle, Footprint& f) {
    // The wire size is found by serializing the decoded battle again. If that yields nothing, the
    // size counts as 0, which lowers the allowance and makes the check stricter.
    const auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(battle);
    const size_t size = bytes ? bytes->size() : 0;
    // For a battle of 300 bytes this adds 1 + 2 + 300 = 303.
    f.wire += 1 + VarintBytes(size) + size;  // its tag and byte count in the record, and its bytes
    f.decoded += sizeof(pbdson::PbBattleResult);
    f.built += sizeof(BattleData) + sizeof(BattlePointDetail) + 2 * kSharedBlock +
               sizeof(std::shared_ptr<BattleData>);
    AddUnits(battle.team1(), f);
    AddUnits(battle.team2(), f);
    for (const pbdson::PbHeroTurn& turn : battle.aTurn()) {
        f.decoded += sizeof(pbdson::PbHeroTurn);
        for (const pbdson::PbHeroAttack& attack : turn.aAttack()) {
            f.decoded += sizeof(pbdson::PbHeroAttack) + attack.aTarget().size() * sizeof(pbdson::PbTarget);
            // Targets are charged twice, as messages under decoded and as HeroFieldInfo under
            // built, because both forms exist while the battle is being built.
            f.built += sizeof(BattleEvent) + attack.aTarget().size() * sizeof(HeroFieldInfo);
            for (const pbdson::ListPbEffect& list : attack.aListEffect()) {
                f.decoded += sizeof(pbdson::ListPbEffect);
                f.built += sizeof(std::vector<HeroBattleEffect>);
                for (const pbdson::PbEffect& effect : list.aEffect()) {
                    const size_t numbers = effect.info().size() * sizeof(int64_t);
                    f.decoded += sizeof(pbdson::PbEffect) + numbers;
                    f.built += sizeof(HeroBattleEffect) + numbers;
                }
            }
        }
    }
}

// True when building the record's battles keeps reading and building within the allowance the codec
// reads a record of its size with (the rest of a record beside its battles is small).
bool WithinAllowance(const pbdson::PbListBattleResult& record) {
    Footprint f;
    for (const pbdson::PbBattleResult& battle : record.aBattle()) AddBattle(battle, f);
    const size_t allowance = pbdson::WireReader::AllowanceFor(f.wire);
    // The order matters: sizes are unsigned, so allowance - f.decoded would wrap to a huge number
    // if decoded were larger. With an allowance of 100 and 70 decoded, up to 30 may be built.
    if (f.decoded <= allowance && f.built <= allowance - f.decoded) return true;
    engine::Debug::LogError("------ Battle record refused: building its " +
                            std::to_string(record.aBattle().size()) + " battles would take " +
                            std::to_string((f.decoded + f.built) >> 20) +
                            " MB with their messages, past the " + std::to_string(allowance >> 20) +
                            " MB its " + std::to_string(f.wire >> 10) + " KB of battles allow");
    return false;
}

// Avatar kind, avatar id and level are numbers 1 to 3, the name text 0, the frame the last number.
std::shared_ptr<BattlePlayerInfo> PlayerOf(const pbdson::CommonVector& vector) {
    // For the numbers {9, 1, 25, 40, 7} the player gets avatar kind 1, avatar id 25, level 40 and
    // frame 7.
    const auto& numbers = vector.aLong();
    auto player = std::make_shared<BattlePlayerInfo>(static_cast<int32_t>(Utils::GetListValue(numbers, 1)),
                                                     static_cast<int32_t>(Utils::GetListValue(numbers, 2)),
                                                     static_cast<int32_t>(Utils::GetListValue(numbers, 3)),
                                                     Utils::GetListValue(vector.aString(), 0));
    // back() on an empty vector is undefined, hence the test. A negative last number is dropped by
    // SetAvatarFrameId, and the frame stays 0.
    if (!numbers.empty()) player->SetAvatarFrameId(static_cast<int32_t>(numbers.back()));
    return player;
}

}  // namespace

BattlePlayerInfo::BattlePlayerInfo(int typeAvatar, int avatarId, int level, std::string playername)
    : m_PlayerName(std::move(playername)), m_Level(level), m_AvatarId(avatarId), m_TypeAvatar(typeAvatar) {}

BattlePlayerInfo::BattlePlayerInfo(int typeAvatar, int avatarId, int level, std::string playername,
                                   int avararFrameId)
    : BattlePlayerInfo(typeAvatar, avatarId, level, std::move(playername)) {
    // Stored directly, so unlike SetAvatarFrameId this constructor keeps a negative frame id.
    m_AvatarFrameId = avararFrameId;
}

ListBattleData::ListBattleData() = default;
ListBattleData::~ListBattleData() = default;

std::shared_ptr<ListBattleData> ListBattleData::Parse(const pbdson::PbListBattleResult& record,
                                                      bool addBonusToInventory) {
    engine::Debug::Log("-------- BATTLE ID: " + std::to_string(record.battleId()));
    // Has to come before BattleData is built and before the bonus is read, so a refused record
    // adds nothing to the inventory.
    if (!WithinAllowance(record)) return nullptr;
    auto data = std::make_shared<ListBattleData>();
    data->battleID = record.battleId();
    data->m_Mode = static_cast<ModePlay>(record.battleMode());
    engine::Debug::Log("----------------------- MODE REPLAY: " + ModePlayName(data->m_Mode));

    // A side missing from the record leaves its player pointer null, and its power is not read.
    if (record.attacker()) {
        data->m_PlayerAttack = PlayerOf(*record.attacker());
        data->m_PlayerAttack->m_Power = record.attackerPower();
    }
    if (record.defender()) {
        data->m_PlayerDefense = PlayerOf(*record.defender());
        data->m_PlayerDefense->m_Power = record.defenderPower();
        engine::Debug::Log("power :" + std::to_string(record.defenderPower()));
    }

    int number = 0;
    for (const pbdson::PbBattleResult& battle : record.aBattle()) {
        // A teamWin other than 1 or 2 scores for neither side: winners 1, 2, 1 give 2-1, and 1, 0,
        // 1 give 2-0.
        if (battle.teamWin() == 1) ++data->m_Team1Score;
        if (battle.teamWin() == 2) ++data->m_Team2Score;
        auto decoded = BattleData::ParsePbBattleInfo(battle);
        // m_Number counts from 1, while GetBattlePointDetail takes an index from 0, so battle
        // number 1 is index 0.
        decoded->m_Number = ++number;
        data->m_LstBattleData.push_back(std::move(decoded));
    }
    engine::Debug::Log("------SCORE BATTLE: " + std::to_string(data->m_Team1Score) + "-" +
                       std::to_string(data->m_Team2Score));
    // The outcome comes from the record's own teamWin, not from the scores counted above. Any
    // value but 1 is a loss, and NONE is never set here.
    data->m_ResultType = record.teamWin() == 1 ? BattleResultType::WIN : BattleResultType::LOSE;

    // Rewards are read in full, and with addBonusToInventory added, before the selection below
    // takes one out of m_BonusModel.
    data->m_BonusModel = BonusModel::ParseBonusReceived(record.aBonus(), addBonusToInventory);
    std::vector<ModelObject> decoys;
    if (auto preview = BonusModel::ParseBonusPreview(record.aFakeBonus()))
        decoys = preview->ToListModelObject(false);
    // A choice needs exactly two decoys. With any other number m_LstRewardSelection stays unset
    // and the bonus is left whole.
    if (decoys.size() == 2 && data->m_BonusModel) {
        ModelObject real = data->m_BonusModel->RemoveItemBonus(0);
        if (real) {
            // The real reward goes to the front, giving [real, decoy, decoy]; readers of the
            // selection rely on index 0 being the real one.
            decoys.insert(decoys.begin(), real);
            data->m_LstRewardSelection = std::move(decoys);
        } else {
            // The record is still returned, only without a reward selection.
            engine::Debug::LogError("------ ERROR IN PARSING BATTLE BONUS");
        }
    }
    // Counted after the selection, so a reward moved there is no longer part of this number.
    size_t count = data->m_BonusModel ? data->m_BonusModel->ToListModelObject(false).size() : 0;
    engine::Debug::Log("------ Number item in bonus: " + std::to_string(count));
    return data;
}

void ListBattleData::SetShowBattleTotalDamage() {
    for (const auto& battle : m_LstBattleData) {
        if (battle) battle->SetShowTotalDamage();
    }
}

std::shared_ptr<BattlePointDetail> ListBattleData::GetBattlePointDetail(int gameIndex) const {
    // With three battles, indexes 0 to 2 are valid, and -1 or 3 gives null.
    if (gameIndex < 0 || static_cast<size_t>(gameIndex) >= m_LstBattleData.size()) return nullptr;
    return m_LstBattleData[static_cast<size_t>(gameIndex)]->m_PointDetail;
}

// Takes the values as they are now. Parse does not set m_ArenaPointResult, so it must be put on
// the data before this runs to reach the popup. The reward selection is a copy, while the bonus
// and the players stay shared with the record.
BattleResultInfo::BattleResultInfo(const ListBattleData& data)
    : m_ResultType(data.m_ResultType),
      m_BonusModel(data.m_BonusModel),
      m_Mode(data.m_Mode),
      m_BattleId(data.battleID),
      m_LstRewardSelection(data.m_LstRewardSelection),
      m_ArenaPointResult(data.m_ArenaPointResult),
      m_Team1Score(data.m_Team1Score),
      m_Team2Score(data.m_Team2Score),
      m_AttackerInfo(data.m_PlayerAttack),
      m_DefenderInfo(data.m_PlayerDefense) {}
