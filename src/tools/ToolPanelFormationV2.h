#pragma once
// The developer's own team of a tool-battle scene as draggable hero figures on six slots: a drop moves a
// figure to an empty slot or exchanges it with the figure there, a click takes the hero out. The scene
// owns the team and refreshes the panel after each change. ToolPanelFormation is the older scene's twin.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "state/models/HeroFaction.h"

namespace engine {
class SceneObject;
}  // namespace engine
class HeroModel;
class HeroPrefabDragDrop;
class HeroesTeam;

class ToolPanelFormationV2 : public engine::Behaviour {
public:
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/ToolPanelFormationV2";
    static constexpr unsigned PREFAB = 1;
    // Drops farther than this from every slot go back.
    static constexpr float kDropRadius = 80;

    // The panel: six slots ("Slot0".."Slot5", each with its empty-slot marker) and the figures' container
    // ("Heroes").
    static void RegisterTemplate();

    std::vector<engine::Ref<engine::SceneObject>> m_LstSlot;
    float m_PaddingY = 30;
    bool m_AllowRemoveHero = false;
    engine::Ref<engine::SceneObject> m_TransformContainer;
    std::function<void(std::shared_ptr<HeroesTeam>)> m_callback;  // kept; nothing calls it
    bool m_ShowHeroHp = false;
    bool m_HasSwapHeroPosition = false;
    bool m_OnTutorial = false;
    int maxHero = 6;
    std::shared_ptr<HeroesTeam> m_team;
    std::function<void(std::shared_ptr<HeroesTeam>)> callback;
    HeroList m_Heroes;
    std::shared_ptr<HeroList> m_LstAllHeroes;

    void Awake() override;
    void SetHeroFomation(std::shared_ptr<HeroesTeam> team);
    void SetHeroPrefab(std::shared_ptr<HeroModel> heroModel, int slotIndex);
    engine::Vec2 GetSlotPosition(int slotIndex) const;
    HeroPrefabDragDrop* GetHeroHeadAtSlot(int slotIdx) const;
    bool RemoveHeroFromFormation(int64_t heroId);
    int GetFreeSlot() const;
    void GetHeroesFormation(HeroesTeam& team) const;
    int64_t GetFormationPower() const;
    std::vector<HeroFaction> GetListHeroFactionFull() const;
    std::vector<HeroFaction> GetListHeroFaction() const;
    void MoveFormation1Down();
    void MoveFormation2Down();
    void MoveFormation2Up();
    void MoveFormation3Up();
    void SwitchHeroHeadSlot(int slotIndex1, int slotIndex2);
    int CountHeroInFormation() const { return static_cast<int>(Figures().size()); }
    int GetNumberHero() const { return CountHeroInFormation(); }
    void DisableHeroDragDrop();
    void SetMaxHero(int number) { maxHero = number; }
    void SetHeroRemoveCallback(std::function<void(int64_t, int)> cb) { m_HeroRemoveCallback = std::move(cb); }
    void Clear();
    void OnHeroPrefabClick(HeroPrefabDragDrop* figure);
    void OnHeroprefabDrop(HeroPrefabDragDrop* figure, engine::Vec2 dropPosition);

    unsigned Type() const { return TYPE; }

private:
    std::vector<HeroPrefabDragDrop*> Figures() const;
    engine::SceneObject* Marker(int slotIndex) const;
    void ShowMarker(int slotIndex, bool shown) const;
    int SortingOrderOf(int slotIndex) const;
    // Row moves: pairs (i, i + offset) for i in [from, to), when the panel has at least needSlots slots.
    void MoveRow(int needSlots, int from, int to, int offset);
    // Logged: a slot the team's six entries do not reach.
    bool InTeam(int slotIndex) const;

    std::vector<engine::Ref<engine::SceneObject>> m_LstHeroHead;
    std::function<void(int64_t, int)> m_HeroRemoveCallback;
    unsigned TYPE = 0;
};

class ToolPanelFormation : public ToolPanelFormationV2 {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/ToolPanelFormation";
    static void RegisterTemplate();
};
