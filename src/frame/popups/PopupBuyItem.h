#pragma once
// Chooses how many of something to buy, from 1 up to what the money held and a limit allow, with +,
// - and a number the player types. The buy button hands the number to the caller and destroys the
// dialog; the close control destroys it at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/utils/ShopCurrencyType.h"

namespace engine {
class Image;
class InputField;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
class BonusModel;
class GameItem;

class PopupBuyItem : public BasePopup {
public:
    using BuyCallback = std::function<void(int)>;
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupBuyItem";
    // A limit of this value means only the money held limits the number.
    static constexpr int kNoLimit = 999;

    // The picture form: goods shown by spriteItem, cost in a shop currency.
    static PopupBuyItem* ShowUp(std::shared_ptr<const engine::Sprite> spriteItem, int64_t unitPrice,
                                int64_t totalMoney, ShopCurrencyType currencyType, int limit = kNoLimit,
                                const std::string& txtLimt = "");
    // The item form: the goods shown by the cell of toItem's first item, the cost by spriteItemCost.
    static PopupBuyItem* ShowUp(const BonusModel& toItem, int64_t unitPrice, int64_t totalMoney,
                                std::shared_ptr<const engine::Sprite> spriteItemCost, int limit = kNoLimit);
    static void RegisterTemplate();

    // The base's start, then the default exceed message: a message set before the start (in the frame
    // of ShowUp) gives way to it; SetMessgeWhenExceedLimit after the start replaces it.
    void Start() override;

    void SetData(std::shared_ptr<const engine::Sprite> spriteItem, int64_t unitPrice, int64_t totalMoney,
                 ShopCurrencyType currencyType, int limit, const std::string& txtLimit);
    // Leaves the limit caption and the currency type as they are.
    void SetData(const BonusModel& toItem, int64_t unitPrice, int64_t totalMoney,
                 std::shared_ptr<const engine::Sprite> spriteItemCost, int limit);
    void SetTitle(const std::string& title);
    void SetMessgeWhenExceedLimit(const std::string& msg);
    void SetBuyClickCallback(BuyCallback buyClickCb);
    void SetBuyClickCallback(const std::string& strBuyCaption, BuyCallback buyClickCb);
    // Shows n in the input, its cost against the money held and the goods it gives.
    void SetNumberPurchase(int n);

    void ButtonPlusClick();
    void ButtonMinusClick();
    void OnEndEdit();
    void ButtonBuyClick();
    void ButtonCloseClick();

    engine::Ref<engine::Image> m_ImageItem;
    engine::Ref<engine::Image> m_ImageCurrency;
    engine::Ref<engine::Text> m_TextCost;
    engine::Ref<engine::Text> m_TextNumberItem;
    engine::Ref<engine::Text> m_TextLimit;
    engine::Ref<engine::Text> m_TextBuy;
    engine::Ref<GameItem> m_IconItemBuy;
    engine::Ref<engine::SceneObject> m_GoCurrency;
    BuyCallback m_BuyClickCb;
    ShopCurrencyType m_CurrencyType = ShopCurrencyType::GEM;
    int64_t m_UnitPrice = 100;
    int64_t m_TotalMoney = 1000;
    int m_Limit = kNoLimit;
    engine::Ref<engine::Text> m_TextTitle;
    int m_NumItemPerPurchase = 1;
    engine::Ref<engine::InputField> m_InputNumberItem;
    std::string m_StringMsgExceedLimit;

private:
    // The number the dialog opens with: 1 when anything can be bought.
    void ShowStartingNumber();
    // The input as a number; nothing when it is not a whole number.
    std::optional<int> ReadInput() const;
};
