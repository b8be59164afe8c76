/*
 * Runs a two-slot exchange of one hero: a picker fills the input slot, the server is asked for a
 * replacement, and its reply puts the new hero in the output slot. m_HeroModelInput ties the steps
 * together; it outlives the replace reply, so that a cancel can still read the old level, and is
 * cleared by OK or a reset. The two button groups double as the state: replace while choosing,
 * confirm from a successful replace reply until OK, a cancel reply or a reset. The inventory
 * changes in the reply handlers, not on the clicks.
 */
#include "shop/summon/BoxReplacement.h"

#include <string>
#include <utility>

#include "content/DbManager.h"
#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/DelayFunctionCalling.h"
#include "frame/utils/Utils.h"
#include "heroes/PanelHeroList.h"
#include "requests/DataSender.h"
#include "shop/summon/HeroReplace.h"
#include "shop/summon/SummonScrollScene.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/PlayerInventory.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroModel.h"

namespace {

// A skeleton that is unset or has no animation state is skipped, so the box still works without
// that piece of art. Loop and Once both use track 0, so a new animation takes the place of the one
// before.
void Loop(const engine::Ref<engine::CanvasSkeleton>& skeleton, const char* name) {
    if (skeleton && skeleton->state()) skeleton->state()->SetAnimation(0, name, true);
}

void Once(const engine::Ref<engine::CanvasSkeleton>& skeleton, const char* name) {
    if (skeleton && skeleton->state()) skeleton->state()->SetAnimation(0, name, false);
}

void Show(const engine::Ref<engine::CanvasSkeleton>& skeleton) {
    if (skeleton) skeleton->sceneObject()->SetActive(true);
}

std::shared_ptr<DataSender> Sender() { return GameContext::GetIntance().dataSender; }

}  // namespace

// Each filter works on the result of the one before, and the caller's list is left as it is. A
// 4-star hero drops out in the first step, a 5-star light hero in the second.
BoxReplacement::HeroList BoxReplacement::BlessingCandidates(const HeroList& heroes) {
    HeroList five = CollectionHeroHelper::FilterByStar(heroes, kInputStar);
    five = CollectionHeroHelper::RemoveByFaction(five, HeroFaction::LIGHT);
    return CollectionHeroHelper::FilterByQuality(five, kMaxQuality, false);
}

void BoxReplacement::Awake() {
    MonoEventHandler::Awake();
    ResetBox();
}

// Returns the box to the choosing state. The price text goes back to 0, but the two blessing
// prices keep their values, so the next pick can show its price without asking the server again.
void BoxReplacement::ResetBox() {
    PlayAniEmpty();
    ShowActionReplace();
    if (m_HeroReplaceInput) m_HeroReplaceInput->SetEmpty();
    if (m_HeroReplaceOutput) m_HeroReplaceOutput->SetEmpty();
    if (m_PanelHeroList) {
        m_PanelHeroList->ResetPanel();
        m_PanelHeroList->sceneObject()->SetActive(false);
    }
    m_HeroModelInput = nullptr;
    if (m_TextBlessingCost) m_TextBlessingCost->SetText("0");
}

void BoxReplacement::Start() {
    MonoEventHandler::Start();
    if (m_PanelHeroList) m_PanelHeroList->sceneObject()->SetActive(false);
    if (m_TextBlessingCost) m_TextBlessingCost->SetText("0");
    PlayAniEmpty();
    // The callbacks are stored in other objects and may run when this box is gone, so they hold a
    // Ref and test it before each use.
    engine::Ref<BoxReplacement> self(this);
    if (m_PanelHeroList)
        m_PanelHeroList->SetHeroClickCallback([self](std::shared_ptr<HeroModel> hero) {
            if (self) self->OnPickerHeroClick(std::move(hero));
        });
    if (m_HeroReplaceInput)
        m_HeroReplaceInput->m_ClickCallback = [self] {
            if (self) self->OnInputClick();
        };
    // Asks for the prices. Until the reply arrives both are 0, and a hero picked in the meantime
    // shows 0.
    if (auto sender = Sender()) sender->HeroProphetStatus();
}

bool BoxReplacement::IsConfirming() const {
    return m_GroupActionConfirm && m_GroupActionConfirm->activeSelf();
}

void BoxReplacement::OnInputClick() {
    // The picker stays shut while a replacement waits for OK or cancel: a new pick would overwrite
    // m_HeroModelInput, whose level the cancel reply still reads.
    if (IsConfirming() || !m_PanelHeroList) return;
    m_PanelHeroList->sceneObject()->SetActive(true);
    m_PanelHeroList->SetListHero(BlessingCandidates(PlayerInventory::GetInstance().GetListHeroModel(true)),
                                 false, true);
    m_PanelHeroList->HideTabButtonLightDark();
    m_PanelHeroList->Show();
}

void BoxReplacement::OnPickerHeroClick(std::shared_ptr<HeroModel> hero) {
    if (m_PanelHeroList) m_PanelHeroList->sceneObject()->SetActive(false);
    if (!hero) return;
    // The candidate list already leaves light heroes out; this test keeps the same rule for
    // whatever hero the callback delivers.
    if (hero->m_Faction == HeroFaction::LIGHT) {
        Toast::ShowToast("Hero of faction Light is not replacable");
        return;
    }
    SetHeroModelInput(std::move(hero));
}

// Null clears the field and leaves the widgets as they are. With a hero, the field has to be set
// before ShowPrice, which reads the star from it. The output slot then previews the same faction,
// star and level without a name.
void BoxReplacement::SetHeroModelInput(std::shared_ptr<HeroModel> heroModel) {
    m_HeroModelInput = std::move(heroModel);
    if (!m_HeroModelInput) return;
    if (m_HeroReplaceInput) m_HeroReplaceInput->SetHeroModel(m_HeroModelInput);
    ShowPrice();
    PlayAniChoosseHero();
    if (m_HeroReplaceOutput)
        m_HeroReplaceOutput->SetReplacementInfo(m_HeroModelInput->m_Faction, m_HeroModelInput->m_Star,
                                                m_HeroModelInput->m_Level);
}

// Runs on a pick and again when the prices arrive, so the two may come in either order. A 4-star
// hero takes m_Blessing4Star, any other star m_Blessing5Star.
void BoxReplacement::ShowPrice() {
    if (!m_TextBlessingCost || !m_HeroModelInput) return;
    m_TextBlessingCost->SetText(
        std::to_string(m_HeroModelInput->m_Star == 4 ? m_Blessing4Star : m_Blessing5Star));
}

void BoxReplacement::ButtonReplaceHeroClick() {
    if (!m_HeroModelInput) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_REPLACE_HERO_LBL_CHOSE"));
        return;
    }
    engine::Debug::Log("------ Replace hero id: " + std::to_string(m_HeroModelInput->m_HeroId));
    if (auto sender = Sender()) sender->HeroProphetReplace(m_HeroModelInput->m_HeroId);
}

// Nothing is sent here: the replace reply has already put the new hero into the inventory, so
// accepting it means emptying the slots and forgetting the old model.
void BoxReplacement::ButtonOkClick() {
    m_HeroModelInput = nullptr;
    if (m_HeroReplaceInput) m_HeroReplaceInput->SetEmpty();
    if (m_HeroReplaceOutput) m_HeroReplaceOutput->SetEmpty();
    ShowActionReplace();
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_REPLACE_CREW_SUSSCESS"));
    PlayAniSwapHero();
}

// The box stays in the confirm state until the reply reaches OnCancelled.
void BoxReplacement::ButtonCancelClick() {
    if (auto sender = Sender()) sender->HeroProphetCancel();
}

void BoxReplacement::HelpClick() { PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_REPLACE_HERO); }

void BoxReplacement::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::HERO_PROPHET_STATUS: {
            const std::vector<int64_t> n = SummonScrollScene::Numbers(data);
            m_Blessing4Star = static_cast<int>(Utils::GetListValue(n, 0));
            m_Blessing5Star = static_cast<int>(Utils::GetListValue(n, 1));
            ShowPrice();
            break;
        }
        case DataSender::HERO_PROPHET_REPLACE:
            OnReplaced(SummonScrollScene::Numbers(data));
            break;
        case DataSender::HERO_PROPHET_CANCEL:
            OnCancelled(SummonScrollScene::Numbers(data));
            break;
        default:
            break;
    }
}

// The first number is the key of the new hero, the rest is the bonus list. The checks return
// before the inventory is touched, so an unusable reply leaves the old hero in place.
void BoxReplacement::OnReplaced(const std::vector<int64_t>& numbers) {
    if (numbers.empty() || !m_HeroModelInput) {
        engine::Debug::Log("------ Replace reply without a hero key or an input");
        return;
    }
    const int64_t key = numbers[0];
    auto copy = DbManager::GetInstance().GetHeroModelCopy(key);
    if (!copy) {
        engine::Debug::Log("------ Replace reply with an unknown hero key: " + std::to_string(key));
        return;
    }
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    const int64_t heroId = m_HeroModelInput->m_HeroId;
    // The old hero goes out before the new one comes in, because both carry the same id. The level
    // moves over too: a level 80 hero comes back as another hero of level 80.
    inventory.RemoveHeroModel(heroId);
    copy->m_HeroId = heroId;
    copy->m_Level = m_HeroModelInput->m_Level;
    if (auto sender = Sender()) sender->HeroRequestInfo(heroId);
    inventory.AddHeroModel(copy);
    if (m_HeroReplaceOutput) m_HeroReplaceOutput->SetHeroModel(copy);
    SoundManager::GetInstance().PlaySound("_Sfx/hero_emerge");
    // The list is known not to be empty, so begin() + 1 is a valid position; a reply holding just
    // the key gives an empty bonus range.
    auto paid =
        BonusModel::ParseBonusReceived(std::vector<int64_t>(numbers.begin() + 1, numbers.end()), true);
    engine::Debug::Log("--- ITEM BONUS UPDATED:");
    if (paid) paid->PrintOut();
    PopupBlockTouch::ShowUp(0.5f);
    PlayAniChoosseHero();
    ShowActionConfirm();
}

// This reply starts with the hero id and has the key second, while the replace reply starts with
// the key.
void BoxReplacement::OnCancelled(const std::vector<int64_t>& numbers) {
    if (numbers.size() < 2) {
        engine::Debug::Log("------ Cancel reply without its hero id and key");
        return;
    }
    auto copy = DbManager::GetInstance().GetHeroModelCopy(numbers[1]);
    if (!copy) {
        engine::Debug::Log("------ Cancel reply with an unknown hero key: " + std::to_string(numbers[1]));
        return;
    }
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    const int64_t heroId = numbers[0];
    inventory.RemoveHeroModel(heroId);
    copy->m_HeroId = heroId;
    // The level must be read before SetHeroModelInput below replaces the field with this copy.
    // Without an input the copy keeps the level it came with.
    if (m_HeroModelInput) copy->m_Level = m_HeroModelInput->m_Level;
    if (auto sender = Sender()) sender->HeroRequestInfo(heroId);
    inventory.AddHeroModel(copy);
    SetHeroModelInput(copy);
    ShowActionReplace();
    PlayAniChoosseHero();
}

void BoxReplacement::PlayAniEmpty() {
    Loop(m_SpineArrow, ARROW_IDLE);
    Loop(m_SpineInputShowUp, SLOT_PLUS);
    Loop(m_SpineOutput, SLOT_IDLE);
}

void BoxReplacement::PlayAniChoosseHero() {
    Loop(m_SpineArrow, ARROW_LOOP);
    Loop(m_SpineInputShowUp, SLOT_LOOP);
    Loop(m_SpineOutput, SLOT_LOOP);
}

// The two slots play their animation once, and the delayed call then brings all three skeletons
// back to the empty look.
void BoxReplacement::PlayAniSwapHero() {
    Once(m_SpineInputShowUp, ACTIVE);
    Once(m_SpineOutput, ACTIVE);
    engine::Ref<BoxReplacement> self(this);
    DelayFunctionCalling empty(
        this,
        [self] {
            if (self) self->PlayAniEmpty();
        },
        1.0f);
    empty.DoIt();
}

void BoxReplacement::ShowActionReplace() {
    Show(m_SpineInputShowUp);
    Show(m_SpineOutput);
    if (m_GroupActionConfirm) m_GroupActionConfirm->SetActive(false);
    if (m_GroupActionReplace) m_GroupActionReplace->SetActive(true);
}

// Showing the confirm group is also what makes IsConfirming true and so blocks the picker.
void BoxReplacement::ShowActionConfirm() {
    if (m_GroupActionConfirm) m_GroupActionConfirm->SetActive(true);
    if (m_GroupActionReplace) m_GroupActionReplace->SetActive(false);
}
