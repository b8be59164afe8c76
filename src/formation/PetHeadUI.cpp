/*
 * Shows or hides the head picture according to the pet id, and hands that id to the click
 * callback.
 */
#include "formation/PetHeadUI.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"

void PetHeadUI::SetPetId(int petId, int petTier) {
    m_PetId = petId;
    m_PetTier = petTier;
    // The id is stored before this check, so OnClick reports it even without a picture.
    if (!m_ImagePet) return;
    if (petId >= 1) {
        m_ImagePet->SetSprite(ResourceHelper::LoadPetHeadSprite(petId, petTier));
        m_ImagePet->sceneObject()->SetActive(true);
    } else {
        m_ImagePet->sceneObject()->SetActive(false);
    }
}

void PetHeadUI::OnClick() {
    if (m_PetClickCb) m_PetClickCb(m_PetId);
}

void PetHeadUI::SetPetSecret() {
    if (m_GoHeadHidden) m_GoHeadHidden->SetActive(true);
}
