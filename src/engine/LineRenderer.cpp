/*
 * Stores the points, widths, colours and space of a line, bounding its input and raising a change
 * counter that tells a drawer to draw again.
 */
#include "engine/LineRenderer.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    m_positions.resize(static_cast<size_t>(count < 0 ? 0 : count));
    ++m_changes;
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    // An ignored index leaves the counter alone, since nothing drawn has changed.
    if (index < 0 || index >= positionCount()) return;
    m_positions[static_cast<size_t>(index)] = position;
    ++m_changes;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return m_positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::vector<Vec3> positions) {
    m_positions = std::move(positions);
    ++m_changes;
}

void LineRenderer::SetStartWidth(float w) {
    // Negative widths become 0; the counter rises even when the stored value stays the same.
    m_startWidth = w < 0 ? 0 : w;
    ++m_changes;
}

void LineRenderer::SetEndWidth(float w) {
    m_endWidth = w < 0 ? 0 : w;
    ++m_changes;
}

void LineRenderer::SetColorGradient(Gradient g) {
    m_gradient = std::move(g);
    ++m_changes;
}

void LineRenderer::SetUseWorldSpace(bool on) {
    m_useWorldSpace = on;
    ++m_changes;
}

}  // namespace engine
