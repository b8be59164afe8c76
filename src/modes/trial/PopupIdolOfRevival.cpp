/*
 * Connects the revival popup to the shared idol logic, in the same way as the healing one but with
 * its own cell type. IdolKind supplies revival's list, button, fee, request and event, and the
 * methods forward to IdolHeroPopup with the popup itself as the argument. A cell here is a
 * HeroRevival that wraps a hero head, so filling it means dressing the inner head first and then
 * the cell around it.
 */
#include "modes/trial/PopupIdolOfRevival.h"

#include "engine/Slider.h"
#include "frame/base/R7EventId.h"
#include "modes/trial/HeroRevival.h"
#include "modes/trial/IdolHeroPopup.h"
#include "modes/trial/IdolTemplates.h"

// Has to come before the forwarding methods below, because their IdolHeroPopup calls may
// instantiate IdolKind for this popup.
template <>
struct IdolKind<PopupIdolOfRevival> {
    using P = PopupIdolOfRevival;
    static constexpr auto list = &P::lstRevival;
    static constexpr auto button = &P::buttonRevival;
    static constexpr auto feeText = &P::feeRevive;
    static constexpr auto fee = &BadgeInfo::feeRevive;
    static constexpr int action = DataSender::BRAVE_NEW_REVIVE_HERO;
    static constexpr int event = R7EventId::BRAVE_NEW_REVIVE;
    static constexpr auto send = &DataSender::BraveNewReviveHero;
    static HeroHeadClickable* Fill(engine::SceneObject& go, const std::shared_ptr<HeroModel>& hero) {
        auto* cell = go.Get<HeroRevival>();
        // The head is a reference held by the cell, not a component looked up on the object, so
        // either the cell or its head can be absent; both cases end in the null return.
        auto* head = cell ? cell->heroHeadClickable.get() : nullptr;
        if (!head) return nullptr;
        // The dead look, no health bar, the tick in place of the check mark.
        head->SetHeroModel(hero, true);
        if (HeroHeadUI* ui = head->m_HeroHeadUI.get()) {
            ui->SetDeath(true);
            // The slider's whole scene object is switched off, which hides everything placed under
            // it as well.
            if (ui->m_SliderHp) ui->m_SliderHp->sceneObject()->SetActive(false);
        }
        head->SetCheck(false);
        // ShowTick takes no hero, so the cell must be given its hero before the call.
        cell->hm = hero;
        cell->ShowTick();
        return head;
    }
};

PopupIdolOfRevival* PopupIdolOfRevival::ShowPopup(std::shared_ptr<BadgeInfo> badgeInfo,
                                                  std::shared_ptr<HeroList> lstRevival) {
    return IdolHeroPopup::Show<PopupIdolOfRevival>(std::move(badgeInfo), std::move(lstRevival));
}

void PopupIdolOfRevival::Awake() {
    BasePopup::Awake();
    IdolHeroPopup::Awake(*this);
}

void PopupIdolOfRevival::Start() {
    BasePopup::Start();
    TrialBadges::ShowIcons({m_ImgCoin.get(), m_ImgCoinButton.get()});
}

void PopupIdolOfRevival::LoadData() { IdolHeroPopup::LoadData(*this); }

void PopupIdolOfRevival::OnSelect(HeroHeadClickable* head) { IdolHeroPopup::OnSelect(*this, head); }

void PopupIdolOfRevival::OnClickHead() { IdolHeroPopup::OnClickHead(*this); }

void PopupIdolOfRevival::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    IdolHeroPopup::ProcessKEvent(*this, eventId, data);
}

void PopupIdolOfRevival::ClickButtonAddBadge() {
    // Without badge data there is nothing to open the purchase for, and the click does nothing.
    if (badgeInfo) TrialBadges::OpenPurchase(*badgeInfo);
}

void PopupIdolOfRevival::ButtonCloseClick() { ClosePopup(); }

void PopupIdolOfRevival::RegisterTemplate() {
    // The cell template is HeroRevival's own, matching the component that Fill asks for; a plain
    // head cell here would make Fill return null for every hero.
    IdolTemplates::RegisterHeroIdol<PopupIdolOfRevival>(
        kTemplatePath, HeroRevival::kTemplatePath, &PopupIdolOfRevival::buttonRevival,
        &PopupIdolOfRevival::feeRevive, "LBL_BRAVE_TRIAL_IDOL_REVIVAL", "LBL_BRAVE_TRIAL_REVIVE");
}
