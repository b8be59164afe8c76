#pragma once
// A value between minValue and maxValue (clamped; rounded, halves to even, when wholeNumbers). onValueChanged
// runs only when the value changes. Pressing or dragging sets the value from the pointer's place along the
// slide area (the handle's parent, else the fill's parent, else the slider itself).
#include "engine/Event.h"
#include "engine/PointerEvents.h"
#include "engine/Selectable.h"
#include "engine/Types.h"

namespace engine {

class Transform;

class Slider : public Selectable, public PointerDownReceiver, public DragReceiver {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider& other);

    // Changing the range or wholeNumbers re-applies them to the value (notifying a change).
    float minValue() const { return m_minValue; }
    void SetMinValue(float v);
    float maxValue() const { return m_maxValue; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool on);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction d);

    float value() const { return m_value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 across the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    Event<float> onValueChanged;

    // Stretched along the slide axis to the value / placed at it (wired by templates).
    Ref<Transform> fillRect;
    Ref<Transform> handleRect;

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEnable() override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;

private:
    void Set(float v, bool notify);
    float Constrain(float v) const;
    bool horizontal() const {
        return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft;
    }
    bool reversed() const {
        return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    }
    void SetFromScreenPoint(Vec2 screenPoint);
    void UpdateVisuals();

    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    Direction m_direction = Direction::LeftToRight;
    float m_value = 0;
};

}  // namespace engine
