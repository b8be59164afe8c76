/*
 * Fills one shop entry from its model and passes clicks on to the callback given with it. The item
 * type decides which texts are used, and views that aren't set are skipped.
 */
#include "shop/store/ItemIAP.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/popups/PopupHelp.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "shop/ItemIAPModel.h"

namespace {

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}

}  // namespace

void ItemIAP::InitItem(std::shared_ptr<ItemIAPModel> model,
                       std::function<void(std::shared_ptr<ItemIAPModel>)> cb) {
    m_iapModel = std::move(model);
    itemClickCallback = std::move(cb);
    // A null model leaves the views as they were, and both click methods then do nothing.
    if (!m_iapModel) return;
    const ItemIAPModel& item = *m_iapModel;
    SetText(txt_Price, item.m_StrLocalizedPrice);
    if (img_Icon) {
        img_Icon->SetSprite(Utils::LoadSprite(kAtlas, item.pathIcon));
        // Comes after SetSprite because the native size is that of the sprite now shown.
        img_Icon->SetNativeSize();
    }
    const std::string value = std::to_string(item.valueIAP);
    switch (item.typeItem) {
        case ItemIAPModel::ITEM_NORMAL:
            SetText(txt_Value, value);
            SetText(txt_TitleFirsTimes, "VIP EXP <color=#FFFFFF>+" + value + "</color>");
            SetText(txt_ExpVip, "VIP EXP + " + value);
            break;
        case ItemIAPModel::ITEM_MONTH_SMALL:
        case ItemIAPModel::ITEM_MONTH_BIG: {
            if (txt_Value) txt_Value->sceneObject()->SetActive(false);
            // The small card uses the week texts and the big one the month texts; they share the
            // rest.
            const bool small = item.typeItem == ItemIAPModel::ITEM_MONTH_SMALL;
            SetText(small ? txt_BonusWeek : txt_BonusMonth, std::to_string(item.totalBonus));
            SetText(small ? txt_TitleWeek : txt_TitleMonthly,
                    I2LanguagesHelper::GetTranslation("MSG_TITLE_CARD_MONTH") + value);
            // Has to follow the localized price set above, which it replaces.
            if (item.isPurchased) SetText(txt_Price, I2LanguagesHelper::GetTranslation("MISC_2_LBL_BOUGHT"));
            break;
        }
        default:
            break;
    }
}

void ItemIAP::ItemClick() {
    // A bought item stays visible but no longer reaches the callback; InfoClick still works for
    // it.
    if (!m_iapModel || m_iapModel->isPurchased) return;
    if (itemClickCallback) itemClickCallback(m_iapModel);
}

void ItemIAP::InfoClick() {
    if (m_iapModel) PopupHelp::showYourself(m_iapModel->desc);
}
