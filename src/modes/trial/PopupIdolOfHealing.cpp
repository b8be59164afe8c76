/*
 * Connects the healing popup to the idol logic it shares with the other hero idols. The IdolKind
 * specialization names the list, button, fee, request and event that belong to healing, and the
 * popup's methods pass themselves to the IdolHeroPopup functions, which work through those names.
 * What stays here is the look of a hero cell, the badge icons and the template registration.
 */
#include "modes/trial/PopupIdolOfHealing.h"

#include "engine/Slider.h"
#include "frame/base/R7EventId.h"
#include "heroes/pickers/HeroPickerTemplates.h"
#include "modes/trial/IdolHeroPopup.h"
#include "modes/trial/IdolTemplates.h"

// Must stay above the IdolHeroPopup calls below: a specialization has to be declared before the
// first use that would instantiate the template for this popup.
template <>
struct IdolKind<PopupIdolOfHealing> {
    using P = PopupIdolOfHealing;
    // These are pointers to members and to a sender method, so shared code can apply them to
    // whichever popup it is given.
    static constexpr auto list = &P::lstHealing;
    static constexpr auto button = &P::buttonHealing;
    static constexpr auto feeText = &P::feeHeal;
    static constexpr auto fee = &BadgeInfo::feeHeal;
    static constexpr int action = DataSender::BRAVE_NEW_HEAL_HERO;
    static constexpr int event = R7EventId::BRAVE_NEW_HEALING;
    static constexpr auto send = &DataSender::BraveNewHealHero;
    static HeroHeadClickable* Fill(engine::SceneObject& go, const std::shared_ptr<HeroModel>& hero) {
        auto* head = go.Get<HeroHeadClickable>();
        // Null tells the caller that this object has no hero head to work with; a head without its
        // m_HeroHeadUI is still filled and returned.
        if (!head) return nullptr;
        // The health bar, no death mark, the check mark while selected.
        head->SetHeroModel(hero, true);
        if (HeroHeadUI* ui = head->m_HeroHeadUI.get()) ui->SetDeath(false);
        // The mark is read from the hero's tag and not from the cell, so filling a cell again
        // draws the right selection.
        head->SetCheck(hero->m_ExtraTag == IdolHeroList::kSelected);
        return head;
    }
};

PopupIdolOfHealing* PopupIdolOfHealing::ShowPopup(std::shared_ptr<BadgeInfo> badgeInfo,
                                                  std::shared_ptr<HeroList> lstHealing) {
    return IdolHeroPopup::Show<PopupIdolOfHealing>(std::move(badgeInfo), std::move(lstHealing));
}

void PopupIdolOfHealing::Awake() {
    BasePopup::Awake();
    IdolHeroPopup::Awake(*this);
}

void PopupIdolOfHealing::Start() {
    BasePopup::Start();
    TrialBadges::ShowIcons({m_ImgCoin.get(), m_ImgCoinButton.get()});
}

void PopupIdolOfHealing::LoadData() { IdolHeroPopup::LoadData(*this); }

void PopupIdolOfHealing::OnSelect(HeroHeadClickable* head) { IdolHeroPopup::OnSelect(*this, head); }

void PopupIdolOfHealing::OnClickHead() { IdolHeroPopup::OnClickHead(*this); }

void PopupIdolOfHealing::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    IdolHeroPopup::ProcessKEvent(*this, eventId, data);
}

void PopupIdolOfHealing::ClickButtonAddBadge() {
    if (badgeInfo) TrialBadges::OpenPurchase(*badgeInfo);
}

void PopupIdolOfHealing::ButtonCloseClick() { ClosePopup(); }

void PopupIdolOfHealing::RegisterTemplate() {
    // The cell path has to name a template with a HeroHeadClickable on it, since Fill looks for
    // that component and gives up without it.
    IdolTemplates::RegisterHeroIdol<PopupIdolOfHealing>(
        kTemplatePath, HeroPickerTemplates::kHeadCellPath, &PopupIdolOfHealing::buttonHealing,
        &PopupIdolOfHealing::feeHeal, "LBL_BRAVE_TRIAL_IDOL_HEALING", "LBL_BRAVE_TRIAL_HEAL");
}
