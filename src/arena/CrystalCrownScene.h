#pragma once
// The crystal crown, the single-team ladder; its newbie form derives from it.
#include "arena/ArenaLadderScene.h"
#include "engine/Ref.h"

class CrystalCrownScene : public ArenaLadderScene {
public:
    CrystalCrownScene() : CrystalCrownScene(ArenaType::CRYSTAL_CROWN) {}

    // Set when either form starts; the rival cells read the defence line-up from it.
    static engine::Ref<CrystalCrownScene> Instance;

    void Start() override;

protected:
    explicit CrystalCrownScene(ArenaType arenaType) : ArenaLadderScene(arenaType) {}
};
