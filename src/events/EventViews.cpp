/*
 * Sets pictures and button looks on event widgets, leaving absent parts untouched.
 */
#include "events/EventViews.h"

#include "frame/base/Faces.h"
#include "frame/texts/UIText.h"
#include "frame/widgets/ButtonTmp.h"

namespace EventViews {

void ShowEventPicture(engine::Image* image, const std::string& path,
                      std::shared_ptr<const engine::Sprite> sprite, std::string_view face) {
    if (!image) return;
    // The path only picks the branch; the sprite arrives already loaded by the caller and is set
    // as it is, with face ignored.
    if (!path.empty()) {
        image->sceneObject()->SetActive(true);
        image->SetSprite(std::move(sprite));
        return;
    }
    image->sceneObject()->SetActive(!face.empty());
    if (!face.empty()) Faces::Set(*image, face);
}

void ShowActionLook(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Image>& button,
                    const std::string& caption, bool open) {
    SetText(label, UIText::StringColor(caption, open ? "#4B2616" : "#393939"));
    // Label and button are optional independently, so a row may have just one.
    if (button)
        button->SetSprite(
            ButtonManeger::LoadSpite(static_cast<int>(open ? TypeButton::YELLOW_MD : TypeButton::GRAY_MD)));
}

}  // namespace EventViews
