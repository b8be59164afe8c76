#pragma once
// A support slot's heroes; choosing one sends 612 by its position.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/base/BasePopup.h"
#include "modes/labyrinth/MFSlotData.h"

class PopupMFChooseSupport : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/PopupMFChooseSupport";

    // Under the canvas of the scene; the choice is enabled only when showAction.
    static PopupMFChooseSupport* ShowUp(std::shared_ptr<MFSlotData> mfSlotData, bool showAction);

    std::function<void()> m_CloseCb;
};
