/*
 * Opens the store popup for a given action text, hands the player's VIP level to the benefit panel
 * and runs the stored callback after closing.
 */
#include "shop/store/PopupStoreAndBenefit.h"

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "shop/store/PanelBenefit.h"
#include "state/context/GameContext.h"

PopupStoreAndBenefit* PopupStoreAndBenefit::ShowUp(const std::string& actionTarget) {
    PopupStoreAndBenefit* popup = ShowPopup<PopupStoreAndBenefit>(kTemplatePath);
    if (popup) popup->Init(actionTarget);
    return popup;
}

void PopupStoreAndBenefit::Init(const std::string& actionTarget) {
    currAction = actionTarget;
    UpdateInfoVIP();
    if (panelBenefit) panelBenefit->InitPanel(GameContext::GetIntance().m_LevelVIP);
}

void PopupStoreAndBenefit::UpdateInfoVIP() {
    // With a count of 10, level 9 shows the requirement group; level 10 is no longer below it and
    // shows the top mark.
    const bool below = GameContext::GetIntance().m_LevelVIP < DbManager::GetInstance().CountLevelVIP();
    if (m_GroupReq) m_GroupReq->SetActive(below);
    if (m_GroupMax) m_GroupMax->SetActive(!below);
}

void PopupStoreAndBenefit::ClosePopup() {
    BasePopup::ClosePopup();
    if (m_CloseCb) m_CloseCb();
}
