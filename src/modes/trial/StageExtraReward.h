#pragma once
// A marker on every third stage of the ladder: a click lists that stage's extra reward.
#include <memory>

#include "engine/Behaviour.h"

class BraveTrialStageInfoNew;

class StageExtraReward : public engine::Behaviour {
public:
    void OnClick();

    std::shared_ptr<BraveTrialStageInfoNew> stage;
};
