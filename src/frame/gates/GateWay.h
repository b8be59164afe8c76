#pragma once
// A gateway knows whether the player may enter its feature now (Check), how to enter it (Go) and how
// to say no (ShowDesc). Nearly every gateway follows one rule table (GateWay.cpp): an unlock test on
// the campaign progress, the main quest, the player level or the VIP level, the scene named after its
// id, and a refusal toast. The gateways are stateless and made anew for every call, so a feature opens
// on the first call after its value passes the threshold.
#include "frame/gates/GateWayID.h"

namespace TeleportEx {

class GateWay {
public:
    virtual ~GateWay() = default;

    virtual bool Check() = 0;
    virtual void Go() = 0;
    virtual void ShowDesc() = 0;

    // Go when Check passes, else ShowDesc.
    void Excute();
};

namespace GateWays {

// The table's unlock test for the id; an id outside the table never passes.
bool PassesUnlock(GateWayID id);
// The table's refusal toast for the id (none for gateways that never refuse).
void ShowRefusal(GateWayID id);

// Every gateway but the guild's: the table's test and refusal, and Go loads the scene of the id's
// name through Utils::LoadScene. An id outside the table behaves as None.
class GWScene : public GateWay {
public:
    explicit GWScene(GateWayID id);

    bool Check() override;
    void Go() override;
    void ShowDesc() override;

private:
    GateWayID m_Id;
};

}  // namespace GateWays
}  // namespace TeleportEx
