#include "eventtemplates/special/daily/QuestItemController.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"

float QuestItemController::Progress(int current, int maximum) {
    if (maximum <= 0) return 1.0f;
    const double part = static_cast<double>(current) / maximum;
    return static_cast<float>(std::clamp(part, 0.0, 1.0));
}

void QuestItemController::SetData(const std::string& text, const std::string& progressText, int current,
                                  int maximum) {
    if (m_TextDesc) m_TextDesc->SetText(text);
    if (m_SumDesc) m_SumDesc->SetText(progressText);
    if (!m_Slider) return;
    m_Slider->sceneObject()->SetActive(true);
    m_Slider->SetValue(Progress(current, maximum));
}

std::unique_ptr<engine::Component> QuestItemController::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<QuestItemController>(*this);
    map.Remap(copy->m_TextDesc);
    map.Remap(copy->m_SumDesc);
    map.Remap(copy->m_Slider);
    return copy;
}
