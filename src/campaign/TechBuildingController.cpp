/*
 * Draws an island building from its model and routes taps to the popup that fits its level.
 * InitConstruction has to run first with a model, because the click handlers open nothing until
 * buildModel is stored. The daffodil class adds a count, info[0], that decides whether its
 * progress object shows.
 */
#include "campaign/TechBuildingController.h"

#include "campaign/CelestialModel.h"
#include "campaign/CelestialScene.h"
#include "campaign/island/PopupMakeBuilding.h"
#include "campaign/island/PopupMenu.h"
#include "campaign/island/PopupUpgradeDaffodil.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "requests/DataSender.h"

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void TechBuildingController::InitConstruction(std::shared_ptr<BuildingModel> model) {
    if (!model) return;
    buildModel = std::move(model);
    if (m_TextName) m_TextName->SetText(buildModel->GetBuildingName());
    const bool built = buildModel->m_Level >= 1;
    SetActive(m_Local, !built);
    if (m_Icon) m_Icon->sceneObject()->SetActive(built);
    SetActive(m_GoBuilding, built);
}

void TechBuildingController::BuildClick() {
    if (CelestialScene* scene = CelestialScene::Current()) scene->RemoveHand();
    if (!buildModel) return;
    if (buildModel->m_Level < 1)
        PopupMakeBuilding::ShowUp(buildModel);
    else
        PopupMenu::ShowUp(buildModel);
}

void TechBuildingController::LoadSpineBuilding(int /*type*/, int /*level*/) {}

void DaffodilBuildingController::InitConstruction(std::shared_ptr<BuildingModel> model) {
    TechBuildingController::InitConstruction(model);
    if (!buildModel) return;
    SetActive(m_Progress, buildModel->m_Level > 0);
    // Has to follow the base call, which has just switched m_Local: an empty lot keeps the
    // progress hidden, while at level 2 a count of 0 hides it again and 5 keeps it.
    if (!buildModel->info.empty() && !(m_Local && m_Local->activeSelf()))
        SetActive(m_Progress, buildModel->info[0] > 0);
    SetActive(m_AnimCollect, false);
}

void DaffodilBuildingController::DaffodilClick() {
    if (!buildModel) return;
    if (PopupUpgradeDaffodil* popup = PopupUpgradeDaffodil::ShowUp()) popup->LoadInfoBuilding(buildModel);
}

void DaffodilBuildingController::GetDaffodil() {
    if (!buildModel) return;
    if (m_DataSender) m_DataSender->GetDaffodil();
    // Zeroed without waiting for a reply, so the refill below hides the progress and the collect
    // bubble at once.
    if (!buildModel->info.empty()) buildModel->info[0] = 0;
    InitConstruction(buildModel);
}

void DaffodilBuildingController::SetAnimCollect() {
    m_AnimCollectData = kFarmSkeleton;
    SetActive(m_AnimCollect, true);
}
