/*
 * Shows one tavern quest with a hero slot and a requirement badge for each of its requirements,
 * and lets the player man and start it. ShowUp opens the popup and SetQuestInfo fills it. Slots
 * are then filled by hand through a hero picker or by auto-fill, and after either the badges are
 * checked against the heroes placed. Starting needs all badges ticked and as many heroes as
 * requirements; the quest is then sent to the server, or finished locally if it is the tutorial's.
 */
#include "shop/tavern/PopupTarvenQuest.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/pickers/PopupSelectHero.h"
#include "requests/DataSender.h"
#include "shop/tavern/SlotHeroQuest.h"
#include "shop/tavern/TarvenQuestInfo.h"
#include "shop/tavern/TarvenQuestRequirementUI.h"
#include "shop/tavern/TarvenQuestStar.h"
#include "shop/tavern/TarvenScene.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

PopupTarvenQuest* PopupTarvenQuest::ShowUp(int timeCountDownInSec,
                                           std::shared_ptr<TarvenQuestInfo> questInfo) {
    auto* popup = ShowPopup<PopupTarvenQuest>(kTemplatePath);
    // The time matters just for a quest that has left the waiting state; a waiting one shows its
    // full duration instead. The result is null when the popup could not be shown.
    if (popup) popup->SetQuestInfo(timeCountDownInSec, std::move(questInfo));
    return popup;
}

void PopupTarvenQuest::SetQuestInfo(int timeCountDown, std::shared_ptr<TarvenQuestInfo> questInfo) {
    if (!questInfo) return;
    // A completed quest counts as started too, so it also shows its heroes and hides the action
    // buttons.
    const bool started = questInfo->m_QuestState != TarvenQuestInfo::STATE_WAITING;
    if (m_GoGroupAction) m_GoGroupAction->SetActive(!started);
    if (m_TextCountdown) {
        if (started)
            m_TextCountdown->SetCountdownTime(timeCountDown);
        else
            m_TextCountdown->SetText(Utils::FormatHourFromSec(questInfo->m_TimeTotal));
    }
    if (m_TransformBody) engine::Layout::RebuildNow(m_TransformBody->transform());
    // The argument is empty after this move, so everything below reads m_QuestInfo.
    m_QuestInfo = std::move(questInfo);
    if (m_QuestStar) m_QuestStar->SetQuestStar(m_QuestInfo->m_QuestStar);
    if (m_GameItemUI && m_QuestInfo->m_RewardItem)
        m_GameItemUI->SetItem(ModelObject(m_QuestInfo->m_RewardItem), false);
    // The slot callbacks hold this reference and test it, rather than a bare this, because a tap
    // may arrive when the popup is gone.
    engine::Ref<PopupTarvenQuest> self(this);
    const auto& requirements = m_QuestInfo->m_LstRequirement;
    // Builds one slot and one badge per requirement, so three requirements give three of each.
    for (size_t i = 0; i < requirements.size(); ++i) {
        const QuestRequirement& requirement = requirements[i];
        engine::SceneObject* slotGo =
            Utils::LoadPrefabAndInstantiate(SlotHeroQuest::kTemplatePath, m_TransformGroupSlot.get());
        auto* slot = slotGo ? slotGo->Get<SlotHeroQuest>() : nullptr;
        if (slot) {
            // The slot's index is the index of its requirement in the quest.
            slot->m_SlotIndex = static_cast<int>(i);
            slot->m_SlotClickCallback = [self](SlotHeroQuest* tapped) {
                if (self) self->OnQuestSlotClick(tapped);
            };
            slot->SetSlotEmpty();
            if (started) {
                // In a started quest the requirement carries the id of the hero sent on it. The id
                // may not be found in the inventory; the slot then stays empty and a warning is
                // logged.
                auto hero = PlayerInventory::GetInstance().GetHeroModelById(requirement.m_HeroId);
                if (hero)
                    slot->FillHero(std::make_shared<HeroModel>(*hero));
                else
                    engine::Debug::LogWarning("------- Invalid hero key for quest: " +
                                              std::to_string(requirement.m_HeroId));
            }
        }
        engine::SceneObject* badgeGo = Utils::LoadPrefabAndInstantiate(
            TarvenQuestRequirementUI::kTemplatePath, m_TransformGroupRequirement.get());
        auto* badge = badgeGo ? badgeGo->Get<TarvenQuestRequirementUI>() : nullptr;
        if (badge) badge->SetRequirement(requirement);
        // Added even when creation failed, so that both lists keep one entry per requirement in
        // the same order. This is why the loops over them test each entry.
        m_LstGoSlotQuest.emplace_back(slot);
        m_LstGoRequirement.emplace_back(badge);
    }
}

// Lists the inventory heroes that may still be placed: those neither on a running quest nor in
// another slot. The hero in the skipped slot stays on offer, so a tapped slot can be given the
// same hero again; null skips no slot.
PopupTarvenQuest::HeroList PopupTarvenQuest::AvailableHeroes(const SlotHeroQuest* skipped) const {
    std::unordered_set<int64_t> excluded;
    // The board through its weak handle: without one no hero is on a quest.
    if (TarvenScene* board = TarvenScene::Instance.get())
        for (int64_t id : board->GetListHeroIdDoingQuest()) excluded.insert(id);
    for (const auto& slot : m_LstGoSlotQuest)
        if (slot && slot.get() != skipped && slot->m_HasFilled && slot->m_HeroModel)
            excluded.insert(slot->m_HeroModel->m_HeroId);
    HeroList out;
    // The inventory's order is kept, which ButtonAutoFillClick relies on when it reverses the
    // list.
    for (const auto& hero : PlayerInventory::GetInstance().GetListHeroModel(true))
        if (hero && !excluded.count(hero->m_HeroId)) out.push_back(hero);
    return out;
}

void PopupTarvenQuest::OnQuestSlotClick(SlotHeroQuest* slot) {
    if (!slot) return;
    // Asks for a single hero, and the slot tapped is the one left out of the exclusion.
    PopupSelectHero* picker = PopupSelectHero::ShowUp(AvailableHeroes(slot), 1);
    if (!picker) return;
    engine::Ref<PopupTarvenQuest> self(this);
    engine::Ref<SlotHeroQuest> target(slot);
    picker->SetHeroesDidSelectCallback([self, target](const PopupSelectHero::HeroList& picked) {
        // Popup and slot may both be gone when the choice arrives, and a choice of none or several
        // is ignored.
        if (!self || !target || picked.size() != 1) return;
        self->FillSlot(target.get(), picked.front());
        // Has to come after the fill, since it reads the heroes from the slots.
        self->CheckHeroSatisfiyRequirement();
    });
}

void PopupTarvenQuest::FillSlot(SlotHeroQuest* slot, std::shared_ptr<HeroModel> hero) {
    if (slot) slot->FillHero(std::move(hero));
}

// Ticks each open badge that a placed hero satisfies. Slots and badges are not paired here: a hero
// in the first slot can tick the third badge, and one hero can tick several.
void PopupTarvenQuest::CheckHeroSatisfiyRequirement() {
    for (const auto& badge : m_LstGoRequirement) {
        if (!badge || badge->IsSatisfied()) continue;
        for (const auto& slot : m_LstGoSlotQuest)
            if (slot && slot->m_HasFilled && slot->m_HeroModel &&
                badge->IsHeroModelSatisfied(*slot->m_HeroModel)) {
                badge->SetRequirementSatisfied(true);
                // One fitting hero is enough, so the remaining slots need no test for this badge.
                break;
            }
    }
}

void PopupTarvenQuest::ButtonRemoveHeroClick() {
    for (const auto& slot : m_LstGoSlotQuest)
        if (slot) slot->SetSlotEmpty();
    // Ticks are cleared together with the slots, because the start button trusts the badges and
    // does not compare heroes again.
    for (const auto& badge : m_LstGoRequirement)
        if (badge) badge->SetRequirementSatisfied(false);
}

// Works in two modes. While a badge is open it looks for one hero per open badge; once all are
// ticked it fills the empty slots with whoever is left. If hero A alone fits both of two badges,
// the first press places A and ticks both, and the second press fills the other slot.
void PopupTarvenQuest::ButtonAutoFillClick() {
    HeroList available = AvailableHeroes(nullptr);
    // Searching from the back of the inventory's list means its last heroes are used first.
    std::reverse(available.begin(), available.end());
    bool allTicked = true;
    HeroList picks;
    for (const auto& badge : m_LstGoRequirement) {
        if (!badge || badge->IsSatisfied()) continue;
        // Decided before heroes are placed, so badges ticked by this press do not trigger the
        // second mode until the next one.
        allTicked = false;
        auto it = std::find_if(
            available.begin(), available.end(),
            [&badge](const std::shared_ptr<HeroModel>& h) { return badge->IsHeroModelSatisfied(*h); });
        // A badge that nobody fits is passed over; the others still get their hero.
        if (it == available.end()) continue;
        picks.push_back(*it);
        // Taken out of the pool so that a later badge cannot pick the same hero. The pointer was
        // copied to picks first, as erasing invalidates the iterator.
        available.erase(it);
    }
    size_t next = 0;
    // Picks go into the empty slots in order, and heroes already placed keep theirs. If there are
    // more picks than empty slots, the surplus is dropped.
    for (const auto& slot : m_LstGoSlotQuest)
        if (slot && !slot->m_HasFilled && next < picks.size()) slot->FillHero(picks[next++]);
    if (allTicked) {
        size_t rest = 0;
        for (const auto& slot : m_LstGoSlotQuest)
            if (slot && !slot->m_HasFilled && rest < available.size()) slot->FillHero(available[rest++]);
    }
    // Picks were tested against badges but nothing is ticked yet; this does it from the slots as
    // filled.
    CheckHeroSatisfiyRequirement();
}

void PopupTarvenQuest::ButtonStartQuestClick() {
    if (!m_QuestInfo) return;
    // A badge that could not be created also blocks the start, since its requirement cannot be
    // confirmed.
    for (const auto& badge : m_LstGoRequirement)
        if (!badge || !badge->IsSatisfied()) {
            Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_POPUP_TARVEN_QUEST_SAILOR_INCORRECT"));
            return;
        }
    std::vector<int64_t> heroIds;
    for (const auto& slot : m_LstGoSlotQuest)
        if (slot && slot->m_HasFilled && slot->m_HeroModel) heroIds.push_back(slot->m_HeroModel->m_HeroId);
    engine::Debug::Log("----- List hero id for quest" + Utils::JoinTexts(heroIds));
    // Ticked badges alone are not enough, because one hero can tick several: with two requirements
    // and one hero placed, the badges pass and this test stops the start.
    if (heroIds.size() != m_QuestInfo->m_LstRequirement.size()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_POPUP_TARVEN_QUEST_ENTER_ENOUGHT_CREW"));
        return;
    }
    if (m_QuestInfo->m_QuestId == TarvenQuestInfo::kTutorialQuestId) {
        // The tutorial's quest is completed on the spot and not sent. The quest object is shared
        // with the board's cell, so reloading the cells shows the new state.
        m_QuestInfo->m_QuestState = TarvenQuestInfo::STATE_COMPLETED;
        if (TarvenScene* board = TarvenScene::Instance.get()) board->ReloadCells();
    } else if (const auto& sender = GameContext::GetIntance().dataSender) {
        sender->TarvenStartQuest(m_QuestInfo->m_QuestId, heroIds);
    }
    // Reached only when both checks have passed; a refused start leaves the popup open with its
    // heroes in place.
    ClosePopup();
}

void PopupTarvenQuest::ButtonHelpClick() {
    PopupHelp::showYourself(I2LanguagesHelper::GetTranslation("MSG_POPUP_TARVEN_QUEST_HELP"));
}

void PopupTarvenQuest::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupTarvenQuest::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // SetQuestInfo creates slots and badges from these two templates by path, so they must be
    // registered before the first popup opens.
    SlotHeroQuest::RegisterTemplate();
    TarvenQuestRequirementUI::RegisterTemplate();
    RegisterDialog<PopupTarvenQuest>(
        kTemplatePath, {720, 520},
        [](TreeBuilder& b) {
            // Paths start at the dialog's root, while the second function builds the children
            // inside Content. A name changed there has to be changed here and in both tables
            // below.
            b.Ref(&PopupTarvenQuest::m_TransformBody, "Content/Body")
                .Ref(&PopupTarvenQuest::m_TransformGroupSlot, "Content/Body/GroupSlot")
                .Ref(&PopupTarvenQuest::m_TransformGroupRequirement, "Content/Body/GroupRequirement")
                .Ref(&PopupTarvenQuest::m_GameItemUI, "Content/Reward/GameItem")
                .Ref(&PopupTarvenQuest::m_GoGroupAction, "Content/GroupAction")
                .Ref(&PopupTarvenQuest::m_QuestStar, "Content/QuestStar")
                .Ref(&PopupTarvenQuest::m_TextCountdown, "Content/TextCountdown")
                .Ref(&PopupTarvenQuest::m_BtnAuto, "Content/GroupAction/ButtonAuto")
                .Ref(&PopupTarvenQuest::m_BtnStart, "Content/GroupAction/ButtonStart");
            struct Click {
                const char* path;
                void (PopupTarvenQuest::*method)();
            };
            static constexpr Click kClicks[] = {
                {"Content/GroupAction/ButtonAuto", &PopupTarvenQuest::ButtonAutoFillClick},
                {"Content/GroupAction/ButtonRemove", &PopupTarvenQuest::ButtonRemoveHeroClick},
                {"Content/GroupAction/ButtonStart", &PopupTarvenQuest::ButtonStartQuestClick},
                {"Content/ButtonHelp", &PopupTarvenQuest::ButtonHelpClick},
                {"Content/ButtonClose", &PopupTarvenQuest::ButtonCloseClick},
            };
            // Each entry pairs a button's path with the method its tap runs, so a new button needs
            // a row here and a ButtonChild below.
            for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);
            struct Caption {
                const char* path;
                const char* key;
            };
            static constexpr Caption kCaptions[] = {
                {"Content/GroupAction/ButtonAuto/Text", "LBL_AUTO"},
                {"Content/GroupAction/ButtonRemove/Text", "LBL_REMOVE"},
                {"Content/GroupAction/ButtonStart/Text", "LBL_START"},
            };
            for (const Caption& caption : kCaptions)
                FrameTemplates::BindCaption(b, caption.path, caption.key);
        },
        [](TreeBuilder& c) {
            c.Child("QuestStar", [](TreeBuilder& s) {
                Centred(s, {-280, 220}, {80, 40});
                s.Add<engine::Image>([](engine::Image& i) {
                     i.SetRaycastTarget(false);
                 }).Add<TarvenQuestStar>();
                // Even inside the nested child the reference is given by its full path, not
                // relative to the star.
                s.Ref(&TarvenQuestStar::m_ImageBackground, "Content/QuestStar");
            });
            // The item cell centres itself in its parent.
            c.Child("Reward", [](TreeBuilder& r) {
                Centred(r, {-260, 120}, {100, 100});
                r.Child("GameItem", [](TreeBuilder& g) {
                    ItemCellTemplates::BuildGameItem(g, "Content/Reward/GameItem");
                });
            });
            c.Child("TextCountdown", [](TreeBuilder& t) {
                Centred(t, {0, 220}, {300, 36});
                t.Add<engine::Text>([](engine::Text& text) {
                    text.SetFontSize(24);
                    text.SetAlignment(engine::TextAnchor::MiddleCenter);
                    text.SetRaycastTarget(false);
                });
                t.Add<TextCountdown>();
                // The countdown writes into the Text added just above on the same object.
                t.Ref(&TextCountdown::m_TextTime, "Content/TextCountdown");
            });
            c.Child("Body", [](TreeBuilder& body) {
                Centred(body, {40, 40}, {560, 260});
                body.Add<engine::VerticalLayoutGroup>();
                // Both rows are left empty here: SetQuestInfo fills them with a badge and a slot
                // per requirement, and the horizontal layout places these side by side.
                for (const char* name : {"GroupRequirement", "GroupSlot"})
                    body.Child(name, [](TreeBuilder& g) {
                        Centred(g, {0, 0}, {560, 110});
                        g.Add<engine::HorizontalLayoutGroup>();
                    });
            });
            // The three buttons share one parent so that SetQuestInfo can hide them together once
            // the quest has started; help and close lie outside it and stay usable.
            c.Child("GroupAction", [](TreeBuilder& g) {
                Centred(g, {0, -190}, {600, 70});
                ButtonChild(g, "ButtonAuto", {-200, 0}, {160, 60}, "Text");
                ButtonChild(g, "ButtonRemove", {0, 0}, {160, 60}, "Text");
                ButtonChild(g, "ButtonStart", {200, 0}, {160, 60}, "Text");
            });
            ButtonChild(c, "ButtonHelp", {-320, 230}, {56, 56});
            ButtonChild(c, "ButtonClose", {330, 230}, {56, 56});
        });
}
