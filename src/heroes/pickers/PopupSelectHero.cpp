/*
 * Lets the player tick heroes in a grid and hands the ticked ones to the caller. ShowUp opens the
 * popup and stores the list and limits; Start says how a cell is filled and, after a short wait,
 * the earlier picks are marked and the grid gets its list. The marks live on the shared hero
 * objects, not in the popup: a tap changes the mark, the visible cells are refilled from it, and
 * OK collects the marked heroes. Closing does not clear the marks, so they stay on the caller's
 * heroes.
 */
#include "heroes/pickers/PopupSelectHero.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/PopupId.h"
#include "frame/gates/GateWayID.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/UIText.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/PopupUnlockHeroConfirm.h"
#include "heroes/pickers/HeroPickerTemplates.h"
#include "heroes/pickers/PickerMarks.h"
#include "home/HubEntries.h"
#include "state/context/StaticData.h"
#include "state/models/HeroModel.h"

namespace {

constexpr float kMarkDelay = 0.1f;
constexpr const char* kUnlockColor = "#E32C2C";

// The popup may be closed during the wait, so self is tested again before it is used.
engine::Routine MarkAndShowLater(engine::Ref<PopupSelectHero> self) {
    co_await engine::WaitForSeconds{kMarkDelay};
    if (!self) co_return;
    // Marking comes before the grid gets the list because FillHead reads m_ExtraTag for the check.
    // It also overwrites marks left on the same heroes by an earlier popup. The maximum is not
    // applied here, so the caller should pass no more earlier picks than it allows.
    PickerMarks::MarkEarlierPicks(self->m_LstAllHeroModel, self->m_LstHeroIdSelectedBefore,
                                  [](const HeroModel& h) { return h.m_HeroId; });
    if (self->m_PoolHeroes)
        self->m_PoolHeroes->setAdapter(
            std::vector<PoolItem>(self->m_LstAllHeroModel.begin(), self->m_LstAllHeroModel.end()), true);
}

}  // namespace

void PopupSelectHero::RegisterTemplate() {
    HeroPickerTemplates::RegisterPicker<PopupSelectHero>(
        kTemplatePath, &PopupSelectHero::m_PoolHeroes, HeroPickerTemplates::kHeadCellPath,
        &PopupSelectHero::ButtonOkClick, &PopupSelectHero::ButtonFusionClick);
}

PopupSelectHero* PopupSelectHero::ShowUp(HeroList lstAllHeroModel, std::vector<int64_t> lstSelectedHeroId,
                                         int maxSelectedAllow, bool disableLockedHero) {
    auto* popup = ShowPopup<PopupSelectHero>(kTemplatePath);
    // Callers must expect null when the popup cannot be shown; the given list is then dropped.
    if (!popup) return nullptr;
    popup->m_LstAllHeroModel = std::move(lstAllHeroModel);
    popup->m_LstHeroIdSelectedBefore = std::move(lstSelectedHeroId);
    popup->m_MaxSelectedAllow = maxSelectedAllow;
    popup->m_DisableLockedHero = disableLockedHero;
    // The template has both groups inactive, so nothing of either shows until this turns on
    // exactly one of them.
    const bool any = !popup->m_LstAllHeroModel.empty();
    if (popup->m_GroupHeroes) popup->m_GroupHeroes->SetActive(any);
    if (popup->m_GroupNoHeroes) popup->m_GroupNoHeroes->SetActive(!any);
    return popup;
}

// With no earlier picks, all the heroes start unmarked, and locked ones can be picked like the
// others.
PopupSelectHero* PopupSelectHero::ShowUp(HeroList lstAllHeroModel, int maxSelectedAllow) {
    return ShowUp(std::move(lstAllHeroModel), {}, maxSelectedAllow, false);
}

void PopupSelectHero::Awake() {
    BasePopup::Awake();
    SetTitle(I2LanguagesHelper::GetTranslation("LBL_HERO"));
}

void PopupSelectHero::Start() {
    BasePopup::Start();
    engine::Ref<PopupSelectHero> self(this);
    if (m_PoolHeroes)
        m_PoolHeroes->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
            auto* head = go ? go->Get<HeroHeadClickable>() : nullptr;
            const auto* hero = data.As<std::shared_ptr<HeroModel>>();
            if (self && head && hero && *hero) self->FillHead(*head, *hero);
        });
    StartCoroutine(MarkAndShowLater(self));
}

void PopupSelectHero::FillHead(HeroHeadClickable& head, const std::shared_ptr<HeroModel>& hero) {
    head.SetHeroModel(hero, false);
    // A hero counts as locked here only when the caller asked for it. The lock and the check are
    // set in both directions, since a refilled cell may still show its former state.
    const bool locked = m_DisableLockedHero && hero->IsHeroLock();
    head.SetLock(locked, locked ? hero->GetLockDescription() : std::string());
    engine::Ref<PopupSelectHero> self(this);
    head.SetClickCallback([self](HeroHeadClickable* clicked) {
        if (self) self->OnHeroClick(clicked);
    });
    head.SetCheck(hero->m_ExtraTag == 1);
    head.ShowClass(true);
}

void PopupSelectHero::SetTitle(const std::string& title) {
    if (m_TextTitle) m_TextTitle->SetText(title);
}

void PopupSelectHero::OnHeroClick(HeroHeadClickable* head) {
    if (!head || !head->m_HeroModel) return;
    std::shared_ptr<HeroModel> hero = head->m_HeroModel;
    engine::Debug::Log("------ Click on hero: " + std::to_string(hero->m_HeroKey));
    // A tap on a locked head never picks the hero; it offers to unlock it instead.
    if (head->IsLocked()) {
        const std::string text =
            head->m_LockDesc + "\n" +
            TextFormatHelper::GenCanvasColorText(
                I2LanguagesHelper::GetTranslation("MSG_ALTAR_SCENE_DESC_UNLOCK_HERO"), kUnlockColor);
        PopupUnlockHeroConfirm* confirm = PopupUnlockHeroConfirm::ShowUp(text, hero->m_HeroId);
        if (!confirm) return;
        engine::Ref<PopupSelectHero> self(this);
        // The hero is held by shared pointer and the popup by a tested reference, so the hero is
        // unlocked even if the popup has gone by then. Refilling the cells works out the lock
        // again, and a further tap is needed to pick the hero.
        confirm->SetUnlockSuccessCallback([self, hero](int64_t) {
            hero->UnlockAll();
            if (self && self->m_PoolHeroes) self->m_PoolHeroes->reloadDataToVisibleCell();
        });
        return;
    }
    // At the maximum, a tap on an unmarked hero changes nothing: with a limit of 3 and three
    // marked, one has to be tapped off before a fourth is taken.
    PickerMarks::Toggle(*hero, m_LstAllHeroModel, m_MaxSelectedAllow);
    if (m_PoolHeroes) m_PoolHeroes->reloadDataToVisibleCell();
}

void PopupSelectHero::ButtonOkClick() {
    // The minimum is checked only when a callback is set; without one, OK simply closes the popup.
    if (m_HeroesSelectedCb) {
        const HeroList picked = PickerMarks::Picked(m_LstAllHeroModel);
        if (static_cast<int>(picked.size()) < m_MinSelectedRequire) {
            Toast::ShowToast("Please select at least " + std::to_string(m_MinSelectedRequire) + " Kestrow");
            return;
        }
        m_HeroesSelectedCb(picked);
    }
    engine::Destroy(sceneObject());
}

void PopupSelectHero::ButtonCloseClick() {
    // Copied first, so that the call after Destroy does not read a member of the popup.
    auto closed = m_CloseClickCb;
    engine::Destroy(sceneObject());
    if (closed) closed();
}

void PopupSelectHero::ButtonSummonClick() { HubEntries::Go(TeleportEx::GateWayID::SummonScrollScene); }

void PopupSelectHero::ButtonShopClick() { Utils::LoadWorldScene(PopupId::PopupShopHome); }

void PopupSelectHero::ButtonFusionClick() {
    StaticData::m_CurrFusingHero = m_heroKeySelected;
    HubEntries::Go(TeleportEx::GateWayID::FusingHeroScene);
}
