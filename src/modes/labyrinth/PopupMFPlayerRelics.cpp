// The relics the player holds, as a grid of thumbnails.
#include "modes/labyrinth/PopupMFPlayerRelics.h"

PopupMFPlayerRelics* PopupMFPlayerRelics::ShowUp(const std::vector<std::shared_ptr<MFRelicInfo>>& lstRelicInfo) {
    (void)lstRelicInfo;
    return nullptr;
}
