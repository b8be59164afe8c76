#include "shop/PopupSpendPelk.h"

#include "frame/base/FrameTemplates.h"

PopupSpendPelk* PopupSpendPelk::ShowUp() { return ShowPopup<PopupSpendPelk>(kTemplatePath); }

void PopupSpendPelk::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupSpendPelk>(kTemplatePath); }
