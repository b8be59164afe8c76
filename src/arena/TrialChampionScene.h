#pragma once
// The trial of champion, the multi-team ladder; its newbie form derives from it.
#include "arena/ArenaLadderScene.h"

class TrialChampionScene : public ArenaLadderScene {
public:
    TrialChampionScene() : TrialChampionScene(ArenaType::TRIAL_OF_CHAMPION) {}

protected:
    explicit TrialChampionScene(ArenaType arenaType) : ArenaLadderScene(arenaType) {}
};
