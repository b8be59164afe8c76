#pragma once
// One hero slot of the quest popup: empty (a tap asks the popup for a hero) or filled (taps ignored).
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class TreeBuilder;
}
class HeroHeadUI;
class HeroModel;

class SlotHeroQuest : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Tarven/SlotHeroQuest";
    using SlotClick = std::function<void(SlotHeroQuest*)>;

    static void RegisterTemplate();

    void SetSlotEmpty();
    // Shows the hero without its level.
    void FillHero(std::shared_ptr<HeroModel> hm);
    void OnSlotClick();

    engine::Ref<HeroHeadUI> m_HeroHeadUI;
    bool m_HasFilled = false;
    SlotClick m_SlotClickCallback;
    int m_SlotIndex = -1;
    std::shared_ptr<HeroModel> m_HeroModel;
};
