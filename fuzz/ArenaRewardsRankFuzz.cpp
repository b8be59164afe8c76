// What the servers send the rival popup, the arena reward tables and the leaderboard: the rival search
// replies (333, 341, 553), the reward bands (335, 358, 1027, 1049) of each arena's reward popup, and the
// two leaderboard JSON replies (7897, 7898), read by their parsers and by the scene component. The first
// byte picks the reader, the rest is its input, handed over as the network controller would.
#include <string>

#include "FuzzSupport.h"
#include "arena/PopupArenaRewardNew.h"
#include "arena/PopupArenaRival.h"
#include "arena/rank/RankSceneController.h"
#include "engine/SceneObject.h"
#include "requests/DataSender.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

void Rivals(const engine::Bytes& body) {
    auto* popup = engine::SceneObject::CreateUi("Reader")->Add<PopupArenaRival>();
    for (int id : {DataSender::CRYSTAL_SEARCH_OPPONENT, DataSender::TRIAL_CHAMP_SEARCH_OPPONENT,
                   DataSender::ALL_STARS_LEAGUE_SEARCH_OPPONENT})
        popup->ProcessKEvent(id, &body);
}

// Each arena's popup takes its own reply; the others pass it by.
void RewardBands(const engine::Bytes& body) {
    for (ArenaType type : {ArenaType::CRYSTAL_CROWN, ArenaType::TRIAL_OF_CHAMPION, ArenaType::CRYSTAL_CROWN_NEWBIE,
                           ArenaType::TRIAL_OF_NEWBIE}) {
        auto* popup = engine::SceneObject::CreateUi("Reader")->Add<PopupArenaRewardNew>();
        popup->m_ArenaType = type;
        for (int id : {DataSender::ARENA_REWARD, DataSender::TRIAL_CHAMP_REWARD_BONUS,
                       DataSender::CRYSTAL_NEWBIE_REWARD_BONUS, DataSender::TRIAL_CHAMP_NEWBIE_REWARD_BONUS})
            popup->ProcessKEvent(id, &body);
    }
}

void Leaderboard(const engine::Bytes& body) {
    const std::string text(body.begin(), body.end());
    (void)RankSceneController::ParseRankItem(text);
    (void)RankSceneController::ParsePlayerRankInfo(text);
    (void)RankSceneController::ParseMyRank(text, 42);
    auto* scene = engine::SceneObject::CreateUi("Reader")->Add<RankSceneController>();
    scene->ProcessKEvent(DataSender::GET_BANG_XEP_HANG, &body);
    scene->ProcessKEvent(DataSender::GET_LIST_PLAYER_RATINGS, &body);
}

constexpr Reader kReaders[] = {&Rivals, &RewardBands, &Leaderboard};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FeedPicked(kReaders, data, size);
    return 0;
}
