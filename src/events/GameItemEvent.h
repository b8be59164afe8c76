#pragma once
// One item cell of an event list with its done mark and a description line; the list's template wires
// the three views.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class GameItem;
class ModelObject;

class GameItemEvent : public engine::Behaviour {
public:
    void FillData(const ModelObject& item, bool grayScale);
    void SetActiveGroupDoneEvent(bool isOn);
    // Shows the label with the text.
    void SetDesc(const std::string& desc);

    engine::Ref<GameItem> m_GameItem;
    engine::Ref<engine::SceneObject> m_GroupDoneEvent;
    engine::Ref<engine::Text> m_TextDesc;
};
