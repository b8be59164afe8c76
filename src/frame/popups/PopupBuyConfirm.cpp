/*
 * Shows one purchase for the player to confirm. ShowUp makes the popup and fills it through
 * SetData; the caller then sets the title and the confirm callback on the returned pointer, after
 * checking it for null. RegisterTemplate ties the references and clicks to widgets by path, so
 * each path in its first lambda has to match a child built in the second.
 */
#include "frame/popups/PopupBuyConfirm.h"

#include <utility>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"

PopupBuyConfirm* PopupBuyConfirm::ShowUp(const std::string& msg, const std::string& action, int64_t totalCost,
                                         ShopCurrencyType currencyType) {
    PopupBuyConfirm* popup = ShowPopup<PopupBuyConfirm>(kTemplatePath);
    if (popup) popup->SetData(msg, action, totalCost, currencyType);
    return popup;
}

void PopupBuyConfirm::SetData(const std::string& message, const std::string& action, int64_t totalCost,
                              ShopCurrencyType currencyType) {
    m_CurrencyType = currencyType;
    if (m_ImageCurrency) m_ImageCurrency->SetSprite(Utils::GetSpriteOfShopCurrency(currencyType));
    // Written in full digits: a cost of 1500 shows as "1500".
    if (m_TextCost) m_TextCost->SetText(std::to_string(totalCost));
    if (m_TextAction) m_TextAction->SetText(action);
    if (m_TextMessage) m_TextMessage->SetText(message);
}

void PopupBuyConfirm::SetTitle(const std::string& title) {
    if (m_TextTitle) m_TextTitle->SetText(title);
}

void PopupBuyConfirm::SetConfirmCallback(Callback confirmCb) { m_ConfirmClickCb = std::move(confirmCb); }

void PopupBuyConfirm::ButtonOkClick() {
    if (!m_ConfirmClickCb) return;
    // Runs while the dialog is still open, so the callback can still use it.
    m_ConfirmClickCb();
    ClosePopup();
}

// The confirm callback does not run here, and the caller is not told that the player declined.
void PopupBuyConfirm::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupBuyConfirm::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupBuyConfirm>(
        kTemplatePath, {600, 420},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupBuyConfirm::m_TextTitle, "Content/TextTitle")
            .Ref(&PopupBuyConfirm::m_TextMessage, "Content/TextMessage")
            .Ref(&PopupBuyConfirm::m_ImageCurrency, "Content/ImageCurrency")
            .Ref(&PopupBuyConfirm::m_TextCost, "Content/TextCost")
            .Ref(&PopupBuyConfirm::m_TextAction, "Content/ButtonOk/TextAction");
        FrameTemplates::BindClick(b, "Content/ButtonOk", &PopupBuyConfirm::ButtonOkClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupBuyConfirm::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 170}, {560, 44}, 30);
            TextChild(c, "TextMessage", {0, 70}, {560, 120});
            ImageChild(c, "ImageCurrency", {-60, -40}, {40, 40});
            TextChild(c, "TextCost", {40, -40}, {140, 40});
            // The last argument names the caption child, which the path of m_TextAction above
            // relies on.
            ButtonChild(c, "ButtonOk", {0, -140}, {220, 72}, "TextAction");
            ButtonChild(c, "ButtonClose", {280, 180}, {56, 56});
        });
}
