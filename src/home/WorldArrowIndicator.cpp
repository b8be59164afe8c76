/*
 * Each frame shows the left arrow above scroll position 0.05 and the right one below 0.95.
 */
#include "home/WorldArrowIndicator.h"

#include "engine/SceneObject.h"
#include "engine/ScrollView.h"

void WorldArrowIndicator::Update() {
    if (!m_ScrollRect) return;
    const float x = m_ScrollRect->horizontalNormalizedPosition();
    if (m_GoArrowLeft) m_GoArrowLeft->SetActive(x > kLeftFrom);
    if (m_GoArrowRight) m_GoArrowRight->SetActive(x < kRightUntil);
}
