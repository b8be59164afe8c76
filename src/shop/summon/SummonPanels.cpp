/*
 * Fills the summon panels and turns their buttons into draw requests. Status data comes in through
 * the Set methods, which switch buttons, countdown and icons; clicks go out through
 * SummonDraw::Send with a number for the kind of draw. The heroic panel first compares the scroll
 * count in GameContext with the cost and, when it is too low, asks for gems and sends nothing
 * until that is confirmed.
 */
#include "shop/summon/SummonPanels.h"

#include <string>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupBuyConfirm.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/ShopCurrencyType.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

void Show(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void ShowIcon(const engine::Ref<engine::Image>& icon, bool on) {
    if (!icon) return;
    icon->sceneObject()->SetActive(on);
    if (on) icon->SetSprite(Utils::LoadSprite("Summoning", "legend_summon"));
}

}  // namespace

void SummonDraw::Send(int summonType, float blockSeconds) {
    if (blockSeconds > 0) PopupBlockTouch::ShowUp(blockSeconds);
    if (auto sender = GameContext::GetIntance().dataSender) sender->SummonHero(summonType);
}

// Hides the draw buttons until ShowCountdown has run; the heroic panel inherits this.
void PanelBasicSummon::Awake() {
    // A panel first shown after a status keeps what the status set.
    if (m_HasData) return;
    if (m_TextCountDown) m_TextCountDown->SetText("");
    Show(m_GoButton1Scroll, false);
    Show(m_GoButton1Free, false);
    Show(m_GoButton10Scroll, false);
}

void PanelBasicSummon::SetBasicSummonData(int countDownTime) { ShowCountdown(countDownTime); }

void PanelBasicSummon::ShowCountdown(int c) {
    m_HasData = true;
    // At 0 the free button replaces the x1 scroll button and the countdown is hidden; at 90 the
    // scroll button shows and the countdown starts from 90.
    const bool free = c < 1;
    Show(m_GoButton1Free, free);
    Show(m_GoButton1Scroll, !free);
    Show(m_GroupCountDown, !free);
    if (!free && m_TextCountDown) m_TextCountDown->SetCountdownTime(c, "", "");
    Show(m_GoButton10Scroll, true);
}

void PanelBasicSummon::ButtonSummon1FreeClick() { SummonDraw::Send(1); }
void PanelBasicSummon::ButtonSummon1ScrollClick() { SummonDraw::Send(2); }
void PanelBasicSummon::ButtonSummon10Click() { SummonDraw::Send(3); }

void PanelHeroicSummon::SetDataHeroSummon(int gem1Scroll, int gem10Scroll) {
    m_Gem1Scroll = gem1Scroll;
    m_Gem10Scroll = gem10Scroll;
    const int64_t scrolls = GameContext::GetIntance().m_HeroicSummonScroll;
    // The size checks let this run before the layout has filled both entries. With 9 scrolls the
    // x10 button shows m_IconGem and the x1 button m_Icon; with 10 both show m_Icon, and with 0
    // both show m_IconGem.
    if (m_DataButton.size() > 1) {
        DataButtonScroll& ten = m_DataButton[1];
        if (ten.m_TextData)
            ten.m_TextData->SetText(
                I2LanguagesHelper::GetTranslation("LBL_SUMMON_SCROLL_SCENE_RECRUIT_X_10"));
        ShowIcon(ten.m_IconGem, scrolls < kScrollsForTen);
        ShowIcon(ten.m_Icon, scrolls >= kScrollsForTen);
    }
    if (!m_DataButton.empty()) {
        DataButtonScroll& one = m_DataButton[0];
        if (one.m_TextData)
            one.m_TextData->SetText(I2LanguagesHelper::GetTranslation("LBL_SUMMON_SCROLL_SCENE_RECRUIT_X_1"));
        ShowIcon(one.m_Icon, scrolls > 0);
        ShowIcon(one.m_IconGem, scrolls <= 0);
    }
}

void PanelHeroicSummon::ButtonSummon1FreeClick() { SummonDraw::Send(4); }

void PanelHeroicSummon::ButtonSummon1ScrollClick() {
    if (GameContext::GetIntance().m_HeroicSummonScroll >= 1) {
        SummonDraw::Send(5);
        return;
    }
    // The price is the one kept by the last SetDataHeroSummon.
    AskGems(1, m_Gem1Scroll, 7);
}

void PanelHeroicSummon::ButtonSummon10ScrollClick() {
    // The block opens at the press, also before the gem confirmation.
    PopupBlockTouch::ShowUp(2.0f);
    if (GameContext::GetIntance().m_HeroicSummonScroll >= kScrollsForTen) {
        // Passes 0 because the block is already open from the press.
        SummonDraw::Send(6, 0);
        return;
    }
    AskGems(kScrollsForTen, m_Gem10Scroll, 8);
}

// The draw is sent only from the confirm callback, so leaving the popup any other way sends none.
// The callback captures type by value because it runs after this method has returned.
void PanelHeroicSummon::AskGems(int count, int price, int type) {
    const std::string text = I2LanguagesHelper::GetTranslationFormat(
        "MSG_USE_DIAMONDS_TO_SUMMON", {std::to_string(price), std::to_string(count)});
    PopupBuyConfirm* confirm = PopupBuyConfirm::ShowUp(
        text, I2LanguagesHelper::GetTranslation("ACTION_ACCEPT"), price, ShopCurrencyType::GEM);
    if (confirm) confirm->SetConfirmCallback([type] { SummonDraw::Send(type); });
}

void PanelFriendshipSummon::SetFriendshipSummonData(int numHeart) {
    m_NumHeart = numHeart;
    if (m_TextNumHeart) m_TextNumHeart->SetText(std::to_string(numHeart));
}

void PanelFriendshipSummon::SetupUIForTutorial() {
    CanvasHelper::DisableButton(m_GoButton1.get());
    CanvasHelper::DisableButton(m_GoButton10.get());
}

void PanelFriendshipSummon::ShowPartTop() { Show(m_GoPartTop, true); }
void PanelFriendshipSummon::HidePartTop() { Show(m_GoPartTop, false); }
// A block time of 0 sends the draw without a touch block.
void PanelFriendshipSummon::ButtonSummon1Click() { SummonDraw::Send(9, 0); }
void PanelFriendshipSummon::ButtonSummon10Click() { SummonDraw::Send(10, 0); }
