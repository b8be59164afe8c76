/*
 * Creates the gateway for an id, GWGuild for GuildScene and GWScene for the rest, runs it and
 * destroys it on return.
 */
#include "frame/gates/Teleport.h"

#include <memory>

#include "frame/gates/GWGuild.h"
#include "frame/gates/GateWay.h"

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
