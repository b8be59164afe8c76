#pragma once
// The crystal crown's newbie form: its own requests and rivals, the season reward in place of the top list.
#include "arena/CrystalCrownScene.h"

class CrystalCrownNewbieScene : public CrystalCrownScene {
public:
    CrystalCrownNewbieScene() : CrystalCrownScene(ArenaType::CRYSTAL_CROWN_NEWBIE) {}
};
