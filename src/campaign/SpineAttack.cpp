/*
 * Loops the attack animation on the linked spine object, if any.
 */
#include "campaign/SpineAttack.h"

#include "frame/widgets/SpineObject.h"

void SpineAttack::SetAttack() {
    if (m_SpineObject) m_SpineObject->PlayAnimationLoop(kAnimation);
}
