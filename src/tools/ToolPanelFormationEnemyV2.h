#pragma once
// The opposing team of a tool-battle scene, read-only: one figure per slot for each enemy with a weapon
// gene; tapping a figure opens the enemy detail popup with the slot highlighted.
// ToolPanelFormationEnemy is the older scene's twin.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class CanvasHeroPrefab;
class HeroModel;
class PopupSkillDetailEnemy;

class ToolPanelFormationEnemyV2 : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/ToolPanelFormationEnemyV2";
    static constexpr int kSlots = 6;

    static void RegisterTemplate();

    engine::Ref<engine::SceneObject> tf_GroupSlotEnemy;
    engine::Ref<engine::SceneObject> goPower;
    engine::Ref<engine::Text> txtPower;
    std::vector<engine::Ref<engine::SceneObject>> m_ListSlotEmpty;
    std::vector<engine::Ref<CanvasHeroPrefab>> m_CanvasHeroPrefabs;
    std::vector<std::shared_ptr<HeroModel>> lstHeroModel;

    void Awake() override;
    void ShowEnemy();
    void Hide();
    void SetClickHero(std::shared_ptr<HeroModel> ahero);

    int IdClickOld() const { return idClickOld; }
    PopupSkillDetailEnemy* Popup() const { return popup.get(); }

private:
    void SetMarker(int index, bool shown);
    // Figure i, made on slot frame i when the layout has none.
    CanvasHeroPrefab* Figure(int i);

    int idClickOld = -1;
    engine::Ref<PopupSkillDetailEnemy> popup;
};

class ToolPanelFormationEnemy : public ToolPanelFormationEnemyV2 {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/ToolPanelFormationEnemy";
    static void RegisterTemplate();
};
