#pragma once
// The older line-up editor: every team of a multi-team line-up side by side with the opposing teams.
// The player reorders whole teams by dragging one team cell onto another; closing asks whether to
// save and hands the hero ids (six per team, 0 for an empty slot) to m_CloseCB.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "formation/lineup/CellTeam.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
}
class CellTeamOpp;
class DropOutArea;
class FormationEnemyData;
class HeroRuleModel;
class HeroesFormation;
class HeroesFormationRule;
class PopupFormationDynamic;

class PanelLineUp : public BasePopup, public CellTeamEvents {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PanelLineUp";
    static constexpr int kMaxTeamShow = 5;
    using CloseCallback = std::function<void(const std::vector<int64_t>&)>;

    // What the editor reads of the open line-up popup: its enemy (may be absent), its rule (the team
    // count), its line-up and the heroes it offers.
    struct Source {
        const FormationEnemyData* enemy = nullptr;
        const HeroesFormationRule* rule = nullptr;
        const HeroesFormation* formation = nullptr;
        const std::vector<std::shared_ptr<HeroRuleModel>>* heroes = nullptr;
    };

    // The template under the canvas new UI goes on, filled from the source; null without the template.
    static PanelLineUp* ShowUp(const Source& popupmain);
    // The same over the open line-up popup: its enemy, rule, line-up and judged heroes as they are now.
    static PanelLineUp* ShowUp(PopupFormationDynamic* popupmain);
    static void RegisterTemplate();

    // Forwards every team cell's events to the panel's and the drop area's to DropOutsideUI.
    void Awake() override;
    void Init(const Source& popupmain);
    void HideAll();
    // The base close, then the save question; accepting runs m_CloseCB with the ids.
    void ClosePopup() override;
    // Per team cell in order, up to the first without data: its six slot ids, 0 for an empty slot.
    std::vector<int64_t> CollectHeroIds() const;

    void BeginDrag(CellTeam* cell);
    void Drag(CellTeam* cell);
    void EndDrag(CellTeam* cell);
    void Drop(CellTeam* target);
    void OnClick(CellTeam* cell);
    void Enter(CellTeam* cell);
    void Exit(CellTeam* cell);
    void DropOutsideUI();
    // Runs the action with the cell when both are there.
    static void EventHelper(CellTeam* cell, const std::function<void(CellTeam*)>& action);

    engine::Ref<engine::SceneObject> tf_PlayerTeam;
    std::vector<engine::Ref<CellTeam>> m_SlotCellTeam;
    engine::Ref<engine::SceneObject> tf_OppTeam;
    std::vector<engine::Ref<CellTeamOpp>> m_SlotCellOpp;
    engine::Ref<engine::SceneObject> tf_Label;
    engine::Ref<CellTeamOpp> m_cellDrag;
    engine::Ref<DropOutArea> dropOutArea;
    int maxTeamShow = kMaxTeamShow;

    CloseCallback m_CloseCB;
    engine::Ref<CellTeam> m_currCell;

private:
    void PlaceDragCellAtPointer();
    bool m_Wired = false;
};
