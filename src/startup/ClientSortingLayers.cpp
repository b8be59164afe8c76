#include "startup/ClientSortingLayers.h"

#include <string>
#include <vector>

#include "engine/SortingLayers.h"
#include "frame/base/CanvasHelper.h"

namespace ClientSortingLayers {

void Define() {
    // World figures under every canvas; the expanded popups over the screens, the beyond-canvas
    // overlays over those, and the top-most layer over all.
    engine::SortingLayers::Define({"Default", "Character", "Canvas", CanvasHelper::CANVASEXPEND,
                                   CanvasHelper::CANVASBEYOND, CanvasHelper::CANVASTOPMOST});
}

}  // namespace ClientSortingLayers
