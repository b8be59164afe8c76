/*
 * Shows the attack and HP technologies of one building and opens the upgrade of either. Each click
 * hands OpenTechUpgrade the building, a technology type and a callback; the callback leads back to
 * InitPopup, which stores the delivered building and redraws both lines.
 */
#include "campaign/island/PopupMili.h"

#include "campaign/CelestialModel.h"
#include "campaign/island/IslandPopupCommon.h"
#include "frame/texts/I2LanguagesHelper.h"

PopupMili* PopupMili::ShowUp(std::shared_ptr<BuildingModel> building) {
    auto* popup = ShowPopup<PopupMili>(kTemplatePath);
    if (popup) popup->InitPopup(std::move(building));
    return popup;
}

void PopupMili::Start() {
    BasePopup::Start();
    TEXT_MAX_LEVEL = I2LanguagesHelper::GetTranslation("LBL_MAX_LEVEL");
    // InitPopup may already have run from ShowUp, before TEXT_MAX_LEVEL was loaded; this pass
    // redraws both lines with it.
    if (buildModel) InitPopup(buildModel);
}

void PopupMili::InitPopup(std::shared_ptr<BuildingModel> building) {
    // Null leaves the building and the lines as they were.
    if (!building) return;
    buildModel = std::move(building);
    IslandPopupCommon::FillTechLine(
        *buildModel, CelestialModel::TYPE_TECH_ATK,
        {m_AtkLevel.get(), m_AtkReq.get(), m_BtnAtkUpgrade.get(), m_TextInfoAtk.get()}, TEXT_MAX_LEVEL);
    IslandPopupCommon::FillTechLine(
        *buildModel, CelestialModel::TYPE_TECH_HP,
        {m_HpLevel.get(), m_HpReq.get(), m_BtnHpUpgrade.get(), m_TextInfoHp.get()}, TEXT_MAX_LEVEL);
}

void PopupMili::AtkUpgradeClick() {
    // The upgrade can report after this panel is gone, so the lambda keeps a Ref and tests it
    // before use.
    engine::Ref<PopupMili> self(this);
    IslandPopupCommon::OpenTechUpgrade(buildModel, CelestialModel::TYPE_TECH_ATK,
                                       [self](std::shared_ptr<BuildingModel> b) {
                                           if (self) self->InitPopup(std::move(b));
                                       });
}

void PopupMili::HpUpgradeClick() {
    engine::Ref<PopupMili> self(this);
    IslandPopupCommon::OpenTechUpgrade(buildModel, CelestialModel::TYPE_TECH_HP,
                                       [self](std::shared_ptr<BuildingModel> b) {
                                           if (self) self->InitPopup(std::move(b));
                                       });
}

void PopupMili::CloseClick() { ClosePopup(); }
