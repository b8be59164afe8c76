/*
 * Plays the portal's open and closed animations through a single delayed timer, so the latest
 * request wins, and places, sorts and destroys the portal as a floor object.
 */
#include "modes/labyrinth/MFPortal.h"

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

void MFPortal::PlayOpen() { SetAnimationLater("Active"); }

void MFPortal::PlayClose() { SetAnimationLater("Idle"); }

void MFPortal::SetAnimationLater(std::string name) {
    // PlayOpen followed by PlayClose within 0.1 s ends in "Idle" without "Active" being set in
    // between.
    if (_animationTimer) CancelTimer(_animationTimer);
    _animationTimer = After(kAnimationDelay, [this, name = std::move(name)] {
        // Zero means nothing is pending, so the next request does not cancel a timer that has
        // already fired.
        _animationTimer = 0;
        m_Animation = name;
    });
}

engine::Vec2 MFPortal::GetMFObjectPosition() const { return transform()->position().xy(); }

void MFPortal::SetMFObjectSortingOrder(int sortingOrder) {
    if (m_SpriteShadow) m_SpriteShadow->SetSortingOrder(sortingOrder);
    if (m_Meshrender) m_Meshrender->SetSortingOrder(sortingOrder + 1);
}

void MFPortal::DestroySlotObject(bool) { engine::Destroy(sceneObject()); }
