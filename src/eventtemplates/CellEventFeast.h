#pragma once
// One exchange row of the feast event: caption, remaining count, limit text, the items given and
// received and the button. The template's children are found by name when the cell wakes.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
class DefineDataType2;
class GameItem;

class CellEventFeast : public engine::Behaviour {
public:
    void Awake() override;
    void SetData(const DefineDataType2& data);

    engine::Ref<engine::Text> m_TextButton;        // "ButtonExchange/Text"
    engine::Ref<engine::Text> m_TextRemain;        // "TextRemain"
    engine::Ref<engine::Text> m_TextLimit;         // "TextLimit"
    engine::Ref<engine::Button> m_Button;          // "ButtonExchange"
    engine::Ref<engine::SceneObject> m_GroupFrom;  // "GroupFrom"
    engine::Ref<engine::SceneObject> m_GroupTo;    // "GroupTo"
    std::vector<engine::Ref<GameItem>> m_ItemsFrom;
    std::vector<engine::Ref<GameItem>> m_ItemsTo;
};
