/*
 * Hands the mask's transform to the shared UI rectangle test and returns its answer.
 */
#include "engine/Mask.h"

#include "engine/UiGeometry.h"

namespace engine {

bool Mask::ContainsScreenPoint(Vec2 screenPoint) const {
    return Ui::RectContainsScreenPoint(*transform(), screenPoint);
}

}  // namespace engine
