#pragma once
// The popup that carries the feedback box (PanelFeedback on the same object, so the box's own close
// and the server's confirmation remove the whole popup).
#include "frame/base/BasePopup.h"

class PopupFeedBack : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupFeedback";

    // Under the top canvas; null when the template is missing (logged).
    static PopupFeedBack* ShowUp();
    static void RegisterTemplate();
};
