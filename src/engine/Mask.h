#pragma once
// Clips the drawing and the hits of every graphic below to this object's rectangle.
#include "engine/Behaviour.h"
#include "engine/Types.h"

namespace engine {

class Mask : public Behaviour {
public:
    // Whether the graphic on the mask's own object is drawn (it clips either way).
    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool on) { m_showMaskGraphic = on; }

    // The screen point lies inside the rectangle (edges inclusive).
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    std::unique_ptr<Component> Clone(CloneMap&) const override { return std::make_unique<Mask>(*this); }

private:
    bool m_showMaskGraphic = true;
};

}  // namespace engine
