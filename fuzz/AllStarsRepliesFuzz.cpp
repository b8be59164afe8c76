// What the game server sends the all-stars league: the status (550), the search, battle and tables (553,
// 554, 555, 561), the bought turns (560), the bet (562), the bet history (563) and the bracket (564) with
// its avatar texts. The first byte picks the reader, the rest is its input, handed to a bare component as
// the network controller would, or to the record readers directly.
#include "FuzzSupport.h"
#include "arena/AllStarBattleInfo.h"
#include "arena/AllStarsLeagueScene.h"
#include "arena/AllStarsResultScene.h"
#include "arena/PanelTopAllStarsPlayer.h"
#include "arena/PopupAllStarBet.h"
#include "arena/PopupAllStarBetHistory.h"
#include "engine/SceneObject.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

template <class T, int... Ids>
void Feed(const engine::Bytes& body) {
    T* component = engine::SceneObject::CreateUi("Reader")->Add<T>();
    (component->ProcessKEvent(Ids, &body), ...);
}

// A bet asked and its reply.
void Bet(const engine::Bytes& body) {
    auto* popup = engine::SceneObject::CreateUi("Reader")->Add<PopupAllStarBet>();
    popup->idBet = 1;
    popup->m_Pending = true;
    popup->ProcessKEvent(562, &body);
}

void Bracket(const engine::Bytes& body) {
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(&body);
    if (!list) return;
    int64_t countdown = 0;
    (void)AllStarBattleInfo::ReadBracket(*list, &countdown);
    (void)TopCellBetHistory::ReadHistory(*list);
}

void AvatarText(const engine::Bytes& body) {
    (void)AllStarBattleInfo::ReadAvatarText(std::string(body.begin(), body.end()));
}

constexpr Reader kReaders[] = {
    &Feed<AllStarsLeagueScene, 550, 560>,
    &Feed<AllStarsLeagueScene, 553, 555, 554>,
    &Feed<PanelTopAllStarsPlayer, 555, 561>,
    &Bet,
    &Feed<PanelAllStarsBetHistory, 563>,
    &Feed<AllStarsResultScene, 564>,
    &Bracket,
    &AvatarText,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FeedPicked(kReaders, data, size);
    return 0;
}
