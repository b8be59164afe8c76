#pragma once
// The build popup of the home island: on an empty pit the three mine tabs (at most two mines of one
// kind), on an unbuilt house or farm its panel; the price is row 0 of its table (413).
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class BuildingModel;
class MineModel;
class TabButton;

class PopupMakeBuilding : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CelestialIsland/PopupMakeBuilding";
    static constexpr int MINE_GOLD = 0;
    static constexpr int MINE_GEM = 1;
    static constexpr int MINE_MAGIC_DUST = 2;
    // Mines of one kind the island may hold.
    static constexpr int kMineLimit = 2;

    static PopupMakeBuilding* ShowUp(std::shared_ptr<MineModel> mine);
    static PopupMakeBuilding* ShowUp(std::shared_ptr<BuildingModel> building);
    static void RegisterTemplate();

    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void Update() override;
    void InitPopup(std::shared_ptr<MineModel> mine);
    void InitPopup(std::shared_ptr<BuildingModel> building);
    void MineSelectClick(int tabId);
    void BuildClick();
    void CloseClick();

    engine::Ref<engine::Text> m_ReqGold;
    engine::Ref<engine::Text> m_ReqStone;
    engine::Ref<engine::SceneObject> m_LayoutMine;
    engine::Ref<engine::SceneObject> m_ButtonGray;
    engine::Ref<engine::SceneObject> m_GroupMine;
    engine::Ref<engine::SceneObject> m_PanelAGI;
    engine::Ref<engine::SceneObject> m_PanelMili;
    engine::Ref<engine::SceneObject> m_PanelDaffodil;
    std::shared_ptr<MineModel> mineModel;
    std::shared_ptr<BuildingModel> buildingModel;
    int typeMine = -1;
    int currTab = -1;
    bool isOkToBuild = true;

private:
    std::vector<TabButton*> Tabs() const;
};
