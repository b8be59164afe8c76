#pragma once
// The orb panel: a faction badge picked (abyss half a second after the panel starts), then one or ten
// heroes of that faction drawn with orbs (212); the reveal pauses on heroes above four stars.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "state/models/HeroFaction.h"

namespace engine {
class SceneObject;
}

class SummonFactionSelect : public engine::Behaviour {
public:
    static constexpr float kSelectSeconds = 0.2f;

    // Selected: the mark shows and the content moves to the select point in 0.2 s; otherwise the mark
    // hides and the content goes back to (0, 0) at once.
    void SetSelected(bool select);
    void OnClick();

    engine::Ref<engine::SceneObject> m_GoContent;
    engine::Ref<engine::SceneObject> m_GoPointSelect;
    engine::Ref<engine::SceneObject> m_GoImageSelect;
    HeroFaction m_Faction = HeroFaction::ABYSS;
    std::function<void(HeroFaction)> m_SelectedCb;
};

class BoxOrbSummon : public MonoEventHandler {
public:
    static constexpr float kPreselectDelay = 0.5f;

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void OnFactionSelected(HeroFaction faction);
    void ButtonSummon1Click();
    void ButtonSummon10Click();
    void HelpClick();
    void ButtonInfoClick();

    HeroFaction m_FactionSelected = HeroFaction::UNKNOWN;
    std::vector<engine::Ref<SummonFactionSelect>> m_ListFactionSelect;

private:
    void Summon(int number);
};
