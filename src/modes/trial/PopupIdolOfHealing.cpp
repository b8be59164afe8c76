#include "modes/trial/PopupIdolOfHealing.h"

#include <any>
#include <string>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/pickers/HeroPickerTemplates.h"
#include "modes/trial/BadgeInfo.h"
#include "modes/trial/IdolHeroList.h"
#include "modes/trial/IdolTemplates.h"
#include "modes/trial/TrialBadges.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"

PopupIdolOfHealing* PopupIdolOfHealing::ShowPopup(std::shared_ptr<BadgeInfo> badgeInfo,
                                                  std::shared_ptr<HeroList> lstHealing) {
    auto* popup = BasePopup::ShowPopup<PopupIdolOfHealing>(kTemplatePath);
    if (!popup) return nullptr;
    popup->badgeInfo = std::move(badgeInfo);
    popup->lstHealing = lstHealing ? std::move(lstHealing) : std::make_shared<HeroList>();
    IdolHeroList::ClearSelection(*popup->lstHealing, popup->HERO_ID);
    popup->LoadData();
    return popup;
}

void PopupIdolOfHealing::Awake() {
    BasePopup::Awake();
    TrialBadges::HideIcons({m_ImgCoin.get(), m_ImgCoinButton.get()});
    if (!m_PoolGrid) return;
    engine::Ref<PopupIdolOfHealing> self(this);
    m_PoolGrid->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
        const auto* model = item.As<std::shared_ptr<HeroModel>>();
        if (!self || !model || !*model) return;
        const std::shared_ptr<HeroModel>& hero = *model;
        auto* head = go ? go->Get<HeroHeadClickable>() : nullptr;
        if (!head) return;
        head->SetHeroModel(hero, true);
        if (HeroHeadUI* ui = head->m_HeroHeadUI.get()) ui->SetDeath(false);
        head->SetCheck(hero->m_ExtraTag == IdolHeroList::kSelected);
        head->SetClickCallback([self](HeroHeadClickable* clicked) {
            if (self) self->OnSelect(clicked);
        });
    });
}

void PopupIdolOfHealing::Start() {
    BasePopup::Start();
    TrialBadges::ShowIcons({m_ImgCoin.get(), m_ImgCoinButton.get()});
}

void PopupIdolOfHealing::LoadData() {
    if (badgeInfo) {
        if (badgeNumber) badgeNumber->SetText(std::to_string(badgeInfo->number));
        if (feeHeal) feeHeal->SetText(std::to_string(badgeInfo->feeHeal));
    }
    if (lstHealing)
        IdolHeroList::Draw(*lstHealing, m_PoolGrid.get(), buttonHealing.get(), scrollView.get(),
                           notifyNoHero.get());
}

void PopupIdolOfHealing::OnSelect(HeroHeadClickable* head) {
    if (!head || !head->m_HeroModel || !lstHealing) return;
    IdolHeroList::Select(*lstHealing, HERO_ID, *head->m_HeroModel);
    if (m_PoolGrid) m_PoolGrid->reloadDataToVisibleCell();
}

void PopupIdolOfHealing::OnClickHead() {
    if (HERO_ID == IdolHeroList::kNoHero) return;
    if (auto sender = GameContext::GetIntance().dataSender) sender->BraveNewHealHero(HERO_ID);
}

void PopupIdolOfHealing::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (!badgeInfo || !lstHealing) return;
    if (eventId == DataSender::BRAVE_NEW_BUY_BADGE) {
        if (TrialBadges::ApplyPurchase(data, *badgeInfo)) LoadData();
        return;
    }
    if (eventId != DataSender::BRAVE_NEW_HEAL_HERO) return;
    auto v = TrialBadges::ReadReply(eventId, data, 2);
    if (!v) return;
    badgeInfo->number = (*v)[0];
    badgeInfo->feeHeal = (*v)[1];
    IdolHeroList::Heal(*lstHealing, HERO_ID, kSuccessKey);
    LoadData();
    R7UIEventController::Instance().SendR7Event(R7EventId::BRAVE_NEW_HEALING,
                                                std::vector<std::any>{badgeInfo, lstHealing});
}

void PopupIdolOfHealing::ClickButtonAddBadge() {
    if (badgeInfo) TrialBadges::OpenPurchase(*badgeInfo);
}

void PopupIdolOfHealing::ButtonCloseClick() { ClosePopup(); }

void PopupIdolOfHealing::RegisterTemplate() {
    IdolTemplates::RegisterHeroIdol<PopupIdolOfHealing>(kTemplatePath, HeroPickerTemplates::kHeadCellPath,
                                                        &PopupIdolOfHealing::buttonHealing,
                                                        &PopupIdolOfHealing::feeHeal);
}
