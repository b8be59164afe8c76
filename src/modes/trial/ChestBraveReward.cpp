/*
 * Switches the chest between its looped states; PlayOpening records ANI_OPENED at once, before the
 * one-time animation ends, and m_Animation is set even without m_SpineChest.
 */
#include "modes/trial/ChestBraveReward.h"

#include "frame/widgets/SpineObject.h"

void ChestBraveReward::ShowClosed() {
    m_Animation = ANI_CLOSE;
    if (m_SpineChest) m_SpineChest->PlayAnimationLoop(ANI_CLOSE);
}

void ChestBraveReward::ShowOpened() {
    m_Animation = ANI_OPENED;
    if (m_SpineChest) m_SpineChest->PlayAnimationLoop(ANI_OPENED);
}

void ChestBraveReward::PlayOpening() {
    m_Animation = ANI_OPENED;
    if (m_SpineChest) m_SpineChest->PlayAnimationOnce(ANI_OPENING, ANI_OPENED);
}
