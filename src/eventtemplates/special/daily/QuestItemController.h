#pragma once
// One step row of a harvest-day quest line: the step's text, its progress text and, when the row has
// one, a progress bar.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class QuestItemController : public engine::Behaviour {
public:
    // The bar shows current / maximum within 0..1; a maximum of 0 or below shows a full bar.
    static float Progress(int current, int maximum);

    void SetData(const std::string& text, const std::string& progressText, int current, int maximum);
    // Step rows are copied from the row template.
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;

    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<engine::Text> m_SumDesc;
    engine::Ref<engine::Slider> m_Slider;
};
