#include "events/EventViews.h"

#include "frame/texts/UIText.h"
#include "frame/widgets/ButtonTmp.h"

namespace EventViews {

void ShowActionLook(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Image>& button,
                    const std::string& caption, bool open) {
    SetText(label, UIText::StringColor(caption, open ? "#4B2616" : "#393939"));
    if (button)
        button->SetSprite(
            ButtonManeger::LoadSpite(static_cast<int>(open ? TypeButton::YELLOW_MD : TypeButton::GRAY_MD)));
}

}  // namespace EventViews
