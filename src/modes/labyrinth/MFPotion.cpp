/*
 * Sorts a potion's three layers as one floor object and lets its effect outlast its picture when
 * it is removed.
 */
#include "modes/labyrinth/MFPotion.h"

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

engine::Vec2 MFPotion::GetMFObjectPosition() const { return transform()->position().xy(); }

void MFPotion::SetMFObjectSortingOrder(int sortingOrder) {
    if (m_SpriteShadow) m_SpriteShadow->SetSortingOrder(sortingOrder);
    if (m_Meshrender) m_Meshrender->SetSortingOrder(sortingOrder + 1);
    // The floor hands out orders in steps of 5, so a potion at 10 uses 10, 11 and 12 and stays
    // below the next object at 15.
    if (m_SpineEffect) m_SpineEffect->SetSortingOrder(sortingOrder + 2);
}

void MFPotion::DestroySlotObject(bool) {
    // Only the content vanishes at once; the object itself stays for kDestroySeconds to give the
    // fade its time.
    if (m_GoContent) m_GoContent->SetActive(false);
    PlayEffectDestroy();
    engine::Destroy(sceneObject(), kDestroySeconds);
}

void MFPotion::PlayEffectSpawn() {
    engine::Debug::Log("------ Play eff spawn");
    m_PlayedEffect = "Cast";
}

void MFPotion::PlayEffectDestroy() { m_PlayedEffect = "Fade"; }
