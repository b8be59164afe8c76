#pragma once
// One hero a support slot offers: its head, its power and its table hero's detail.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
class HeroHeadClickable;
class HeroModel;

class CellMFHeroSupport : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/CellMFHeroSupport";

    static void RegisterTemplate();

    void SetHero(std::shared_ptr<HeroModel> hm);
    void ButtonViewInfoClick();

    std::shared_ptr<HeroModel> m_HeroModel;
    engine::Ref<HeroHeadClickable> m_HeroHead;
    engine::Ref<engine::Text> m_TextPower;
    std::function<void(int64_t)> m_CellClickCb;
};
