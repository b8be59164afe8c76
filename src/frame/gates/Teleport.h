#pragma once
// The one way into the client's features: Teleport::To(id) runs the id's gateway, which loads the
// feature's scene, opens a popup, or tells the player with a toast why not.
#include "engine/Behaviour.h"
#include "frame/gates/GateWayID.h"

namespace TeleportEx {

class Teleport : public engine::Behaviour {
public:
    // Ids outside 0 to 37 (negative ones too) go to the None gateway, which always refuses.
    static void To(GateWayID gatewaysID);
};

}  // namespace TeleportEx
