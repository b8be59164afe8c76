/*
 * Declares a panel bound to one shared building, with a single technology line: level,
 * requirement, upgrade button and info text.
 */
#pragma once
// The research house's technology panel: the harvest technology.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class BuildingModel;

class PopupAgi : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CelestialIsland/PopupAGI";

    static PopupAgi* ShowUp(std::shared_ptr<BuildingModel> building);
    static void RegisterTemplate();
    void Start() override;
    void InitPopup(std::shared_ptr<BuildingModel> building);
    void HarvestUpgradeClick();
    void CloseClick();

    engine::Ref<engine::Text> m_HarvestLevel;
    engine::Ref<engine::Text> m_HarvestReq;
    engine::Ref<engine::SceneObject> m_BtnHarvestUpgrade;
    engine::Ref<engine::Text> m_TextInfoHarvest;
    // Unset until InitPopup accepts a building; a null argument leaves the earlier one in place.
    std::shared_ptr<BuildingModel> buildModel;
    std::string TEXT_MAX_LEVEL;
};
