#include "modes/trial/PopupIdolOfRevival.h"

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
#include "modes/trial/BadgeInfo.h"
#include "modes/trial/HeroRevival.h"
#include "modes/trial/IdolHeroList.h"
#include "modes/trial/IdolTemplates.h"
#include "modes/trial/TrialBadges.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"

PopupIdolOfRevival* PopupIdolOfRevival::ShowPopup(std::shared_ptr<BadgeInfo> badgeInfo,
                                                  std::shared_ptr<HeroList> lstRevival) {
    auto* popup = BasePopup::ShowPopup<PopupIdolOfRevival>(kTemplatePath);
    if (!popup) return nullptr;
    popup->badgeInfo = std::move(badgeInfo);
    popup->lstRevival = lstRevival ? std::move(lstRevival) : std::make_shared<HeroList>();
    IdolHeroList::ClearSelection(*popup->lstRevival, popup->HERO_ID);
    popup->LoadData();
    return popup;
}

void PopupIdolOfRevival::Awake() {
    BasePopup::Awake();
    TrialBadges::HideIcons({m_ImgCoin.get(), m_ImgCoinButton.get()});
    if (!m_PoolGrid) return;
    engine::Ref<PopupIdolOfRevival> self(this);
    m_PoolGrid->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
        const auto* model = item.As<std::shared_ptr<HeroModel>>();
        if (!self || !model || !*model) return;
        const std::shared_ptr<HeroModel>& hero = *model;
        auto* cell = go ? go->Get<HeroRevival>() : nullptr;
        auto* head = cell ? cell->heroHeadClickable.get() : nullptr;
        if (!head) return;
        head->SetHeroModel(hero, true);
        if (HeroHeadUI* ui = head->m_HeroHeadUI.get()) {
            ui->SetDeath(true);
            if (ui->m_SliderHp) ui->m_SliderHp->sceneObject()->SetActive(false);
        }
        head->SetCheck(false);
        cell->hm = hero;
        cell->ShowTick();
        head->SetClickCallback([self](HeroHeadClickable* clicked) {
            if (self) self->OnSelect(clicked);
        });
    });
}

void PopupIdolOfRevival::Start() {
    BasePopup::Start();
    TrialBadges::ShowIcons({m_ImgCoin.get(), m_ImgCoinButton.get()});
}

void PopupIdolOfRevival::LoadData() {
    if (badgeInfo) {
        if (badgeNumber) badgeNumber->SetText(std::to_string(badgeInfo->number));
        if (feeRevive) feeRevive->SetText(std::to_string(badgeInfo->feeRevive));
    }
    if (lstRevival)
        IdolHeroList::Draw(*lstRevival, m_PoolGrid.get(), buttonRevival.get(), scrollView.get(),
                           notifyNoHero.get());
}

void PopupIdolOfRevival::OnSelect(HeroHeadClickable* head) {
    if (!head || !head->m_HeroModel || !lstRevival) return;
    IdolHeroList::Select(*lstRevival, HERO_ID, *head->m_HeroModel);
    if (m_PoolGrid) m_PoolGrid->reloadDataToVisibleCell();
}

void PopupIdolOfRevival::OnClickHead() {
    if (HERO_ID == IdolHeroList::kNoHero) return;
    if (auto sender = GameContext::GetIntance().dataSender) sender->BraveNewReviveHero(HERO_ID);
}

void PopupIdolOfRevival::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (!badgeInfo || !lstRevival) return;
    if (eventId == DataSender::BRAVE_NEW_BUY_BADGE) {
        if (TrialBadges::ApplyPurchase(data, *badgeInfo)) LoadData();
        return;
    }
    if (eventId != DataSender::BRAVE_NEW_REVIVE_HERO) return;
    auto v = TrialBadges::ReadReply(eventId, data, 2);
    if (!v) return;
    badgeInfo->number = (*v)[0];
    badgeInfo->feeRevive = (*v)[1];
    IdolHeroList::Heal(*lstRevival, HERO_ID, kSuccessKey);
    LoadData();
    R7UIEventController::Instance().SendR7Event(R7EventId::BRAVE_NEW_REVIVE,
                                                std::vector<std::any>{badgeInfo, lstRevival});
}

void PopupIdolOfRevival::ClickButtonAddBadge() {
    if (badgeInfo) TrialBadges::OpenPurchase(*badgeInfo);
}

void PopupIdolOfRevival::ButtonCloseClick() { ClosePopup(); }

void PopupIdolOfRevival::RegisterTemplate() {
    IdolTemplates::RegisterHeroIdol<PopupIdolOfRevival>(kTemplatePath, HeroRevival::kTemplatePath,
                                                        &PopupIdolOfRevival::buttonRevival,
                                                        &PopupIdolOfRevival::feeRevive);
}
