#pragma once
// Chooses how many boss sweep turns to spend, between 0 and a total; the number lives only in its
// text. The sweep button hands the number (at least 1) to the caller and destroys the dialog; the close
// control destroys it at once.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class PopupSmashBoss : public BasePopup {
public:
    using SmashCallback = std::function<void(int)>;
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupSmashBoss";

    static PopupSmashBoss* ShowUp(std::shared_ptr<const engine::Sprite> spriteItem, int totalTurn);
    // The picture from the built-in resources at pathItem.
    static PopupSmashBoss* ShowUp(const std::string& pathItem, int totalTurn);
    static void RegisterTemplate();

    void SetData(std::shared_ptr<const engine::Sprite> spriteItem, int totalTurn);
    void SetSmashClickCallback(SmashCallback smashClickCb);

    void ButtonPlusClick();
    void ButtonMinusClick();
    void ButtonSmashClick();
    void ButtonCloseClick();

    engine::Ref<engine::Image> m_ImageItem;
    engine::Ref<engine::Text> m_TextNumberTurn;
    engine::Ref<engine::Text> m_TextTotalTurn;
    SmashCallback m_SmashClickCb;
    int m_TotalTurn = 1;

private:
    // Moves the number by step when it parses and stays within 0 and m_TotalTurn.
    void StepNumber(int step);
};
