/*
 * Swaps two trunks by hiding one, then activating the other, moving it last among its siblings and
 * fading it in. The Set methods change only the sibling order, with no fade or hiding.
 */
#include "modes/tower/BeanTrunkMng.h"

#include "engine/SceneObject.h"
#include "frame/widgets/AlphaController.h"

void BeanTrunk::FadeIn() {
    if (!m_AlphaController) return;
    // Starting from zero at once keeps the trunk from showing at its old alpha first.
    m_AlphaController->SetAlpha(0);
    m_AlphaController->MakeAlpha(0, 1, kFadeSeconds, engine::Ease::Linear);
}

void BeanTrunkMng::Switch(BeanTrunk* shown, BeanTrunk* hidden) {
    if (hidden) hidden->sceneObject()->SetActive(false);
    if (!shown) return;
    shown->sceneObject()->SetActive(true);
    shown->sceneObject()->MoveToLast();
    shown->FadeIn();
}

void BeanTrunkMng::SwitchTrunkEasy() { Switch(m_TrunkEasy.get(), m_TrunkHard.get()); }
void BeanTrunkMng::SwitchTrunkHard() { Switch(m_TrunkHard.get(), m_TrunkEasy.get()); }

void BeanTrunkMng::SetTrunkEasy() {
    if (m_TrunkEasy) m_TrunkEasy->sceneObject()->MoveToLast();
}

void BeanTrunkMng::SetTrungHard() {
    if (m_TrunkHard) m_TrunkHard->sceneObject()->MoveToLast();
}
