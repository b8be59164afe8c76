#pragma once
// A display cell of a hero given back and its number.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class TreeBuilder;
}  // namespace engine
class HeroHeadUI;
class HeroModel;

class HeroMaterialReturn : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/FusingHero/HeroMaterialReturn";

    static void RegisterTemplate();
    static void Build(engine::TreeBuilder& b, const std::string& path);

    void SetHeroMaterial(std::shared_ptr<HeroModel> hm, int number);

    engine::Ref<HeroHeadUI> m_HeroHeadUI;
    engine::Ref<engine::Text> m_TextNumber;
};
