#pragma once
// A label that shows one session counter with its icon and keeps itself up to date: from its start it
// reads the counter every 0.3 s and rewrites the text only when the value changed.
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/ResourceType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class AutoUpdateResource : public engine::Behaviour {
public:
    enum class FormatType { NORMAL = 1, THREE_DOT = 2, K = 3, M = 4 };

    static constexpr const char* atlasBaseIcon = "IconCurrency";
    static constexpr float kInterval = 0.3f;

    void Start() override;
    void Update() override;

    // Shows the counter when it differs from the value last shown (without a text: nothing).
    void UpdateNewValue();
    // The type's icon on m_iconField (without an image: nothing).
    void SetIconImage();
    // The "+" beside the counter: gold opens the gold exchange, gems the token-for-gems popup.
    void AddClick();

    std::unique_ptr<ActionRepeatTimer> m_ActionUpdate;
    ResourceType m_ResouceType = ResourceType::GOLD;
    FormatType m_FormatType = FormatType::THREE_DOT;
    engine::Ref<engine::Text> m_TextValue;
    // -999 never equals a counter, so the first tick always writes.
    int64_t m_CurrentValue = -999;
    engine::Ref<engine::Image> m_iconField;
};
