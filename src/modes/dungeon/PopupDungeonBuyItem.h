#pragma once
// The stage merchant's one offer: the goods in an item cell and the price; it can be bought only when
// the price is a single consumable.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class DungeonMerchant;
class GameItem;

class PopupDungeonBuyItem : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PopupDungeonBuyItem";
    static void RegisterTemplate();

    static PopupDungeonBuyItem* ShowUp(std::shared_ptr<const DungeonMerchant> dungeonMerchant);
    void SetData(std::shared_ptr<const DungeonMerchant> dungeonMerchant);
    // Sends 505 [1] and closes.
    void ButtonBuyClick();
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<engine::Image> m_ImageCurrency;
    engine::Ref<GameItem> m_GameItem;
    engine::Ref<engine::Text> m_TextCost;
    engine::Ref<engine::SceneObject> m_GoButtonBuy;
};
