#pragma once
// A sprite drawn in the rectangle: whole (Simple), nine-sliced, tiled or partly filled.
#include <memory>

#include "engine/Graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Image() = default;
    Image(const Image& other) = default;

    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // Whether SetSprite was ever called, with a null sprite too: a picture was named for this image,
    // though its load may have failed. False while its content names none.
    bool spriteNamed() const { return m_spriteNamed; }
    // Drawn instead of sprite while set.
    const std::shared_ptr<const Sprite>& overrideSprite() const { return m_overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<const Sprite> sprite);
    // The sprite drawn: the override when set, else the sprite.
    const std::shared_ptr<const Sprite>& activeSprite() const;

    Type type() const { return m_type; }
    void SetType(Type t) { m_type = t; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod m) { m_fillMethod = m; }
    // Which edge or corner a fill starts from (0 = left/bottom/bottom-left, counting as the method does).
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool on) { m_fillClockwise = on; }
    // 0..1 (clamped).
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool on) { m_preserveAspect = on; }

    // The active sprite's size in canvas units: pixels x 100 / pixels per unit; zero without a sprite.
    Vec2 nativeSize() const;
    // Sizes the rectangle to nativeSize() (no change without a sprite).
    void SetNativeSize();
    // Layout: the native size for Simple and Filled images, 0 otherwise.
    float preferredWidth() const;
    float preferredHeight() const;

    std::unique_ptr<Component> Clone(CloneMap& map) const override;

private:
    std::shared_ptr<const Sprite> m_sprite;
    std::shared_ptr<const Sprite> m_overrideSprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    float m_fillAmount = 1;
    bool m_preserveAspect = false;
    bool m_spriteNamed = false;
};

}  // namespace engine
