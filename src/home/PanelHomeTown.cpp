/*
 * Turns clicks on the town home into gateways, scenes, popups or a server request, with campaign
 * gates in front of some of them. Tutorials go through a set-up call that marks the panel as being
 * in a tutorial and limits which buttons respond; the click on the taught button then completes
 * the tutorial before leaving. Small helpers shared by the panels place and remove hands, test
 * gates and load scenes. The bottom bar also keeps its bag dot current through a repeating timer.
 */
#include "home/PanelHomeTown.h"

#include <initializer_list>
#include <string>

#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "events/EventUtils.h"
#include "events/PopupGameEvents.h"
#include "events/panels/PanelCheckinEvent.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/Toast.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/Utils.h"
#include "home/HubEntries.h"
#include "requests/DataSender.h"
#include "shop/PopupSpendPelk.h"
#include "startup/HandTutorial.h"
#include "startup/PopupSuggest.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"

using TeleportEx::GateWayID;

namespace {

// Marks the running tutorial completed when it is one of ids.
void CompleteTutorialIfCurrent(bool onTutorial, std::initializer_list<int> ids) {
    // The panel flag alone is not enough: the running tutorial must also be one the clicked button
    // teaches, so a click during another tutorial completes nothing.
    if (!onTutorial) return;
    TutorialManager& tutorial = TutorialManager::GetInstance();
    const TutorialData* current = tutorial.GetCurrentTutorialData();
    if (!current) return;
    for (int id : ids)
        if (current->m_TutorialId == id) {
            tutorial.SetCurrentTutorialCompleted();
            return;
        }
}

void PlaceHand(const engine::Ref<engine::SceneObject>& anchor) {
    if (anchor) HandTutorial::LoadHand(anchor->transform(), true, 2);
}

void RemoveHand(const engine::Ref<engine::SceneObject>& anchor) {
    if (!anchor) return;
    // Goes from the last child down, so removing one does not shift the indexes still to be
    // visited.
    for (int i = anchor->childCount() - 1; i >= 0; --i) engine::Destroy(anchor->GetChild(i));
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

template <class Open>
void AboveCampaign(int gate, Open open) {
    // The gate is strict: for a gate of 30, a last level of 30 still shows the toast and 31 opens
    // the feature.
    if (StaticData::m_LastCampaignLevelId > gate)
        open();
    else
        Toast::ShowToast(Utils::GetTextRequireClearCampagin(gate));
}

// Straight through the engine, so the popup layer counter is kept; a scene this client does not carry
// answers as the hub does.
void LoadSceneDirectly(const std::string& name) {
    if (engine::SceneManager::IsRegistered(name))
        engine::SceneManager::LoadScene(name);
    else
        HubEntries::NotAvailable(name);
}

void LoadEventScene() { LoadSceneDirectly(EventUtils::GetNameSceneEvent()); }

}  // namespace

// ---- Bottom bar

PanelHomeBottom::PanelHomeBottom() = default;
PanelHomeBottom::~PanelHomeBottom() = default;

void PanelHomeBottom::Start() {
    m_TimerCheckBag =
        std::make_unique<ActionRepeatTimer>(kBagCheckInterval, [self = engine::Ref<PanelHomeBottom>(this)] {
            // The dot is set to the result either way, so it also goes out once nothing is left to
            // merge.
            if (self && self->m_GoNotifyBag)
                self->m_GoNotifyBag->SetActive(PlayerInventory::GetInstance().HasShardToMerge());
        });
    // Runs the check once at the start, so the dot does not wait for the first interval.
    m_TimerCheckBag->CallTheDelegate();
}

void PanelHomeBottom::Update() {
    if (m_TimerCheckBag) m_TimerCheckBag->UpdateTimer(engine::Time::deltaTime());
}

void PanelHomeBottom::ButtonCampaignClick() { HubEntries::Go(GateWayID::CampaignScene); }

void PanelHomeBottom::ButtonHeroesClick() {
    // Completion comes before the gateway call, while the tutorial being taught is still the
    // current one.
    CompleteTutorialIfCurrent(m_OnTutorial, {20, 5});
    HubEntries::Go(GateWayID::HeroListNewScene);
}

void PanelHomeBottom::ButtonBagClick() {
    CompleteTutorialIfCurrent(m_OnTutorial, {34});
    HubEntries::Go(GateWayID::ItemListScene);
}

void PanelHomeBottom::ButtonMonsterClick() {
    // The hand goes away on any click, even when the gate then answers with a toast.
    RemoveHand(m_PointHandButtonMonster);
    AboveCampaign(kMonsterCampaignGate, [] { HubEntries::Scene("MonsterScene"); });
}

void PanelHomeBottom::ButtonGuildClick() {
    RemoveHand(m_PointHandButtonGuild);
    AboveCampaign(kGuildCampaignGate, [] {
        // Opens no scene here: it only asks the server for the guild status, and does nothing
        // while there is no sender.
        if (auto& sender = GameContext::GetIntance().dataSender) sender->GuildGetStatus();
    });
}

void PanelHomeBottom::ButtonIAPClick() { PopupSpendPelk::ShowUp(); }
void PanelHomeBottom::ButtonSupportClick() { PopupSuggest::ShowUp(); }

void PanelHomeBottom::OnlyUsable(const engine::Ref<engine::Button>& button) {
    // The chosen button may be in the list itself, so it has to be enabled after the loop.
    for (const auto& b : m_LstGoButton) SetInteractable(b, false);
    SetInteractable(button, true);
}

// Ids other than 5, 20 and 34 show the bar and set the flag but leave the buttons as they were.
void PanelHomeBottom::SetUpForTutorial(int tutorialId) {
    m_OnTutorial = true;
    if (m_GroupButton) m_GroupButton->SetActive(true);
    if (tutorialId == 5 || tutorialId == 20)
        OnlyUsable(m_GoButtonHero);
    else if (tutorialId == 34)
        OnlyUsable(m_GoButtonBag);
}

// Unlike SetUpForTutorial this leaves m_OnTutorial alone, since opening a feature is not a
// tutorial to complete.
void PanelHomeBottom::SetUpForNewFeatureOpen(int featureId) {
    if (m_GroupButton) m_GroupButton->SetActive(true);
    if (featureId == 2)
        OnlyUsable(m_GoButtonGuild);
    else if (featureId == 7)
        OnlyUsable(m_GoButtonMonster);
}

void PanelHomeBottom::TurnOffForTutorial() {
    if (m_GroupButton) m_GroupButton->SetActive(false);
}

void PanelHomeBottom::LoadHandTutorialOnButtonHero() { PlaceHand(m_PointHandButtonHero); }
void PanelHomeBottom::LoadHandTutorialOnButtonBag() { PlaceHand(m_PointHandButtonBag); }
void PanelHomeBottom::LoadHandNewFeatureOnButtonGuild() { PlaceHand(m_PointHandButtonGuild); }
void PanelHomeBottom::LoadHandNewFeatureOnButtonMonster() { PlaceHand(m_PointHandButtonMonster); }

// ---- Left group

void PanelHomeLeft::Start() {
    // The casts matter: as integers, a 4:3 screen would divide to 1 and lose the fraction the
    // comparison needs.
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const engine::Ref<engine::SceneObject>& anchor =
        aspect <= kTabletAspect ? m_GoPointGiftTablet : m_GoPointGiftPhone;
    // Copies the anchor's position once at the start, so a later change of screen shape does not
    // move the button.
    if (m_GoButtonGift && anchor) m_GoButtonGift->transform()->SetPosition(anchor->transform()->position());
}

void PanelHomeLeft::CheckinClick() { PanelCheckinEvent::ShowUp(); }

// ---- Top-right group

void PanelHomeTopRight::ButtonEventClick() { LoadEventScene(); }
void PanelHomeTopRight::ButtonRankClick() { LoadSceneDirectly("RankScene"); }

void PanelHomeTopRight::ButtonEndowClick() {
    CompleteTutorialIfCurrent(m_OnTutorial, {kTutorialSaleOff});
    // The tab is a static of the popup and must be set before the event scene loads, so that it is
    // in place when the popup opens there.
    PopupGameEvents::m_IdTab = kEndowTab;
    LoadEventScene();
}

void PanelHomeTopRight::SetUpForTutorial(int tutorialId) {
    m_OnTutorial = true;
    // Only the sale tutorial touches the buttons; for it the event button is blocked, leaving the
    // offer button under the hand as the way on.
    if (tutorialId != kTutorialSaleOff) return;
    SetInteractable(m_GoButtonEvent, false);
    SetInteractable(m_GoButtonSafeOff, true);
    PlaceHand(m_GoPointHandSaleOff);
}

void PanelHomeTopRight::TurnOffForTutorial() {
    if (m_GoGroupEventSpecial) m_GoGroupEventSpecial->SetActive(false);
}
