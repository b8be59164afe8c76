#pragma once
// Team strips: HeroesLineup is a fixed row of heads (some heroes hidden); LineUp places a team's
// heads in two rows with the team's pet head, each head opening the hero's brief sheet.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}
class HeroHeadClickable;
class HeroModel;
class PetHeadUI;
class PetModel;

class HeroesLineup : public engine::Behaviour {
public:
    // Head i shows hero i; heads past the list switch off. A hero without a weapon gene gets the
    // hidden head, and its model's star becomes 5. The last argument is not read.
    void SetLineup(const std::vector<std::shared_ptr<HeroModel>>& lstHeroModel, bool showHpBar,
                   bool hideEmptyHero);
    void SetEmpty();
    void SetLineUpSecret();

    std::vector<engine::Ref<HeroHeadClickable>> m_LstGoHeroHead;
};

class LineUp : public engine::Behaviour {
public:
    static constexpr int kFrontRow = 3;
    // The head each placed hero gets (a HeroHeadClickable); the in-scene m_headUI is the sample the
    // layout shows until the first set-up.
    static constexpr const char* kHeadTemplatePath = "Prefabs/Misc/LineUpHead";
    static void RegisterTemplate();

    // Heads of an earlier call are removed first. showHp is not read: the heads never show HP.
    void SetUp(const std::vector<std::shared_ptr<HeroModel>>& lstHero, std::shared_ptr<PetModel> petmodel,
               bool showHp, bool secret);

    engine::Ref<PetHeadUI> m_PetHeadUI;
    engine::Ref<HeroHeadClickable> m_headUI;
    engine::Ref<engine::SceneObject> tf_front;
    engine::Ref<engine::SceneObject> tf_back;

private:
    std::vector<engine::Ref<engine::SceneObject>> m_Heads;
};
