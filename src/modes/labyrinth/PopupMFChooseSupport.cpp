// A support slot's heroes; choosing one sends 612 by its position.
#include "modes/labyrinth/PopupMFChooseSupport.h"

PopupMFChooseSupport* PopupMFChooseSupport::ShowUp(std::shared_ptr<MFSlotData> mfSlotData, bool showAction) {
    (void)mfSlotData;
    (void)showAction;
    return nullptr;
}
