/*
 * Chooses a gateway by scene id, with a class of its own for the guild scene, and runs it. The
 * gateway is destroyed when To returns.
 */
#include "frame/Teleport.h"

#include <memory>

#include "frame/GWGuild.h"
#include "frame/GateWay.h"

namespace TeleportEx {

void Teleport::To(GateWayID gatewaysID) {
    std::unique_ptr<GateWay> gateway;
    if (gatewaysID == GateWayID::GuildScene)
        gateway = std::make_unique<GateWays::GWGuild>();
    else
        gateway = std::make_unique<GateWays::GWScene>(gatewaysID);
    gateway->Excute();
}

}  // namespace TeleportEx
