/*
 * Lets the player choose a quantity and hands it to the caller's buy callback. Either SetData form
 * stores the price, the money and a limit cut down to what the money buys, then shows the starting
 * number. The chosen number has no member of its own: it lives as text in the input field, which
 * the plus, minus, end-of-edit and buy handlers read back through ReadInput. The handlers that
 * change it write it through SetNumberPurchase, which refreshes the cost and goods count with it,
 * so SetData has to come before the player can act.
 */
#include "frame/popups/PopupBuyItem.h"

#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"

PopupBuyItem* PopupBuyItem::ShowUp(std::shared_ptr<const engine::Sprite> spriteItem, int64_t unitPrice,
                                   int64_t totalMoney, ShopCurrencyType currencyType, int limit,
                                   const std::string& txtLimt) {
    PopupBuyItem* popup = ShowPopup<PopupBuyItem>(kTemplatePath);
    if (popup) popup->SetData(std::move(spriteItem), unitPrice, totalMoney, currencyType, limit, txtLimt);
    return popup;
}

PopupBuyItem* PopupBuyItem::ShowUp(const BonusModel& toItem, int64_t unitPrice, int64_t totalMoney,
                                   std::shared_ptr<const engine::Sprite> spriteItemCost, int limit) {
    PopupBuyItem* popup = ShowPopup<PopupBuyItem>(kTemplatePath);
    if (popup) popup->SetData(toItem, unitPrice, totalMoney, std::move(spriteItemCost), limit);
    return popup;
}

void PopupBuyItem::Start() {
    BasePopup::Start();
    m_StringMsgExceedLimit = I2LanguagesHelper::GetTranslation("MSG_POPUP_BUY_ITEM_OVER");
}

void PopupBuyItem::SetData(std::shared_ptr<const engine::Sprite> spriteItem, int64_t unitPrice,
                           int64_t totalMoney, ShopCurrencyType currencyType, int limit,
                           const std::string& txtLimit) {
    engine::Debug::Log(std::to_string(limit) + "--" + std::to_string(unitPrice));
    if (m_IconItemBuy) m_IconItemBuy->sceneObject()->SetActive(false);
    if (m_ImageItem) {
        // The item form hides this frame and shows the cell instead; switching both here lets
        // either form follow the other on one dialog.
        if (engine::SceneObject* frame = m_ImageItem->sceneObject()->parent()) frame->SetActive(true);
        m_ImageItem->SetSprite(std::move(spriteItem));
    }
    if (m_TextLimit) m_TextLimit->SetText(txtLimit);
    m_CurrencyType = currencyType;
    m_UnitPrice = unitPrice;
    m_TotalMoney = totalMoney;
    m_Limit = limit;
    // Whole purchases the money covers: 1000 held at a price of 300 gives 3. The test for a zero
    // price avoids a division by zero and gives 0.
    int64_t affordable = unitPrice == 0 ? 0 : totalMoney / unitPrice;
    // With 3 affordable, a limit of 5 becomes 3 and a limit of 2 stays 2. The value kNoLimit is
    // replaced even when more is affordable, so 5000 held at a price of 1 gives 5000, not 999.
    if (limit == kNoLimit || limit > affordable) m_Limit = static_cast<int>(affordable);
    // Has to follow the assignments above, since the number shown depends on m_Limit and its cost
    // text on the price and the money.
    ShowStartingNumber();
    if (m_ImageCurrency) m_ImageCurrency->SetSprite(Utils::GetSpriteOfShopCurrency(currencyType));
}

void PopupBuyItem::SetData(const BonusModel& toItem, int64_t unitPrice, int64_t totalMoney,
                           std::shared_ptr<const engine::Sprite> spriteItemCost, int limit) {
    if (m_IconItemBuy) {
        m_IconItemBuy->sceneObject()->SetActive(true);
        std::vector<ModelObject> items = toItem.ToListModelObject(false);
        // Only the first item is shown; with an empty list the cell keeps what it had.
        if (!items.empty()) m_IconItemBuy->SetItem(items.front(), false);
    }
    if (m_ImageItem)
        if (engine::SceneObject* frame = m_ImageItem->sceneObject()->parent()) frame->SetActive(false);
    m_UnitPrice = unitPrice;
    m_TotalMoney = totalMoney;
    int64_t affordable = unitPrice == 0 ? 0 : totalMoney / unitPrice;
    // The same rule as in the picture form, with the test turned round: the smaller of the two
    // numbers, or the affordable one alone for kNoLimit.
    m_Limit = (affordable < limit || limit == kNoLimit) ? static_cast<int>(affordable) : limit;
    ShowStartingNumber();
    if (m_ImageCurrency) m_ImageCurrency->SetSprite(std::move(spriteItemCost));
}

// With a limit of 0 the dialog opens at 0, a number the buy button refuses with a message.
void PopupBuyItem::ShowStartingNumber() { SetNumberPurchase(m_Limit > 0 ? 1 : 0); }

void PopupBuyItem::SetTitle(const std::string& title) {
    if (m_TextTitle) m_TextTitle->SetText(title);
}

void PopupBuyItem::SetMessgeWhenExceedLimit(const std::string& msg) { m_StringMsgExceedLimit = msg; }

void PopupBuyItem::SetBuyClickCallback(BuyCallback buyClickCb) { m_BuyClickCb = std::move(buyClickCb); }

void PopupBuyItem::SetBuyClickCallback(const std::string& strBuyCaption, BuyCallback buyClickCb) {
    if (m_TextBuy) m_TextBuy->SetText(strBuyCaption);
    m_BuyClickCb = std::move(buyClickCb);
}

// Writes n as given, with no range check of its own; keeping it between 1 and the limit is up to
// the callers.
void PopupBuyItem::SetNumberPurchase(int n) {
    if (m_InputNumberItem) m_InputNumberItem->SetText(std::to_string(n));
    // The cost comes first, then the money held, each shortened by its own formatter.
    if (m_TextCost)
        m_TextCost->SetText(Utils::FormatK(static_cast<int64_t>(n) * m_UnitPrice) + "/" +
                            Utils::FormatM(m_TotalMoney));
    // With 10 goods per purchase, 3 purchases show 30. At one per purchase the label is emptied,
    // since it would only repeat the input. Both factors are int, so one is widened before the
    // multiplication to keep a large product from overflowing.
    if (m_TextNumberItem)
        m_TextNumberItem->SetText(m_NumItemPerPurchase > 1
                                      ? std::to_string(static_cast<int64_t>(n) * m_NumItemPerPurchase)
                                      : std::string());
}

std::optional<int> PopupBuyItem::ReadInput() const {
    // A missing field and text that is no number give the same empty result, so callers need one
    // test for both.
    if (!m_InputNumberItem) return std::nullopt;
    return DialogTemplates::ParseNumber(m_InputNumberItem->text());
}

void PopupBuyItem::ButtonPlusClick() {
    std::optional<int> n = ReadInput();
    if (!n) return;
    // Tested before anything is written: at a limit of 3 with 3 shown, the step to 4 only brings
    // up the message and the 3 stays.
    if (*n + 1 > m_Limit) {
        Toast::ShowToast(m_StringMsgExceedLimit);
        return;
    }
    SetNumberPurchase(*n + 1);
}

void PopupBuyItem::ButtonMinusClick() {
    std::optional<int> n = ReadInput();
    // Stops at 1, and a 0 shown because nothing is affordable stays 0. Unreadable text is left as
    // it is.
    if (n && *n > 1) SetNumberPurchase(*n - 1);
}

void PopupBuyItem::OnEndEdit() {
    // An emptied field stays empty, so the player can leave it and type again without a number
    // being forced in.
    if (!m_InputNumberItem || m_InputNumberItem->text().empty()) return;
    std::optional<int> n = ReadInput();
    if (!n) {
        // Text that is no number turns into 0, which the buy button will not accept.
        SetNumberPurchase(0);
        return;
    }
    int64_t cost = static_cast<int64_t>(*n) * m_UnitPrice;
    // Too much is tested first and drops to the limit; a cost below 1 then rises to one purchase.
    // At a price of 300 with 1000 held and a limit of 3, typing 5 costs 1500 and becomes 3, typing
    // -2 costs -600 and becomes 1, and typing 2 stays 2.
    if (cost > m_TotalMoney || *n > m_Limit)
        SetNumberPurchase(m_Limit);
    else if (cost < 1)
        SetNumberPurchase(1);
    else
        SetNumberPurchase(*n);
}

void PopupBuyItem::ButtonBuyClick() {
    if (!m_BuyClickCb) return;
    // Unreadable input counts as 0 and so meets the same refusal as a number below 1; the dialog
    // stays open for another try.
    int n = ReadInput().value_or(0);
    if (n < 1) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NUMBER_ERROR"));
        return;
    }
    engine::Debug::Log("------- Purchase number: " + std::to_string(n));
    // The callback gets the number of purchases, not of goods: 3 purchases of 10 pass 3.
    m_BuyClickCb(n);
    engine::Destroy(sceneObject());
}

// The buy callback does not run.
void PopupBuyItem::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupBuyItem::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupBuyItem>(
        kTemplatePath, {640, 460},
        [](engine::TreeBuilder& b) {
            // These paths start at the popup's root and must match the names given in the layout
            // lambda below; renaming a child there means changing its path here.
            b.Ref(&PopupBuyItem::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupBuyItem::m_ImageItem, "Content/FrameItem/ImageItem")
                .Ref(&PopupBuyItem::m_TextNumberItem, "Content/FrameItem/TextNumberItem")
                .Ref(&PopupBuyItem::m_TextLimit, "Content/TextLimit")
                .Ref(&PopupBuyItem::m_InputNumberItem, "Content/InputNumberItem")
                .Ref(&PopupBuyItem::m_GoCurrency, "Content/GroupCurrency")
                .Ref(&PopupBuyItem::m_ImageCurrency, "Content/GroupCurrency/ImageCurrency")
                .Ref(&PopupBuyItem::m_TextCost, "Content/GroupCurrency/TextCost")
                .Ref(&PopupBuyItem::m_TextBuy, "Content/ButtonBuy/TextBuy")
                .Ref(&PopupBuyItem::m_IconItemBuy, "Content/IconItemBuy");
            // A caller's SetTitle replaces this title, and SetBuyClickCallback with a caption the buy
            // caption.
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_POPUP_BUY_ITEM_TITLE");
            FrameTemplates::BindCaption(b, "Content/ButtonBuy/TextBuy", "LBL_BUY");
            FrameTemplates::BindCaption(b, "Content/ButtonClose/TextClose", "LBL_CLOSE");
            FrameTemplates::BindClick(b, "Content/ButtonPlus", &PopupBuyItem::ButtonPlusClick);
            FrameTemplates::BindClick(b, "Content/ButtonMinus", &PopupBuyItem::ButtonMinusClick);
            FrameTemplates::BindClick(b, "Content/ButtonBuy", &PopupBuyItem::ButtonBuyClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupBuyItem::ButtonCloseClick);
            // The field reports the end of typing through its own event, not a click, so it is
            // wired by hand. The listener ignores the text it is passed, because OnEndEdit reads
            // the field itself.
            b.Link("Content/InputNumberItem", [root = b.object()](engine::SceneObject* target) {
                auto* input = target->Get<engine::InputField>();
                engine::Ref<PopupBuyItem> owner(root->Get<PopupBuyItem>());
                if (!input || !owner) return false;
                input->onEndEdit.AddListener([owner](const std::string&) {
                    // Checked at each call, not only when wired, so an edit that ends after the
                    // popup is gone does nothing.
                    if (owner) owner->OnEndEdit();
                });
                return true;
            });
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 190}, {560, 44}, 30);
            c.Child("FrameItem", [](engine::TreeBuilder& f) {
                f.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {100, 100});
                ImageChild(f, "ImageItem", {0, 0}, {90, 90});
                TextChild(f, "TextNumberItem", {0, -40}, {100, 30}, 20);
            });
            // The goods cell of the second form: a whole item cell with its views, placed where the picture
            // is.
            c.Child("IconItemBuy", [](engine::TreeBuilder& cell) {
                ItemCellTemplates::BuildGameItem(cell, "Content/IconItemBuy");
                // Takes the same place and size as FrameItem, so only one of the two should be
                // active. It starts hidden, and the item form of SetData turns it on.
                cell.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {100, 100}).Active(false);
            });
            TextChild(c, "TextLimit", {0, 30}, {560, 32}, 20);
            ButtonChild(c, "ButtonMinus", {-160, -30}, {64, 64}, "Text");
            c.Child("InputNumberItem", [](engine::TreeBuilder& in) {
                in.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {200, 56});
                Faces::Add(in, Faces::kField, true);
                in.Add<engine::InputField>();
                TextChild(in, "Text", {0, 0}, {200, 56}, 26);
                // The path is given from the popup's root even inside this nested child.
                in.Ref(&engine::InputField::textComponent, "Content/InputNumberItem/Text");
            });
            ButtonChild(c, "ButtonPlus", {160, -30}, {64, 64}, "Text");
            c.Child("GroupCurrency", [](engine::TreeBuilder& g) {
                g.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, {300, 44});
                ImageChild(g, "ImageCurrency", {-100, 0}, {40, 40});
                TextChild(g, "TextCost", {30, 0}, {220, 40});
            });
            ButtonChild(c, "ButtonBuy", {0, -170}, {220, 72}, "TextBuy");
            ButtonChild(c, "ButtonClose", {300, 200}, {56, 56}, "TextClose");
            // The signs of the two steps, and a close caption small enough for its button.
            c.Link("Content/ButtonMinus/Text", [](engine::SceneObject* target) {
                auto* text = target->Get<engine::Text>();
                if (text) text->SetText("-");
                return text != nullptr;
            });
            c.Link("Content/ButtonPlus/Text", [](engine::SceneObject* target) {
                auto* text = target->Get<engine::Text>();
                if (text) text->SetText("+");
                return text != nullptr;
            });
            c.Link("Content/ButtonClose/TextClose", [](engine::SceneObject* target) {
                auto* text = target->Get<engine::Text>();
                if (text) text->SetFontSize(18);
                return text != nullptr;
            });
        });
}
