#pragma once
// The hero list scene: the owned heroes or the dictionary of every released hero in a grid with
// faction tabs and sorts, the hero count against the capacity; a hero opens the hero screen.
#include "frame/base/BaseScene.h"

class HeroListNewScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "HeroListNewScene";
};
