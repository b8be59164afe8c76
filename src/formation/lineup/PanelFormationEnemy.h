#pragma once
// One enemy team of the line-up popup as hero figures (or the boss's figure), the enemy team's pet,
// and a skill popup with the slot highlighted when an enemy figure is tapped.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Template;
class Text;
class TreeBuilder;
}  // namespace engine
class FormationEnemyData;
class HeroModel;
class PetHeadUI;
class PopupSkillDetailEnemy;

class PanelFormationEnemy : public engine::Behaviour {
public:
    // The panel on node b at path at: six slot marks ("Slot0".."Slot5"), their highlights, the power
    // line, the boss stage, the pet head and the hidden-team mark.
    static void Build(engine::TreeBuilder& b, const std::string& at);

    void Awake() override;
    void Init(std::shared_ptr<FormationEnemyData> data) { m_data = std::move(data); }
    void ShowEnemy(int teamIndex);
    void Hide();
    void ShowPower();
    // Replaces an open skill popup by one of this hero, with the slot's highlight shown.
    void SetClickHero(std::shared_ptr<HeroModel> hero, int slotIndex);

    std::vector<engine::Ref<engine::SceneObject>> tf_GroupSlotEnemy;
    engine::Ref<engine::SceneObject> goPower;
    engine::Ref<engine::Text> txtPower;
    engine::Ref<engine::SceneObject> go_boss;
    std::shared_ptr<const engine::Template> go_secret;
    std::vector<engine::Ref<engine::SceneObject>> m_ListSlotEmpty;
    std::shared_ptr<FormationEnemyData> m_data;
    engine::Ref<PetHeadUI> m_PetHeadUI;
    int idClickOld = -1;
    engine::Ref<PopupSkillDetailEnemy> popup;

private:
    void ShowMonsters(int team);
    void ShowHeroes(int team);
    void ShowBoss();
    // Shows mark i with a new figure (null without its template); false (logged) when the mark is missing.
    bool ShowMark(int i, engine::SceneObject** figure);
    // A figure on the mark (its second child), facing right at scale 0.8, its feet on the card's top
    // edge and its label on the card; null without a template.
    engine::SceneObject* PlaceFigure(engine::SceneObject* mark);
    void SetFigureHero(engine::SceneObject* figure, std::shared_ptr<HeroModel> hero, int order, int position);
    void SetHighlight(int index, bool shown);
    int CanvasOrder() const;
};
