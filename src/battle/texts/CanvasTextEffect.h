#pragma once
// A pooled floating text on the battle canvas. Its rise and fade belong to its template; an anchored
// text stays on a world point while the camera moves.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Text;
}

class CanvasTextEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_TextValue;
    bool isAnchor = false;
    engine::Vec2 anchorPos;

    void Awake() override;
    void Update() override;

    void SetPosition(engine::Vec2 canvasPoint);
    void SetTextValue(const std::string& text);
    void SetTextValue(int64_t value);
    void SetTextValue(int64_t value, engine::Color color);
    void SetAnchor(engine::Vec2 worldPoint);
};
