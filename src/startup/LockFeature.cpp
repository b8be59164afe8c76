/*
 * Start calls the virtual Excute while m_Lock is set, and each subclass supplies its way of
 * disabling a target. Unset targets are skipped, and clearing the flag after Start undoes nothing.
 */
#include "startup/LockFeature.h"

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "frame/popups/Toast.h"
#include "home/HubEntries.h"

void LockFeature::Start() {
    if (m_Lock) Excute();
}

void CommingSoonFeature::Excute() {
    if (!m_button) return;
    m_button->onClick.RemoveAllListeners();
    m_button->onClick.AddListener([] { Toast::ShowToast(HubEntries::ComingSoonText()); });
}

void HideFeature::Excute() {
    if (m_gameobjHide) m_gameobjHide->SetActive(false);
}

void HideTitleFeature::Excute() {
    if (m_TitleObj) m_TitleObj->SetActive(false);
    if (!m_Button) return;
    m_Button->onClick.RemoveAllListeners();
    m_Button->onClick.AddListener([] {});
}
