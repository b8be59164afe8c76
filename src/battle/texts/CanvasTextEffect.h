#pragma once
// A pooled floating text on the battle canvas. Its rise and fade belong to its template, whose
// animation ends by telling the listener, and the text goes back to the pool; an anchored text stays
// on a world point while the camera moves.
#include <cstdint>
#include <string>

#include "battle/screens/MonoPoolItem.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Text;
}
class AnimatorListener;

class CanvasTextEffect : public MonoPoolItem {
public:
    engine::Ref<AnimatorListener> m_AnimatorListener;
    engine::Ref<engine::Text> m_TextValue;
    bool isAnchor = false;
    engine::Vec2 anchorPos;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetPosition(engine::Vec2 canvasPoint);
    void SetTextValue(const std::string& text);
    void SetTextValue(int64_t value);
    void SetTextValue(int64_t value, engine::Color color);
    void SetAnchor(engine::Vec2 worldPoint);
};

// Has the listener (the item's own, or the first below it) give the item back to its pool when the
// template's animation ends.
void ReturnToPoolWhenAnimationEnds(MonoPoolItem& item, engine::Ref<AnimatorListener>& listener);
