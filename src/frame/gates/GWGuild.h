#pragma once
// The guild gateway: the table's campaign test and refusal; past them, a player in a guild enters the
// guild scene and one without a guild is asked to join one first.
#include "frame/gates/GateWay.h"

namespace TeleportEx::GateWays {

class GWGuild : public GateWay {
public:
    bool Check() override;
    // In a guild (GameContext::m_GuildId above 0): "GuildScene". Otherwise a message box with a join
    // button that opens the create-or-join popup and a close button without an action.
    void Go() override;
    void ShowDesc() override;
};

}  // namespace TeleportEx::GateWays
