#include "frame/widgets/HorizontalSlotPoint.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "frame/widgets/ToggleScript.h"

void HorizontalSlotPoint::SetPoint(int point, int maxPoint) {
    if (maxPoint < 0 || !m_PrefabToggleItem) return;
    point = std::max(point, 0);
    maxPoint = std::max(maxPoint, point);
    while (static_cast<int>(m_LstGoToggleItem.size()) < maxPoint)
        m_LstGoToggleItem.emplace_back(engine::Instantiate(m_PrefabToggleItem, sceneObject()));
    for (auto& slot : m_LstGoToggleItem)
        if (slot) slot->SetActive(false);
    for (int i = 0; i < maxPoint; ++i) {
        engine::SceneObject* slot = m_LstGoToggleItem[static_cast<size_t>(i)].get();
        if (!slot) continue;
        slot->SetActive(true);
        auto* toggle = slot->Get<ToggleScript>();
        if (!toggle) {
            engine::Debug::LogError("-- Item toggle do not contain ToggleScript");
            return;
        }
        if (i < point)
            toggle->SetOn();
        else
            toggle->SetOff();
    }
}
