#include "frame/widgets/SkeletonFadeUI.h"

#include "engine/Skeleton.h"

void SkeletonFadeUI::Fade(float value) {
    if (!m_skeleton || !m_skeleton->skeleton()) return;
    m_skeleton->skeleton()->SetColor({1, 1, 1, value});
}
