#include "battle/record/ListBattleData.h"

#include "battle/record/BattleData.h"
#include "battle/record/BattlePointDetail.h"
#include "engine/Debug.h"
#include "frame/utils/Utils.h"
#include "net/proto/BattleMessages.h"
#include "state/bonus/BonusModel.h"

namespace {

// Avatar kind, avatar id and level are numbers 1 to 3, the name text 0, the frame the last number.
std::shared_ptr<BattlePlayerInfo> PlayerOf(const pbdson::CommonVector& vector) {
    const auto& numbers = vector.aLong();
    auto player = std::make_shared<BattlePlayerInfo>(static_cast<int32_t>(Utils::GetListValue(numbers, 1)),
                                                     static_cast<int32_t>(Utils::GetListValue(numbers, 2)),
                                                     static_cast<int32_t>(Utils::GetListValue(numbers, 3)),
                                                     Utils::GetListValue(vector.aString(), 0));
    if (!numbers.empty()) player->SetAvatarFrameId(static_cast<int32_t>(numbers.back()));
    return player;
}

}  // namespace

BattlePlayerInfo::BattlePlayerInfo(int typeAvatar, int avatarId, int level, std::string playername)
    : m_PlayerName(std::move(playername)), m_Level(level), m_AvatarId(avatarId), m_TypeAvatar(typeAvatar) {}

BattlePlayerInfo::BattlePlayerInfo(int typeAvatar, int avatarId, int level, std::string playername,
                                   int avararFrameId)
    : BattlePlayerInfo(typeAvatar, avatarId, level, std::move(playername)) {
    m_AvatarFrameId = avararFrameId;
}

ListBattleData::ListBattleData() = default;
ListBattleData::~ListBattleData() = default;

std::shared_ptr<ListBattleData> ListBattleData::Parse(const pbdson::PbListBattleResult& record,
                                                      bool addBonusToInventory) {
    engine::Debug::Log("-------- BATTLE ID: " + std::to_string(record.battleId()));
    auto data = std::make_shared<ListBattleData>();
    data->battleID = record.battleId();
    data->m_Mode = static_cast<ModePlay>(record.battleMode());
    engine::Debug::Log("----------------------- MODE REPLAY: " + ModePlayName(data->m_Mode));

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
        if (battle.teamWin() == 1) ++data->m_Team1Score;
        if (battle.teamWin() == 2) ++data->m_Team2Score;
        auto decoded = BattleData::ParsePbBattleInfo(battle);
        decoded->m_Number = ++number;
        data->m_LstBattleData.push_back(std::move(decoded));
    }
    engine::Debug::Log("------SCORE BATTLE: " + std::to_string(data->m_Team1Score) + "-" +
                       std::to_string(data->m_Team2Score));
    data->m_ResultType = record.teamWin() == 1 ? BattleResultType::WIN : BattleResultType::LOSE;

    data->m_BonusModel = BonusModel::ParseBonusReceived(record.aBonus(), addBonusToInventory);
    std::vector<ModelObject> decoys;
    if (auto preview = BonusModel::ParseBonusPreview(record.aFakeBonus()))
        decoys = preview->ToListModelObject(false);
    if (decoys.size() == 2 && data->m_BonusModel) {
        ModelObject real = data->m_BonusModel->RemoveItemBonus(0);
        if (real) {
            decoys.insert(decoys.begin(), real);
            data->m_LstRewardSelection = std::move(decoys);
        } else {
            engine::Debug::LogError("------ ERROR IN PARSING BATTLE BONUS");
        }
    }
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
    if (gameIndex < 0 || static_cast<size_t>(gameIndex) >= m_LstBattleData.size()) return nullptr;
    return m_LstBattleData[static_cast<size_t>(gameIndex)]->m_PointDetail;
}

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
