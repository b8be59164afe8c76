/*
 * Offers a building's upgrade and technology popups from a small animated menu. ShowUp passes the
 * building to InitData, which sets the title and plays the opening animation. Either choice, or a
 * press outside the panel, ends in Close, which starts Down to play the closing animation and
 * destroy the object.
 */
#include "campaign/island/PopupMenu.h"

#include "campaign/CelestialModel.h"
#include "campaign/island/PopupAgi.h"
#include "campaign/island/PopupMili.h"
#include "campaign/island/PopupUpgradeBuilding.h"
#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/UiGeometry.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/texts/I2LanguagesHelper.h"

PopupMenu* PopupMenu::ShowUp(std::shared_ptr<BuildingModel> building) {
    auto* popup = ShowPopup<PopupMenu>(kTemplatePath);
    if (popup) popup->InitData(std::move(building));
    return popup;
}

void PopupMenu::InitData(std::shared_ptr<BuildingModel> building) {
    buildModel = std::move(building);
    if (buildModel && m_Title &&
        (buildModel->m_TypeBuilding == CelestialModel::TYPE_BUILDING_AGI ||
         buildModel->m_TypeBuilding == CelestialModel::TYPE_BUILDING_MILI))
        m_Title->SetText(buildModel->GetBuildingName() + " (" +
                         I2LanguagesHelper::GetTranslation("LBL_TITLE_LEVEL") + " " +
                         std::to_string(buildModel->m_Level) + ")");
    Up();
}

void PopupMenu::Up() {
    PopupBlockTouch::ShowUp(kAnimationSeconds);
    m_State = ANIMATION_UP;
    if (ani) ani->Play(ANIMATION_UP);
}

engine::Routine PopupMenu::Down() {
    m_State = ANIMATION_DOWN;
    if (ani) ani->Play(ANIMATION_DOWN);
    co_await engine::WaitForSeconds{kAnimationSeconds};
    engine::Destroy(sceneObject());
}

// m_Closing lets just one Down run; without it a second click would start another coroutine that
// destroys the same object.
void PopupMenu::Close() {
    if (m_Closing) return;
    m_Closing = true;
    StartCoroutine(Down());
}

void PopupMenu::Update() {
    // Tests for a held press, so a drag that leaves the panel closes the menu too.
    if (m_Closing || !m_Panel || !m_Panel->activeInHierarchy() || !engine::Input::PrimaryHeld()) return;
    if (!engine::Ui::RectContainsScreenPoint(*m_Panel->transform(), engine::Input::PointerPosition()))
        Close();
}

void PopupMenu::UpgradeClick() {
    // ShowUp takes no building here, so LoadInfoBuilding must follow to tell the popup what it
    // upgrades.
    if (buildModel)
        if (PopupUpgradeBuilding* popup = PopupUpgradeBuilding::ShowUp()) popup->LoadInfoBuilding(buildModel);
    Close();
}

void PopupMenu::ResearchClick() {
    if (buildModel) {
        if (buildModel->m_TypeBuilding == CelestialModel::TYPE_BUILDING_MILI)
            PopupMili::ShowUp(buildModel);
        else if (buildModel->m_TypeBuilding == CelestialModel::TYPE_BUILDING_AGI)
            PopupAgi::ShowUp(buildModel);
    }
    Close();
}
