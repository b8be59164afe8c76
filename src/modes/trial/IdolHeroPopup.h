/*
 * Carries an idol popup from opening to the healed hero. Show hands over the data and draws it,
 * and Awake teaches the grid how to fill a cell and where its click goes. A click reaches
 * OnSelect, which sets HERO_ID; OnClickHead sends that id, and the reply comes back through
 * ProcessKEvent, which updates the badges, heals, redraws and then informs the rest of the game.
 * All state lives in the popup passed in.
 */
#pragma once
// The one implementation of the revival and healing idols. Each idol T names what differs in its
// IdolKind<T>: its list, action button and price text (its own field names), its price in BadgeInfo, its
// request and its event, and its cell (Fill, returning the head that selects).
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/R7UIEventController.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "heroes/HeroHeadUI.h"
#include "modes/trial/BadgeInfo.h"
#include "modes/trial/IdolHeroList.h"
#include "modes/trial/TrialBadges.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"

// Declared without a body, so an idol that lacks its own specialization fails to compile.
template <class T>
struct IdolKind;

namespace IdolHeroPopup {

template <class T>
T* Show(std::shared_ptr<BadgeInfo> badgeInfo, std::shared_ptr<typename T::HeroList> list) {
    using K = IdolKind<T>;
    auto* popup = BasePopup::ShowPopup<T>(T::kTemplatePath);
    if (!popup) return nullptr;
    popup->badgeInfo = std::move(badgeInfo);
    // A null list becomes an empty one, which makes the dereference below valid and leads Draw to
    // the no-hero notice.
    popup->*K::list = list ? std::move(list) : std::make_shared<typename T::HeroList>();
    // Opening clears any selection left from before.
    IdolHeroList::ClearSelection(*(popup->*K::list), popup->HERO_ID);
    popup->LoadData();
    return popup;
}

template <class T>
void Awake(T& p) {
    TrialBadges::HideIcons({p.m_ImgCoin.get(), p.m_ImgCoinButton.get()});
    if (!p.m_PoolGrid) return;
    // The grid keeps the callback beyond this call, so it holds a Ref to test instead of the plain
    // reference p.
    engine::Ref<T> self(&p);
    p.m_PoolGrid->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
        const auto* model = item.As<std::shared_ptr<HeroModel>>();
        if (!self || !go || !model || !*model) return;
        HeroHeadClickable* head = IdolKind<T>::Fill(*go, *model);
        if (!head) return;
        head->SetClickCallback([self](HeroHeadClickable* clicked) {
            if (self) self->OnSelect(clicked);
        });
    });
}

template <class T>
void LoadData(T& p) {
    using K = IdolKind<T>;
    if (p.badgeInfo) {
        if (p.badgeNumber) p.badgeNumber->SetText(std::to_string(p.badgeInfo->number));
        if (auto& fee = p.*K::feeText) fee->SetText(std::to_string((*p.badgeInfo).*K::fee));
    }
    if (auto& list = p.*K::list)
        IdolHeroList::Draw(*list, p.m_PoolGrid.get(), (p.*K::button).get(), p.scrollView.get(),
                           p.notifyNoHero.get());
}

template <class T>
void OnSelect(T& p, HeroHeadClickable* head) {
    auto& list = p.*IdolKind<T>::list;
    if (!head || !head->m_HeroModel || !list) return;
    IdolHeroList::Select(*list, p.HERO_ID, *head->m_HeroModel);
    // Selecting one hero may unmark another, so the visible cells are refreshed together, not just
    // the clicked one.
    if (p.m_PoolGrid) p.m_PoolGrid->reloadDataToVisibleCell();
}

template <class T>
void OnClickHead(T& p) {
    // Without a selection no request is sent.
    if (p.HERO_ID == IdolHeroList::kNoHero) return;
    if (auto sender = GameContext::GetIntance().dataSender) ((*sender).*IdolKind<T>::send)(p.HERO_ID);
}

template <class T>
void ProcessKEvent(T& p, int eventId, const engine::Bytes* data) {
    using K = IdolKind<T>;
    auto& list = p.*K::list;
    if (!p.badgeInfo || !list) return;
    if (eventId == DataSender::BRAVE_NEW_BUY_BADGE) {
        // A purchase changes only the badge data, so the popup is redrawn when it applies and the
        // selection stays.
        if (TrialBadges::ApplyPurchase(data, *p.badgeInfo)) p.LoadData();
        return;
    }
    if (eventId != K::action) return;
    // Two values are needed: a reply of {4, 3} leaves 4 badges and sets the fee to 3. An
    // unreadable reply changes nothing and heals nobody.
    auto v = TrialBadges::ReadReply(eventId, data, 2);
    if (!v) return;
    p.badgeInfo->number = (*v)[0];
    (*p.badgeInfo).*K::fee = (*v)[1];
    // Heal removes the hero and resets HERO_ID, so the redraw has to follow it.
    IdolHeroList::Heal(*list, p.HERO_ID, T::kSuccessKey);
    p.LoadData();
    // Sent last, so that receivers find the badge count, fee and list already updated.
    R7UIEventController::Instance().SendR7Event(K::event, std::vector<std::any>{p.badgeInfo, list});
}

}  // namespace IdolHeroPopup
