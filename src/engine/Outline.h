#pragma once
// Draws the graphic on the same object again, offset and tinted, around it.
#include "engine/Behaviour.h"
#include "engine/Types.h"

namespace engine {

class Outline : public Behaviour {
public:
    Color effectColor() const { return m_effectColor; }
    void SetEffectColor(Color c) { m_effectColor = c; }
    Vec2 effectDistance() const { return m_effectDistance; }
    void SetEffectDistance(Vec2 d) { m_effectDistance = d; }
    // The effect's alpha is multiplied by the graphic's.
    bool useGraphicAlpha() const { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool on) { m_useGraphicAlpha = on; }

    std::unique_ptr<Component> Clone(CloneMap&) const override { return std::make_unique<Outline>(*this); }

private:
    Color m_effectColor{0, 0, 0, 0.5f};
    Vec2 m_effectDistance{1, -1};
    bool m_useGraphicAlpha = true;
};

}  // namespace engine
