#pragma once
// Chooses how many sweep turns to spend, between 0 and a maximum, optionally with a cost per turn. The
// sweep button hands the number (at least 1) to the caller and destroys the dialog; the close control
// destroys it at once.
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

class PopupSmash : public BasePopup {
public:
    using SmashCallback = std::function<void(int)>;
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupSmash";

    // With a cost row.
    static PopupSmash* ShowUp(std::shared_ptr<const engine::Sprite> spriteItemCost, int costPerTurn,
                              int maxTurn, int defautTurn = 0);
    // Without a cost: the row hidden, cost per turn -1.
    static PopupSmash* ShowUp(int maxTurn, int defautTurn = 0);
    static void RegisterTemplate();

    void SetData(std::shared_ptr<const engine::Sprite> spriteItemCost, int costPerTurn, int maxTurn,
                 int defautTurn);
    void SetData(int maxTurn, int defautTurn);
    void SetSmashClickCallback(SmashCallback smashClickCb);

    void ButtonPlusClick();
    void ButtonMinusClick();
    void ButtonSmashClick();
    void ButtonCloseClick();

    engine::Ref<engine::Image> m_ImageItemCost;
    engine::Ref<engine::Text> m_TextCost;
    engine::Ref<engine::SceneObject> m_GroupCost;
    engine::Ref<engine::Text> m_TextTurn;
    SmashCallback m_SmashClickCb;
    int m_MaxTurn = 1;
    int m_Turn = 0;
    int m_CostPerTurn = -1;

private:
    void ShowTurn();
};
