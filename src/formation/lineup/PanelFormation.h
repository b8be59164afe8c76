#pragma once
// The current team of the line-up popup as hero figures on six slot marks: a figure dragged onto
// another mark moves there (or changes places with the figure standing there) and the team's slot ids
// follow; a tapped figure leaves the team. Figures of a slot whose hero is unchanged are kept.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
}
class CanvasHero;
class HeroDetail;
class HeroModel;
class HeroPrefabDragDrop;
class HeroesTeam;
class PopupFormationDynamic;

class PanelFormation : public engine::Behaviour {
public:
    static constexpr int PREFAB = 1;
    static constexpr int HEAD = 2;
    // A drop lands on the nearest mark closer than this.
    static constexpr float kDropDistance = 80;
    static constexpr float kFigureScale = 0.8f;
    // A line-up figure's label (either may be null): the detail under the feet, the figure's own name
    // line hidden.
    static void PutLabelUnderFeet(HeroDetail* detail, CanvasHero* figure);

    // Shows the team (the popup's own object, kept until the next call).
    void SetHeroFomation(HeroesTeam& team);
    // The lowest slot without a figure while fewer figures stand than the team's maximum; else -1.
    int GetFreeSlot() const;
    // When removing is allowed: the hero's figure leaves (its placeholder shows); false otherwise or
    // when the hero is not on the panel.
    bool RemoveHeroFromFormation(int64_t heroId);
    int CountHeroInFormation() const { return static_cast<int>(m_LstHeroHead.size()); }
    int GetNumberHero() const { return CountHeroInFormation(); }
    // The mark's position raised by m_PaddingY; the origin (logged) for an index beyond the marks.
    engine::Vec2 GetSlotPosition(int slotIndex) const;

    void OnHeroprefabDrop(HeroPrefabDragDrop* figure, engine::Vec2 dropPosition);
    void OnHeroPrefabClick(HeroPrefabDragDrop* figure);

    void MoveFormation1Down() { SwitchRows(0, 6, 12); }
    void MoveFormation2Down() { SwitchRows(6, 12, 18); }
    void MoveFormation2Up() { SwitchRows(6, 0, 12); }
    void MoveFormation3Up() { SwitchRows(12, 6, 18); }
    void SwitchHeroHeadSlot(int slotIndex1, int slotIndex2);
    // Resets the team and writes each figure's hero into its slot.
    void GetHeroesFormation(HeroesTeam& team) const;
    int64_t GetFormationPower() const;
    void DisableHeroDragDrop();
    std::string GetStringToastRequireHero() const { return {}; }
    void SetMaxHero(int value) { maxHero = value; }
    void SetListTeamMaxHero(std::optional<std::vector<int32_t>> value) { arrTeamMaxHero = std::move(value); }
    void SetHeroRemoveCallback(std::function<void(int64_t)> cb) { m_HeroRemoveCallback = std::move(cb); }

    std::vector<engine::Ref<engine::SceneObject>> m_LstSlot;
    float m_PaddingY = 30;
    std::vector<engine::Ref<HeroPrefabDragDrop>> m_LstHeroHead;
    bool m_AllowRemoveHero = false;
    engine::Ref<engine::SceneObject> m_TransformContainer;
    std::function<void(int64_t)> m_HeroRemoveCallback;
    bool m_ShowHeroHp = false;
    bool m_HasSwapHeroPosition = false;
    int TYPE = PREFAB;
    int maxHero = 6;
    std::optional<std::vector<int32_t>> arrTeamMaxHero;
    HeroesTeam* m_team = nullptr;  // not owned: the popup's current team
    std::function<void(HeroesTeam&)> callback;
    std::vector<std::shared_ptr<HeroModel>> lstHeroModel;
    engine::Ref<PopupFormationDynamic> formationDynamic;

private:
    // The figure standing exactly on the slot's position, not on its way out; null when none.
    HeroPrefabDragDrop* FigureAt(int slotIndex) const;
    HeroPrefabDragDrop* FigureOfSlot(int slotIndex) const;
    HeroPrefabDragDrop* MakeFigure();
    void ShowPlaceholder(int slotIndex, bool shown);
    int SortingOrderOf(int slotIndex) const;
    std::string SortingLayer() const;
    void Forget(HeroPrefabDragDrop* figure);
    void SwitchRows(int from, int to, int marksNeeded);
};
