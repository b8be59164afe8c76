// An enemy slot's team; its battle group opens the line-up popup, whose confirm sends 611.
#include "modes/labyrinth/PopupMFStage.h"

PopupMFStage* PopupMFStage::ShowUp(std::shared_ptr<MFSlotData> mfSlotData, bool showAction) {
    (void)mfSlotData;
    (void)showAction;
    return nullptr;
}
