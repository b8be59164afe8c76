/*
 * Declares the sell popup, opened through ShowUp, which creates it and hands its arguments to
 * SetData. The item, unit price and limit then stay in fields, since the button handlers take no
 * arguments of their own.
 */
#pragma once
// Sells an amount of one item for a currency: equipment (256) and artifacts (259); consumables are
// not supported yet. The reply's reward is shown and the popup closes.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/utils/ShopCurrencyType.h"

namespace engine {
class Image;
class InputField;
class SceneObject;
class Text;
}  // namespace engine
class GameItem;
class ItemModel;

class PopupSellItem : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ItemInfo/PopupSellItem";
    static PopupSellItem* ShowUp(std::shared_ptr<ItemModel> itemSell, int64_t number,
                                 ShopCurrencyType currencyType, int unitPrice);
    static void RegisterTemplate();

    void Start() override;
    void SetData(std::shared_ptr<ItemModel> item, int64_t number, ShopCurrencyType currencyType,
                 int unitPrice);
    // Writes the field and refreshes the price; setting the field alone would leave the old price
    // on show.
    void SetItemNumber(int64_t number);
    void ClosePopup() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ButtonPlusClick();
    void ButtonMinusClick();
    void NumberItemChanged();
    // Does nothing for an amount below 1 or when no item or data sender is set.
    void ButtonSellClick();

    engine::Ref<engine::SceneObject> m_GoButtonClose;
    engine::Ref<engine::SceneObject> m_GoButtonMinus;
    engine::Ref<engine::SceneObject> m_GoButtonPlus;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::InputField> m_InputNumberItem;
    std::function<void()> m_CloseClickCb;
    // Upper bound handed to ItemNumberField, and the amount priced when the field cannot be read.
    int m_Limit = 1;
    engine::Ref<GameItem> m_GameItem;
    engine::Ref<engine::Text> m_TextSellValue;
    engine::Ref<engine::Image> m_ImgSellCurrency;
    int m_UnitPrice = 1;
    std::shared_ptr<ItemModel> m_SellItem;

private:
    void ShowSellValue();
};
