/*
 * Keeps an image's sprites and derives its layout size from the active one, which is why changing
 * either sprite marks the layout dirty.
 */
#include "engine/Image.h"

#include <algorithm>

#include "engine/Sprite.h"
#include "engine/Transform.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    // Set before the equality test, so naming a null sprite on an image that has none is still
    // recorded.
    m_spriteNamed = true;
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    MarkLayoutDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == m_overrideSprite) return;
    m_overrideSprite = std::move(sprite);
    MarkLayoutDirty();
}

const std::shared_ptr<const Sprite>& Image::activeSprite() const {
    return m_overrideSprite ? m_overrideSprite : m_sprite;
}

void Image::SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.f, 1.f); }

Vec2 Image::nativeSize() const {
    const auto& s = activeSprite();
    if (!s || s->pixelsPerUnit() <= 0) return {};
    // 200 pixels at 50 pixels per unit become 200 x 100 / 50 = 400 canvas units.
    return s->rect().size() * (100.f / s->pixelsPerUnit());
}

void Image::SetNativeSize() {
    Transform* t = transform();
    if (!activeSprite() || !t || !t->IsRect()) return;
    // With both anchors at one point the size delta is the size itself, not an addition to a
    // stretched span.
    t->SetAnchorMax(t->anchorMin());
    t->SetSizeDelta(nativeSize());
}

float Image::preferredWidth() const {
    return m_type == Type::Simple || m_type == Type::Filled ? nativeSize().x : 0;
}

float Image::preferredHeight() const {
    return m_type == Type::Simple || m_type == Type::Filled ? nativeSize().y : 0;
}

std::unique_ptr<Component> Image::Clone(CloneMap&) const { return std::make_unique<Image>(*this); }

}  // namespace engine
