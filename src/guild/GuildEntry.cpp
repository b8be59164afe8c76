/*
 * Unpacks the positional lists of a guild status reply into the session, then picks the next
 * screen from the id just stored, so the session is filled before either screen is opened.
 */
#include "guild/GuildEntry.h"

#include <string>

#include "engine/Debug.h"
#include "frame/gates/GateWayID.h"
#include "frame/utils/Utils.h"
#include "guild/PopupCreateGuild.h"
#include "home/HubEntries.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "state/context/GameContext.h"

namespace GuildEntry {

void OnGuildStatus(const engine::Bytes* data) {
    auto v = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // Stands in when parsing yields null, so the reads below still have a message to work on.
    pbdson::CommonVector empty;
    const pbdson::CommonVector& reply = v ? *v : empty;
    GameContext& context = GameContext::GetIntance();
    context.m_GuildName = Utils::GetListValue(reply.aString(), 0);
    context.m_GuildId = static_cast<int>(Utils::GetListValue(reply.aLong(), 0));
    context.m_GuildRole =
        Utils::GetGuildRoleFromServerPosition(static_cast<int>(Utils::GetListValue(reply.aLong(), 1)));
    engine::Debug::Log("------------ Status Guild id:" + std::to_string(context.m_GuildId));
    // Any id below 1 counts as no guild: 0 opens the popup, 1 already goes to the gateway.
    if (context.m_GuildId < 1)
        PopupCreateGuild::ShowUp();
    else
        HubEntries::Go(TeleportEx::GateWayID::GuildScene);
}

}  // namespace GuildEntry
