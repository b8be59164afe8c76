#pragma once
// A cell of the revival idol: the dead hero's head and the tick shown while it is selected.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}
class HeroHeadClickable;
class HeroModel;

class HeroRevival : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BraveTrialNew/HeroRevival";
    static void RegisterTemplate();

    void OnHeroClick();
    // The tick follows the hero's selection mark.
    void ShowTick();

    engine::Ref<HeroHeadClickable> heroHeadClickable;
    engine::Ref<engine::SceneObject> imgTick;
    std::shared_ptr<HeroModel> hm;
};
