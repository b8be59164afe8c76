// What the game server sends the guild-war screens: 2100-2108 and the log's replay 97. The first byte
// picks the reader, the rest is its payload: the war scene (status, members, attack), the registration
// popup (status, members, the acknowledgements), the log (2106, 97), the history (2107), the reward
// preview (2108) and the war records' own readers. A few frames run what the replies started.
#include "FuzzSupport.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "guild/GuildWarScene.h"
#include "guild/PopupGuildWarHistory.h"
#include "guild/PopupGuildWarLog.h"
#include "guild/PopupPrepareGuildWar.h"
#include "guild/war/GuildWarData.h"
#include "guild/war/PopupGuildWarReward.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"

namespace {

template <class T>
void Feed(int eventId, const engine::Bytes& body) {
    engine::SceneObject* go = engine::SceneObject::CreateUi("Host");
    T* host = go->Add<T>();
    host->ProcessKEvent(eventId, &body);
    for (int i = 0; i < 4; ++i) engine::Engine::RunFrame(1.0f / 4);
}

void Records(const engine::Bytes& body) {
    if (auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(&body)) {
        GuildWarData war = GuildWarData::FromStatus(*list);
        war.ComputeTotals(GuildWarScene::NUM_ATTACK_PER_MEMBER);
        GuildWarLog::ListFromReply(*list, {1, 1, "a"}, {2, 2, "b"});
        GuildWarHistory::ListFromReply(*list);
    }
    if (auto members = NetworkController::ParsePb<pbdson::PbListWarClanUser>(&body))
        GuildWarPlayer::ListFromReply(*members, members->clanId());
}

using Reader = void (*)(const engine::Bytes&);
const Reader kReaders[] = {
    [](const engine::Bytes& b) { Feed<GuildWarScene>(DataSender::GUILD_WAR_STATUS, b); },
    [](const engine::Bytes& b) { Feed<GuildWarScene>(DataSender::GUILD_WAR_GET_REGISTER_MEMBER, b); },
    [](const engine::Bytes& b) { Feed<GuildWarScene>(DataSender::GUILD_WAR_ATTACK, b); },
    [](const engine::Bytes& b) { Feed<PopupPrepareGuildWar>(DataSender::GUILD_WAR_GET_REGISTER_MEMBER, b); },
    [](const engine::Bytes& b) { Feed<PopupPrepareGuildWar>(DataSender::GUILD_WAR_APPLY_MEMBER, b); },
    [](const engine::Bytes& b) { Feed<PopupPrepareGuildWar>(DataSender::GUILD_WAR_REGISTER_LINEUP, b); },
    [](const engine::Bytes& b) {
        if (auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(&b)) {
            engine::SceneObject* go = engine::SceneObject::CreateUi("Host");
            go->Add<PopupPrepareGuildWar>()->ApplyStatus(*list);
        }
    },
    [](const engine::Bytes& b) { Feed<PopupGuildWarLog>(DataSender::GUILD_WAR_GET_BATTLE_LOG, b); },
    [](const engine::Bytes& b) { Feed<PopupGuildWarLog>(DataSender::BATTLE_REPLAY, b); },
    [](const engine::Bytes& b) { Feed<PopupGuildWarHistory>(DataSender::GUILD_WAR_GET_HISTORY, b); },
    [](const engine::Bytes& b) { Feed<PopupGuildWarReward>(DataSender::GUILD_WAR_PREVIEW_REWARD, b); },
    &Records,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FeedPicked(kReaders, data, size);
    return 0;
}
