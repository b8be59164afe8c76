#pragma once
// A pet's round head: the picture of the pet (the same for every tier) or nothing for no pet.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

class PetHeadUI : public engine::Behaviour {
public:
    // Keeps both; an id of 1 or more shows the pet's head picture, any other id hides the picture.
    void SetPetId(int petId, int petTier);
    void OnClick();
    // Shows the hidden-pet mark when the head has one.
    void SetPetSecret();

    int m_PetId = -1;
    int m_PetTier = 1;
    engine::Ref<engine::Image> m_ImagePet;
    std::function<void(int)> m_PetClickCb;
    engine::Ref<engine::SceneObject> notify;
    engine::Ref<engine::SceneObject> m_GoHeadHidden;
};
