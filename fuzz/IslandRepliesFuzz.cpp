// What the game server sends the home island (its status 411 and mine counters, 416 and 425), its raid
// zone (417-421, 423), the sealed land (650-654, 279) and the event raid (316-318, 349). The first byte picks
// the reader, the rest is its input, handed to a bare component as the network controller would.
#include "FuzzSupport.h"
#include "campaign/CelestialModel.h"
#include "campaign/IslandScene.h"
#include "campaign/raid/IslandRaid.h"
#include "engine/SceneObject.h"
#include "modes/PopupListRaidChallenge.h"
#include "modes/sealedland/PanelCenterSealedLand.h"
#include "modes/sealedland/SealedLandRewardMng.h"
#include "modes/sealedland/SealedLandScene.h"
#include "modes/sealedland/SealedLandSelectBattle.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "state/context/GameContext.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

template <class T>
T* Make() {
    return engine::SceneObject::CreateUi("Reader")->Add<T>();
}

template <class T, int... Ids>
void Feed(const engine::Bytes& body) {
    T* component = Make<T>();
    (component->ProcessKEvent(Ids, &body), ...);
}

// The island's status as its scene reads it.
void IslandStatus(const engine::Bytes& body) {
    std::vector<std::vector<int64_t>> vectors;
    if (auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(&body))
        for (const auto& v : reply->aVector()) vectors.push_back(v.aLong());
    GameContext::GetIntance().m_CelestialIsland->ApplyStatus(vectors);
}

// The mines' counters after a status (416, 425).
void MineUpdate(const engine::Bytes& body) {
    IslandStatus(body);
    if (auto reply = NetworkController::ParsePb<pbdson::CommonVector>(&body))
        GameContext::GetIntance().m_CelestialIsland->ApplyMineUpdate(reply->aLong());
}

constexpr Reader kReaders[] = {
    &IslandStatus,
    &MineUpdate,
    &Feed<IslandScene, 417, 418, 420, 421>,
    &Feed<IslandScene, 419>,
    &Feed<IslandScene, 423>,
    &Feed<SealedLandScene, 650, 651, 653>,
    &Feed<SealedLandSelectBattle, 654>,
    &Feed<PanelCenterSealedLand, 279, 652>,
    &Feed<PopupListRaidChallenge, 279, 316, 318, 349>,
    &Feed<PopupListRaidChallenge, 317>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    SealedLandRewardMng::ResetInstance();
    GameContext::GetIntance().m_CelestialIsland = std::make_shared<CelestialModel>();
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    kReaders[data[0] % (sizeof(kReaders) / sizeof(kReaders[0]))](body);
    fuzzsupport::Stop();
    return 0;
}
