/*
 * SetNumDot replaces the whole row with new dots, all off, and SetActiveIndex then lights one.
 * After each SetNumDot the active index has to be set again.
 */
#include "frame/widgets/DotIndicator.h"

#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "frame/widgets/ToggleScript.h"

void DotIndicator::SetNumDot(int numDot) {
    for (auto& dot : m_LstDotObject)
        if (dot) engine::Destroy(dot.get());
    m_LstDotObject.clear();
    // The old dots are already gone here, so a count below 1 or a missing prefab leaves an empty
    // row.
    if (numDot < 1 || !m_PrefabDot) return;
    const float w = DotSize.x;
    const float s = DotSpacing;
    // Three dots 25 wide with spacing 20 make a row of 115, so x starts at 12.5 - 57.5 = -45 and
    // continues with 0 and 45.
    float x = w / 2 - (numDot * w + (numDot - 1) * s) / 2;
    for (int i = 0; i < numDot; ++i, x += w + s) {
        engine::SceneObject* dot = engine::Instantiate(m_PrefabDot, sceneObject());
        dot->transform()->SetAnchoredPosition({x, 0});
        dot->SetActive(true);
        if (auto* toggle = dot->Get<ToggleScript>()) toggle->SetOff();
        m_LstDotObject.emplace_back(dot);
    }
}

void DotIndicator::SetActiveIndex(int index) {
    for (size_t i = 0; i < m_LstDotObject.size(); ++i) {
        if (!m_LstDotObject[i]) continue;
        auto* toggle = m_LstDotObject[i]->Get<ToggleScript>();
        if (!toggle) continue;
        if (static_cast<int>(i) == index)
            toggle->SetOn();
        else
            toggle->SetOff();
    }
}
