/*
 * Shows the harvest technology of a building and opens its upgrade. ShowUp creates the panel and
 * hands it the building; InitPopup stores it and fills the line, and runs again with the building
 * that the upgrade callback delivers.
 */
#include "campaign/island/PopupAgi.h"

#include "campaign/CelestialModel.h"
#include "campaign/island/IslandPopupCommon.h"
#include "frame/texts/I2LanguagesHelper.h"

PopupAgi* PopupAgi::ShowUp(std::shared_ptr<BuildingModel> building) {
    auto* popup = ShowPopup<PopupAgi>(kTemplatePath);
    if (popup) popup->InitPopup(std::move(building));
    return popup;
}

void PopupAgi::Start() {
    BasePopup::Start();
    TEXT_MAX_LEVEL = I2LanguagesHelper::GetTranslation("LBL_MAX_LEVEL");
    // A building set before this point was drawn before the maximum-level text was loaded, so its
    // line is filled again.
    if (buildModel) InitPopup(buildModel);
}

void PopupAgi::InitPopup(std::shared_ptr<BuildingModel> building) {
    if (!building) return;
    buildModel = std::move(building);
    IslandPopupCommon::FillTechLine(
        *buildModel, CelestialModel::TYPE_TECH_HARVEST,
        {m_HarvestLevel.get(), m_HarvestReq.get(), m_BtnHarvestUpgrade.get(), m_TextInfoHarvest.get()},
        TEXT_MAX_LEVEL);
}

void PopupAgi::HarvestUpgradeClick() {
    // The callback may outlive the panel, so it holds a Ref it can test instead of a bare this.
    engine::Ref<PopupAgi> self(this);
    IslandPopupCommon::OpenTechUpgrade(buildModel, CelestialModel::TYPE_TECH_HARVEST,
                                       [self](std::shared_ptr<BuildingModel> b) {
                                           if (self) self->InitPopup(std::move(b));
                                       });
}

void PopupAgi::CloseClick() { ClosePopup(); }
