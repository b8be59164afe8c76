#include "formation/PetHeadUI.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"

void PetHeadUI::SetPetId(int petId, int petTier) {
    m_PetId = petId;
    m_PetTier = petTier;
    if (!m_ImagePet) return;
    // A pet the tables have no head picture for shows the head's empty face, as no pet does.
    auto sprite = petId >= 1 ? ResourceHelper::LoadPetHeadSprite(petId, petTier) : nullptr;
    m_ImagePet->SetSprite(sprite);
    m_ImagePet->sceneObject()->SetActive(sprite != nullptr);
}

void PetHeadUI::OnClick() {
    if (m_PetClickCb) m_PetClickCb(m_PetId);
}

void PetHeadUI::SetPetSecret() {
    if (m_GoHeadHidden) m_GoHeadHidden->SetActive(true);
}
