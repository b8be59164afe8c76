/*
 * Declares a panel that holds one shared building and two parallel sets of widgets, one per
 * technology, each with a level, a requirement, an upgrade button and an info text.
 */
#pragma once
// The military house's technology panel: the attack and HP technologies.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class BuildingModel;

class PopupMili : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CelestialIsland/PopupMili";

    static PopupMili* ShowUp(std::shared_ptr<BuildingModel> building);
    static void RegisterTemplate();
    void Start() override;
    void InitPopup(std::shared_ptr<BuildingModel> building);
    void AtkUpgradeClick();
    void HpUpgradeClick();
    void CloseClick();

    engine::Ref<engine::Text> m_AtkLevel;
    engine::Ref<engine::Text> m_HpLevel;
    engine::Ref<engine::Text> m_AtkReq;
    engine::Ref<engine::Text> m_HpReq;
    engine::Ref<engine::SceneObject> m_BtnAtkUpgrade;
    engine::Ref<engine::SceneObject> m_BtnHpUpgrade;
    engine::Ref<engine::Text> m_TextInfoAtk;
    engine::Ref<engine::Text> m_TextInfoHp;
    std::shared_ptr<BuildingModel> buildModel;
    // Loaded in Start and passed to both lines by InitPopup, which Start repeats if a building is
    // already set.
    std::string TEXT_MAX_LEVEL;
};
