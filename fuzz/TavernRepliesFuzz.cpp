// What the game server sends the tavern: the board 222 and the quest replies 223 to 228. The first byte
// picks the reader, the rest is its input; each read reply is then used as the board uses it.
#include "FuzzSupport.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/tavern/TarvenQuestInfo.h"
#include "shop/tavern/TarvenScene.h"
#include "state/bonus/BonusModel.h"

namespace {

void Board(const engine::Bytes& body) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(&body);
    if (!reply) return;
    TarvenQuestInfo::Status status = TarvenQuestInfo::ReadStatus(*reply);
    TarvenQuestInfo::SortBoard(status.m_Quests);
    for (const auto& quest : status.m_Quests)
        for (const QuestRequirement& requirement : quest->m_LstRequirement) (void)requirement.m_HeroId;
}

// 223 and 224 carry a received reward list alone; 225 to 228 their quest numbers first.
constexpr int kQuestReplies[] = {DataSender::TARVEN_SPEED_UP_QUEST, DataSender::TARVEN_SWITCH_LOCK_QUEST,
                                 DataSender::TARVEN_START_QUEST, DataSender::TARVEN_COMPLETED_QUEST};

void Quest(int pick, const engine::Bytes& body) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(&body);
    if (!reply) return;
    if (pick == 0) {
        BonusModel::ParseBonusReceived(reply->aLong(), false);
        return;
    }
    if (auto quest = TarvenScene::ReadQuestReply(kQuestReplies[(pick - 1) % 4], reply->aLong()))
        BonusModel::ParseBonusReceived(quest->m_Reward, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    const int pick = data[0] % 6;
    if (pick == 5)
        Board(body);
    else
        Quest(pick, body);
    fuzzsupport::Stop();
    return 0;
}
