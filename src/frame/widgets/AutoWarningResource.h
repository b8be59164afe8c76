#pragma once
// A price label that turns red while the player holds less of a counter than the price the screen
// sets; it checks at its start and every 0.3 s. It reads the same session counters as the live
// counter (a type outside the enum reads -123).
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/ResourceType.h"

namespace engine {
class Text;
}

class AutoWarningResource : public engine::Behaviour {
public:
    static constexpr float kInterval = 0.3f;
    static constexpr engine::Color kWarningColor{230 / 255.f, 0, 0, 1};          // #e60000ff
    static constexpr engine::Color kEnoughColor{88 / 255.f, 48 / 255.f, 43 / 255.f, 1};  // #58302B

    void Start() override;
    void Update() override;

    void SetValueRequire(int64_t valueRequire, bool forceCheckWarning = true);
    void ForcCheckWarning();
    // Colours the text by whether the counter is below m_ValueRequire (without a text: nothing).
    void CheckWarning();
    // Whether the counter is below valueRequire, colouring nothing; false without a text.
    bool CheckWarning(int64_t valueRequire) const;

    std::unique_ptr<ActionRepeatTimer> m_ActionUpdate;
    ResourceType m_ResouceType = ResourceType::GOLD;
    // Kept for the templates; the checks use the fixed colours above.
    engine::Color m_ColorNormal = engine::Color::white();
    engine::Color m_ColorWarning{1, 0, 0, 1};
    engine::Ref<engine::Text> m_TextValue;
    int64_t m_ValueRequire = 0;
};
