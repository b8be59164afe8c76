// What the game server sends the arenas: a player of a rival, top or profile list (ImportFromPbUser and
// the rival chunks), the hub's status (327), the ladder statuses (328, 336, 1020, 1040) with the search and
// battle replies of the same scenes, the ticket purchases (332, 1024) and the battle records (329, 337,
// 1021, 1041, 551). The first byte picks the reader, the rest is its input, handed to a bare component as
// the network controller would.
#include "FuzzSupport.h"
#include "arena/ArenaBattleRecord.h"
#include "arena/ArenaPlayer.h"
#include "arena/ArenaRivalManager.h"
#include "arena/ArenaScene.h"
#include "arena/CrystalCrownNewbieScene.h"
#include "arena/CrystalCrownScene.h"
#include "arena/PanelPlayerArenaInfo.h"
#include "arena/PlayerInfoData.h"
#include "arena/PopupArenaBattleRecord.h"
#include "arena/TrialChampionScene.h"
#include "arena/TrialOfNewbieScene.h"
#include "engine/SceneObject.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

template <class T, int... Ids>
void Feed(const engine::Bytes& body) {
    T* component = engine::SceneObject::CreateUi("Reader")->Add<T>();
    (component->ProcessKEvent(Ids, &body), ...);
}

// A list of players as every arena list reads it: each imported, profiled and handed out in chunks.
void Players(const engine::Bytes& body) {
    auto list = NetworkController::ParsePb<pbdson::PbListUser>(&body);
    if (!list) return;
    auto players = std::make_shared<ArenaPlayerList>();
    for (const pbdson::PbUser& user : list->aUser()) {
        players->push_back(std::make_shared<ArenaPlayer>(user));
        (void)players->back()->ToPlayerInfoData();
    }
    ArenaRivalManager manager;
    manager.SetListArenaPlayer(std::move(players));
    while (manager.HasNextList()) (void)manager.GetNextList();
}

// One player alone (the profile's 119).
void Player(const engine::Bytes& body) {
    if (auto user = NetworkController::ParsePb<pbdson::PbUser>(&body))
        (void)ArenaPlayer(*user).ToPlayerInfoData();
}

void Records(const engine::Bytes& body) {
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(&body);
    if (!list) return;
    (void)ArenaBattleRecord::FromList(*list, false, ArenaType::CRYSTAL_CROWN, 42);
    (void)ArenaBattleRecord::FromList(*list, true, ArenaType::ALL_STARS_LEAGUE, 42);
}

constexpr Reader kReaders[] = {
    &Players,
    &Player,
    &Feed<ArenaScene, 327>,
    &Feed<CrystalCrownScene, 327, 328, 333, 334>,
    &Feed<CrystalCrownNewbieScene, 327, 1020, 1025, 1026>,
    &Feed<TrialChampionScene, 327, 336, 341, 342>,
    &Feed<TrialOfNewbieScene, 327, 1040, 1044, 1045>,
    &Feed<PanelPlayerArenaInfo, 332, 1024>,
    &Records,
    &Feed<PopupArenaBattleRecord, 329, 337, 1021, 1041, 551>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FeedPicked(kReaders, data, size);
    return 0;
}
