#pragma once
// The trial's newbie form: its own requests and rivals, the season reward in place of the top list.
#include "arena/TrialChampionScene.h"

class TrialOfNewbieScene : public TrialChampionScene {
public:
    TrialOfNewbieScene() : TrialChampionScene(ArenaType::TRIAL_OF_NEWBIE) {}
};
