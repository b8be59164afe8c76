#pragma once
// A card of the Zirurer hub: the mode's picture, title, requirement, and the countdown to its opening
// or closing; a tap reports the card's id.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class CardZirurerData;
class TextCountdown;

class CardZirurer : public engine::Behaviour {
public:
    void SetCardData(std::shared_ptr<const CardZirurerData> cardData);
    void OnClick();

    engine::Ref<engine::Image> m_ImageCard;
    engine::Ref<engine::SceneObject> m_GoTitle;
    engine::Ref<engine::SceneObject> m_GoOpenClose;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextTimeCaption;
    engine::Ref<engine::Text> m_TextTime;
    engine::Ref<TextCountdown> m_TextCountdown;
    engine::Ref<engine::SceneObject> m_GoRequireLv;
    engine::Ref<engine::Text> m_TextRequireLv;
    engine::Ref<engine::SceneObject> m_GoLocked;
    engine::Ref<engine::Text> m_TextLocked;
    std::function<void(int)> m_ClickCb;
    std::shared_ptr<const CardZirurerData> _cardData;
};
