#pragma once
// A polyline drawn in the world: positions (world space, or the object's local space when
// useWorldSpace is off), a width running from startWidth to endWidth along its length (world units)
// and a colour gradient along its length. Each segment is drawn as a band of that width; fewer than
// two positions draw nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Gradient.h"
#include "engine/Renderer.h"
#include "engine/Types.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(m_positions.size()); }
    // Grows with (0, 0, 0) positions or drops the last ones.
    void SetPositionCount(int count);
    // Out of range: ignored (set) or the zero vector (get).
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> positions);
    const std::vector<Vec3>& positions() const { return m_positions; }

    float startWidth() const { return m_startWidth; }
    void SetStartWidth(float w);
    float endWidth() const { return m_endWidth; }
    void SetEndWidth(float w);
    const Gradient& colorGradient() const { return m_gradient; }
    void SetColorGradient(Gradient g);
    bool useWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool on);

    // Counts every change of what the line draws (positions, widths, colours, space), so a drawer
    // that keeps unchanged pictures knows when to draw again.
    uint64_t changeCount() const { return m_changes; }

    std::unique_ptr<Component> Clone(CloneMap&) const override {
        return std::make_unique<LineRenderer>(*this);
    }

private:
    std::vector<Vec3> m_positions;
    float m_startWidth = 1, m_endWidth = 1;
    Gradient m_gradient;
    bool m_useWorldSpace = true;
    uint64_t m_changes = 0;
};

}  // namespace engine
