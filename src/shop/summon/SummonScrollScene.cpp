/*
 * Runs the hero summon scene: it builds the layout, switches three tabs, sends draw requests and
 * shows their results. RegisterScene describes the object tree; Awake and Start put it in its
 * first state and ask for a status. Replies enter through ProcessKEvent: a status refreshes
 * energy, countdowns and prices, while a basic, heroic or special draw goes through OpenPortal,
 * which holds the reveal back while the portal opens. Such a reveal then asks for a fresh status.
 * These paths share the last tab, the stored energy and the portal skeleton.
 */
#include "shop/summon/SummonScrollScene.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/AnimationState.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect2.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/DelayFunctionCalling.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/summon/PopupSummonHeroes.h"
#include "shop/summon/SummonLayout.h"
#include "shop/summon/SummonPanels.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemShard.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroFaction.h"
#include "state/models/HeroModel.h"

// One callback for the whole class, not one per scene object; ButtonSkipVideo tests it before the
// call, so it may be left empty.
std::function<void()> SummonScrollScene::m_SkipCallBack;

namespace {

using engine::TreeBuilder;

// Per tab: the portal variant and the loop of each tab skeleton (basic, legend, special).
struct TabLook {
    int tab;
    const char* idSpine;
    // Indexed by skeleton, not by chosen tab: the legend row holds Idle, Green, Idle, so only the
    // legend skeleton leaves its Idle loop while that tab is open.
    const char* loops[3];
};
constexpr TabLook kTabLooks[] = {
    {SummonScrollScene::TAB_BASIC_SUMMON, "", {"Silver", "Idle", "Idle"}},
    {SummonScrollScene::TAB_LEGEND_SUMMON, "3", {"Idle", "Green", "Idle"}},
    {SummonScrollScene::TAB_SPECIAL_SUMMON, "2", {"Idle", "Idle", "Magentas"}},
};

// Track 0 also carries the Open animation of OpenPortal, so a loop started here takes the place of
// whatever plays there. A missing skeleton or state is passed over.
void Loop(const engine::Ref<engine::CanvasSkeleton>& skeleton, const char* name) {
    if (skeleton && skeleton->state()) skeleton->state()->SetAnimation(0, name, true);
}

// These are the steps that a finished draw completes; FinishDrawTutorial leaves a step with
// another id untouched.
bool IsDrawTutorial(int id) {
    return id == TutorialAction::ACT_SUMMON_HEROES_BASIC || id == TutorialAction::ACT_SUMMON_HEROES ||
           id == TutorialAction::ACT_SUMMON_HEROES_GEM;
}

// Copies the tail of v from index i. With {40, 7, 9} and i = 1 it gives {7, 9}; an index at or
// past the end gives an empty list, so the start iterator never goes beyond v.end().
std::vector<int64_t> From(const std::vector<int64_t>& v, size_t i) {
    return i < v.size() ? std::vector<int64_t>(v.begin() + static_cast<std::ptrdiff_t>(i), v.end())
                        : std::vector<int64_t>{};
}

}  // namespace

// Picks the status values by their place in the list and passes them on by position, so the order
// here must match the member order of Status. Entries 4 to 6 are not read.
SummonScrollScene::Status SummonScrollScene::ReadStatus(const std::vector<int64_t>& n) {
    // Each number is cut to its low 32 bits and read as signed, so 4294967295 becomes -1, which
    // the panels treat as a finished countdown like any value below 1.
    auto at = [&n](int i) { return static_cast<int>(static_cast<int32_t>(Utils::GetListValue(n, i))); };
    return Status{at(0), at(1), at(2), at(3), at(7), at(8)};
}

// A payload that does not parse gives an empty list, so callers go on without a null check. The
// numbers are returned by value, which lets a delayed reveal keep them after the payload is gone.
std::vector<int64_t> SummonScrollScene::Numbers(const engine::Bytes* data) {
    if (auto v = NetworkController::ParsePb<pbdson::CommonVector>(data)) return v->aLong();
    return {};
}

// Returns a hero to present in its own popup, or null when the item should just be listed. Hero
// shards and heroes both lead to a hero key; another kind of item or shard leaves key at -1 and
// ends at the null return. The result is looked up in DbManager by that key, so it is not the
// drawn item itself.
std::shared_ptr<HeroModel> SummonScrollScene::StaticHeroToPresent(const ModelObject& item) {
    const DbManager& db = DbManager::GetInstance();
    int key = -1;
    if (auto shard = item.As<ItemShard>()) {
        if (shard->m_ShardType == ItemShard::TYPE_SHARD_HERO && shard->m_HeroKey > 0) key = shard->m_HeroKey;
    } else if (auto hero = item.As<HeroModel>()) {
        key = hero->m_HeroKey;
    }
    if (key < 1) return nullptr;
    auto row = db.GetHeroModelCopy(key);
    // A row with 5 stars passes and one with 4 does not; a key without a row gives null as well.
    return row && row->m_Star > 4 ? row : nullptr;
}

// Opens the reward reveal and lets it stop at each hero that StaticHeroToPresent accepts.
// Returning true from the check holds the reveal until the hero popup closes and calls
// ResumeRevealBonus. A hero popup that did not open gives false, because nothing would then resume
// the reveal.
PopupShowBonusEffect2* SummonScrollScene::RevealOrbDraw(std::shared_ptr<const BonusModel> reward) {
    PopupShowBonusEffect2* reveal = PopupShowBonusEffect2::ShowUp(std::move(reward));
    if (!reveal) return nullptr;
    // The callbacks run later, when the reveal may be gone, so they hold a Ref and test it instead
    // of using the raw pointer.
    engine::Ref<PopupShowBonusEffect2> ref(reveal);
    reveal->m_CheckPauseReveal = [ref](const ModelObject& item) {
        auto hero = StaticHeroToPresent(item);
        if (!hero) return false;
        PopupSummonHeroes* show = PopupSummonHeroes::ShowUp(hero);
        if (!show) return false;
        show->m_CloseClickCb = [ref] {
            if (ref) ref->ResumeRevealBonus();
        };
        return true;
    };
    return reveal;
}

void SummonScrollScene::Awake() {
    BaseScene::Awake();
    // Gives m_TabIdLast a valid tab before Start asks for a status, because OnStatus applies the
    // last tab again.
    OnTabActive(0, TAB_BASIC_SUMMON);
}

void SummonScrollScene::Start() {
    BaseScene::Start();
    if (m_TabManager) m_TabManager->m_Listener = this;
    // Energy is blanked here and stays so until a status fills the bar and the text through
    // ShowEnergy.
    if (m_SliderEnergy) m_SliderEnergy->SetValueWithoutNotify(0);
    if (m_GoSpineEnergyFull) m_GoSpineEnergyFull->SetActive(false);
    if (m_TextEngergy) m_TextEngergy->SetText("");
    if (m_SpineEffectBeer) m_SpineEffectBeer->SetActive(false);
    if (auto sender = GameContext::GetIntance().dataSender) sender->SummonRequestStatus();
    LoadCurrentTutorial();
}

// Applies everything that depends on the tab: skeleton loops, visible panel, tab bar and portal.
// The tab is not compared with the previous one, so a call with the same tab, as OnStatus makes,
// repeats the whole job including the portal reload. The first argument is ignored.
void SummonScrollScene::OnTabActive(int, int t) {
    const TabLook* look = nullptr;
    for (const TabLook& l : kTabLooks)
        if (l.tab == t) look = &l;
    // An id without a row leaves before anything changes, so the last valid tab stays in force.
    if (!look) return;
    idSpine = look->idSpine;
    Loop(m_SpineTabBasicSummon, look->loops[0]);
    Loop(m_SpineTabLegendSummon, look->loops[1]);
    Loop(m_SpineTabSpecialSummon, look->loops[2]);
    if (m_BasicSummon) m_BasicSummon->sceneObject()->SetActive(t == TAB_BASIC_SUMMON);
    if (m_HeroicSummon) m_HeroicSummon->sceneObject()->SetActive(t == TAB_LEGEND_SUMMON);
    if (m_HeroSpecial) m_HeroSpecial->SetActive(t == TAB_SPECIAL_SUMMON);
    m_TabIdLast = t;
    if (m_TabManager) {
        m_TabManager->m_TabId = t;
        // The chosen tab shows its chosen look, also when the scene opens on it.
        m_TabManager->SetTabActive(t);
    }
    // The variant goes between the base path and the suffix: the legend tab's "3" gives
    // kPortalPath followed by 3_SkeletonData.
    pathSpine = std::string(kPortalPath) + idSpine + "_SkeletonData";
    if (m_SpineActionSummon) {
        // Reloading re-initialises the portal, which drops every handler of its old state.
        Utils::LoadSpineSkeletonGraphic(m_SpineActionSummon.get(), pathSpine);
        // Has to follow the reload, since the animation belongs to the new state.
        Loop(m_SpineActionSummon, "Loop");
    }
}

void SummonScrollScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::SUMMON_STATUS:
            OnStatus(data);
            break;
        case DataSender::SUMMON_PERFORM: {
            // The hero count is taken before RevealDraw parses the reward, so that RevealDraw can
            // compare it with the count afterwards. The reward numbers are also copied out now,
            // because data is a raw pointer and the reveal runs later.
            const int before = PlayerInventory::GetInstance().CountTotalHero();
            engine::Ref<SummonScrollScene> self(this);
            OpenPortal([self, reward = Numbers(data), before] {
                if (self) self->RevealDraw(reward, before);
            });
            break;
        }
        case DataSender::HERO_PROPHET_SUMMON: {
            // No hero count travels with this reward, as RevealSpecial makes no such comparison.
            engine::Ref<SummonScrollScene> self(this);
            OpenPortal([self, reward = Numbers(data)] {
                if (self) self->RevealSpecial(reward);
            });
            break;
        }
        case DataSender::SUMMON_ENERGY:
            // An energy draw is shown at once, without the portal.
            OnEnergyDraw(data);
            break;
        default:
            break;
    }
}

void SummonScrollScene::OnStatus(const engine::Bytes* data) {
    const std::vector<int64_t> numbers = Numbers(data);
    std::string printed;
    for (int64_t n : numbers) printed += std::to_string(n) + " ";
    engine::Debug::Log(printed);
    const Status s = ReadStatus(numbers);
    // The effect plays only for a rise from a positive stored value: 30 to 40 plays it, while 0 to
    // 10, 40 to 40 and 40 to 0 do not. The comparison has to come before m_CurrentEnergy takes the
    // new value.
    if (m_CurrentEnergy > 0 && m_CurrentEnergy < s.energy && m_SpineEnegyFly) {
        ++m_EnergyEffectCount;
        m_SpineEnegyFly->sceneObject()->SetActive(true);
        if (m_SpineEnegyFly->state()) m_SpineEnegyFly->state()->SetAnimation(0, "Run", false);
    }
    m_CurrentEnergy = s.energy;
    m_MaxEnergy = s.maxEnergy;
    ShowEnergy(s.energy, s.maxEnergy);
    engine::Debug::Log("------ Heroic count down: " + std::to_string(s.heroicCountdown));
    if (m_BasicSummon) m_BasicSummon->SetBasicSummonData(s.basicCountdown);
    if (m_HeroicSummon) {
        m_HeroicSummon->SetHeroicSummonData(s.heroicCountdown);
        m_HeroicSummon->SetDataHeroSummon(s.gem1, s.gem10);
    }
    // One finished countdown is enough: 0 and 3600 remove the notification, while 5 and 3600 leave
    // it.
    if (s.basicCountdown < 1 || s.heroicCountdown < 1)
        NotificationManager::Instance().RemoveNotifyId(kScrollDot);
    // Keeps the player on the current tab; the call also reloads the portal and puts it back in
    // its loop.
    OnTabActive(0, m_TabIdLast);
}

void SummonScrollScene::ShowEnergy(int energy, int maxEnergy) {
    // The text is not clamped but the bar is: 120 of 100 prints 120/100, fills the bar to 1 and
    // turns the full effect on, while 50 of 100 gives 0.5 with the effect off.
    if (m_TextEngergy) m_TextEngergy->SetText(std::to_string(energy) + "/" + std::to_string(maxEnergy));
    // Leaving here avoids a division by zero; the bar and the full effect keep their last state.
    if (maxEnergy <= 0) return;
    const float ratio = std::min(static_cast<float>(energy) / static_cast<float>(maxEnergy), 1.0f);
    if (m_SliderEnergy) m_SliderEnergy->SetValueWithoutNotify(ratio);
    if (m_GoSpineEnergyFull) m_GoSpineEnergyFull->SetActive(ratio >= 1.0f);
}

// Plays the opening and then runs reveal. The work has two stages: start Open now, then after
// kHookDelay look at what track 0 is playing and, if it is still Open, wait for that entry to end.
// The scene is tested again at each stage, since it may be closed while the delay or the animation
// runs.
void SummonScrollScene::OpenPortal(std::function<void()> reveal) {
    engine::AnimationState* state = m_SpineActionSummon ? m_SpineActionSummon->state() : nullptr;
    // Loop is queued behind Open so that the portal returns to idling by itself after the opening.
    // If Open gives no entry, nothing is queued.
    if (state && state->SetAnimation(0, "Open", false)) state->AddAnimation(0, "Loop", true, 0);
    if (GameContext::GetIntance().m_SoundOn && m_audioEffectSummonHero) m_audioEffectSummonHero->Play();
    engine::Ref<SummonScrollScene> self(this);
    DelayFunctionCalling hook(
        this,
        [self, reveal = std::move(reveal)] {
            if (!self) return;
            engine::AnimationState* st =
                self->m_SpineActionSummon ? self->m_SpineActionSummon->state() : nullptr;
            engine::TrackEntry* opening = st ? st->GetCurrent(0) : nullptr;
            // Serves both outcomes below, so the skip button is hidden before the reveal whether
            // the portal opened or not. It holds its own copy of reveal because the listener can
            // fire after this delayed function has returned.
            auto run = [self, reveal] {
                if (!self) return;
                if (self->m_BtnSkip) self->m_BtnSkip->SetActive(false);
                reveal();
            };
            // The name check keeps the listener off a looping entry. By now Open may be over, or a
            // tab change may have reloaded the portal, and waiting for Loop to end would hold the
            // reveal back.
            if (opening && opening->animationName() == "Open") {
                opening->onEnd.AddListener([run](engine::TrackEntry*) { run(); });
            } else {
                // No opening to wait for (the portal has no art): reveal at once.
                run();
            }
        },
        kHookDelay);
    hook.DoIt();
}

void SummonScrollScene::StopPortalSound() {
    if (m_audioEffectSummonHero) m_audioEffectSummonHero->Stop();
}

// Passed to the close callbacks of the draw popups, so the tutorial step stays current while the
// reward is on screen and is completed only when the player closes it.
void SummonScrollScene::FinishDrawTutorial() {
    auto step = TutorialManager::GetInstance().GetCurrentTutorialAction();
    if (step && IsDrawTutorial(step->m_ActionID)) DoneTutorialAction();
}

// Shows a basic or heroic draw in one of two ways. A lone hero gets the hero popup directly; a
// longer list or a lone item of another kind goes through the list reveal, which stops at heroes
// with more than 4 stars. Either way the draw sound ends first and a new status is requested last.
void SummonScrollScene::RevealDraw(std::vector<int64_t> reward, int heroCountBefore) {
    StopPortalSound();
    auto bonus = BonusModel::ParseBonusReceived(reward, true);
    // A reward that does not parse counts as an empty list here and as 0 granted heroes further
    // down.
    const std::vector<ModelObject> shown =
        bonus ? bonus->ToListModelObject(false) : std::vector<ModelObject>{};
    engine::Ref<SummonScrollScene> self(this);
    auto finish = [self] {
        if (self) self->FinishDrawTutorial();
    };
    engine::Time::SetTimeScale(1);
    if (shown.size() == 1 && shown.front().As<HeroModel>()) {
        if (GameContext::GetIntance().m_SoundOn && m_audioShowHero) m_audioShowHero->Play();
        if (PopupSummonHeroes* popup = PopupSummonHeroes::ShowUp(shown.front().As<HeroModel>()))
            popup->m_CloseClickCb = [self, finish] {
                if (self && self->m_audioShowHero) self->m_audioShowHero->Stop();
                finish();
            };
    } else if (PopupShowBonusEffect2* reveal = PopupShowBonusEffect2::ShowUp(bonus)) {
        engine::Ref<PopupShowBonusEffect2> ref(reveal);
        // Unlike the check in RevealOrbDraw, this one presents the drawn hero itself and looks at
        // heroes only, so a hero shard does not stop the reveal.
        reveal->m_CheckPauseReveal = [ref](const ModelObject& item) {
            auto hero = item.As<HeroModel>();
            if (!hero || hero->m_Star <= 4) return false;
            PopupSummonHeroes* show = PopupSummonHeroes::ShowUp(hero);
            if (!show) return false;
            show->m_CloseClickCb = [ref] {
                if (ref) ref->ResumeRevealBonus();
            };
            return true;
        };
        reveal->m_CloseClickCb = finish;
        // The close button is switched on here for a single item; for a longer list its state is
        // left to the popup.
        if (shown.size() == 1 && reveal->m_CloseButton) reveal->m_CloseButton->SetActive(true);
    }
    // A check for the log alone: 20 heroes before and 10 granted are expected to give 30 after,
    // and a difference has no other effect.
    const int granted = bonus ? static_cast<int>(bonus->m_LstBonusHero.size()) : 0;
    const int after = PlayerInventory::GetInstance().CountTotalHero();
    engine::Debug::Log("--------- Hero data " + std::to_string(heroCountBefore) + " + " +
                       std::to_string(granted) + " = " + std::to_string(after));
    if (heroCountBefore + granted != after) engine::Debug::Log("----- ERRRORRRRR: Not mached");
    RequestStatusSoon();
}

// Goes through the orb reveal, so a shard of a hero with 5 stars stops it too. No tutorial step is
// finished here, because the draw steps belong to the basic and heroic buttons.
void SummonScrollScene::RevealSpecial(std::vector<int64_t> reward) {
    StopPortalSound();
    RevealOrbDraw(BonusModel::ParseBonusReceived(reward, true));
    RequestStatusSoon();
}

void SummonScrollScene::RequestStatusSoon() {
    DelayFunctionCalling status(
        this,
        [] {
            // The sender is looked up when the delay ends, not when it starts, and the callback
            // captures nothing of the scene.
            if (auto sender = GameContext::GetIntance().dataSender) sender->SummonRequestStatus();
        },
        kStatusDelay);
    status.DoIt();
}

void SummonScrollScene::OnEnergyDraw(const engine::Bytes* data) {
    const std::vector<int64_t> numbers = Numbers(data);
    // The first number is the new energy and the rest is the reward: {40, 1, 5} shows 40 on the
    // bar and hands {1, 5} to the bonus parser. The maximum is not in this reply, so the one from
    // the last status is used.
    const int energy = static_cast<int>(static_cast<int32_t>(Utils::GetListValue(numbers, 0)));
    // The bar shows the new energy; the stored one waits for the next status.
    ShowEnergy(energy, m_MaxEnergy);
    auto bonus = BonusModel::ParseBonusReceived(From(numbers, 1), true);
    PopupShowBonusEffect2* reveal = PopupShowBonusEffect2::ShowUp(bonus);
    if (reveal && bonus && bonus->ToListModelObject(false).size() == 1 && reveal->m_CloseButton)
        reveal->m_CloseButton->SetActive(true);
}

// Points the tutorial hand at the button for the current step. Only the back step passes a
// callback that completes it; the draw steps stay open until FinishDrawTutorial runs after the
// reward.
void SummonScrollScene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    BaseScene::ReciveTutorial(tutAct);
    if (!tutAct) return;
    engine::Ref<SummonScrollScene> self(this);
    switch (tutAct->m_ActionID) {
        case TutorialAction::ACT_BACK_SCENE:
            if (m_btnBack)
                HandTutorial::LoadHandWithAction(
                    m_btnBack.get(), -120, 0.5f,
                    [self] {
                        if (self) self->DoneTutorialAction();
                    },
                    true);
            break;
        // The targets of the three draw steps are set in RegisterScene: the basic free button
        // here, then the heroic x10 button and the heroic x1 scroll button.
        case TutorialAction::ACT_SUMMON_HEROES_BASIC:
            if (m_goHeroicSummonBasic)
                HandTutorial::LoadHand(m_goHeroicSummonBasic.get(), 0, 0.5f, 2, {}, true);
            break;
        case TutorialAction::ACT_SUMMON_HEROES:
            if (m_goHeroicSummon) HandTutorial::LoadHand(m_goHeroicSummon.get(), 0, 0.5f, 2, {}, true);
            break;
        case TutorialAction::ACT_SUMMON_HEROES_GEM:
            if (m_goHeroicSummonGem) HandTutorial::LoadHand(m_goHeroicSummonGem.get(), 0, 0.5f, 2, {}, true);
            break;
        default:
            break;
    }
}

// Requests one draw for the ABYSS faction; the x10 button differs only in the count. The touch
// block opens before the request goes out, so a quick second press is held off.
void SummonScrollScene::ButtonX1Special() {
    PopupBlockTouch::ShowUp(1);
    if (auto sender = GameContext::GetIntance().dataSender) sender->HeroProphetSummon(HeroFaction::ABYSS, 1);
}

void SummonScrollScene::ButtonX10Special() {
    PopupBlockTouch::ShowUp(1);
    if (auto sender = GameContext::GetIntance().dataSender) sender->HeroProphetSummon(HeroFaction::ABYSS, 10);
}

void SummonScrollScene::ButtonFreeSpecial() { Toast::ShowToast("Comming Soon"); }

// The result comes back as SUMMON_ENERGY and is shown by OnEnergyDraw.
void SummonScrollScene::ButtonSummonEnergyClick() {
    if (auto sender = GameContext::GetIntance().dataSender) sender->SummonHeroByEnergy();
}

void SummonScrollScene::ButtonSkipVideo() {
    if (m_SkipCallBack) m_SkipCallBack();
    if (m_BtnSkip) m_BtnSkip->SetActive(false);
    // Replaces an Open that is still playing on track 0, which cuts the opening short.
    Loop(m_SpineActionSummon, "Loop");
}

void SummonScrollScene::HelpClick() { PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_SUMMON_SCROLL); }

// Shares the help popup with HelpClick under another key, so the title is replaced after the popup
// has opened. With no popup there is nothing to retitle.
void SummonScrollScene::ButtonInfoClick() {
    if (PopupHelp* help = PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_SUMMON_RATE))
        help->SetTitle(I2LanguagesHelper::GetTranslation("LBL_RATE"));
}

void SummonScrollScene::ButtonBackClick() {
    // Dims the icon to about 55% opacity (140 / 255) and leaves its colour white while the home
    // scene loads.
    if (iconBack) iconBack->SetColor({1, 1, 1, 140.0f / 255.0f});
    Utils::LoadHome2Scene(PopupId::PopupNone);
}

// Registers the template that builds the object tree, then the scene that uses it. The wiring goes
// by path: clicks, references, links and captions name children by their place in the tree, so
// renaming or moving a child means changing its path in each list below that mentions it.
void SummonScrollScene::RegisterScene() {
    using namespace DialogTemplates;
    engine::Templates::Register(kLayoutPath, [](TreeBuilder& b) {
        // The root is built inactive, and its anchors run from 0 to 1 so that it fills its parent.
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<SummonScrollScene>();
        struct Click {
            const char* path;
            void (SummonScrollScene::*method)();
        };
        // These handlers belong to the scene itself; the basic and heroic draw buttons call
        // methods of their panels and are bound further down.
        static constexpr Click kClicks[] = {
            {"ButtonBack", &SummonScrollScene::ButtonBackClick},
            {"ButtonHelp", &SummonScrollScene::HelpClick},
            {"ButtonInfo", &SummonScrollScene::ButtonInfoClick},
            {"ButtonSkip", &SummonScrollScene::ButtonSkipVideo},
            {"GroupEnergy/ButtonSummonEnergy", &SummonScrollScene::ButtonSummonEnergyClick},
            {"PanelSpecial/ButtonX1", &SummonScrollScene::ButtonX1Special},
            {"PanelSpecial/ButtonX10", &SummonScrollScene::ButtonX10Special},
            {"PanelSpecial/ButtonFree", &SummonScrollScene::ButtonFreeSpecial},
        };
        for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);
        struct Panel {
            const char* name;
            // A null here marks the heroic row. Its handlers cannot stand in this table, because a
            // pointer to a PanelHeroicSummon method does not convert to a pointer to a
            // PanelBasicSummon method.
            void (PanelBasicSummon::*free)();
            void (PanelBasicSummon::*one)();
            void (PanelBasicSummon::*ten)();
        };
        // Paths lead from the layout root to children built further down. ButtonBack appears
        // twice: as the target of the tutorial hand and as the image that ButtonBackClick dims.
        b.Ref(&SummonScrollScene::m_SliderEnergy, "GroupEnergy/SliderEnergy")
            .Ref(&SummonScrollScene::m_GoSpineEnergyFull, "GroupEnergy/EnergyFull")
            .Ref(&SummonScrollScene::m_TextEngergy, "GroupEnergy/TextEnergy")
            .Ref(&SummonScrollScene::m_SpineEnegyFly, "GroupEnergy/EnergyFly")
            .Ref(&SummonScrollScene::m_BasicSummon, "PanelBasicSummon")
            .Ref(&SummonScrollScene::m_HeroicSummon, "PanelHeroicSummon")
            .Ref(&SummonScrollScene::m_HeroSpecial, "PanelSpecial")
            .Ref(&SummonScrollScene::m_SpineEffectBeer, "EffectBeer")
            .Ref(&SummonScrollScene::m_goHeroicSummonBasic, "PanelBasicSummon/Button1Free")
            .Ref(&SummonScrollScene::m_goHeroicSummon, "PanelHeroicSummon/Button10Scroll")
            .Ref(&SummonScrollScene::m_goHeroicSummonGem, "PanelHeroicSummon/Button1Scroll")
            .Ref(&SummonScrollScene::m_btnBack, "ButtonBack")
            .Ref(&SummonScrollScene::iconBack, "ButtonBack")
            .Ref(&SummonScrollScene::m_audioShowHero, "AudioShowHero")
            .Ref(&SummonScrollScene::m_audioEffectSummonHero, "AudioSummon")
            .Ref(&SummonScrollScene::m_SpineTabBasicSummon, "TabSpines/Basic")
            .Ref(&SummonScrollScene::m_SpineTabLegendSummon, "TabSpines/Legend")
            .Ref(&SummonScrollScene::m_SpineTabSpecialSummon, "TabSpines/Special")
            .Ref(&SummonScrollScene::m_SpineActionSummon, "Portal")
            .Ref(&SummonScrollScene::m_TabManager, "TabSummon")
            .Ref(&SummonScrollScene::m_BtnSkip, "ButtonSkip");
        ButtonChild(b, "ButtonBack", {-520, 280}, {80, 60});
        ButtonChild(b, "ButtonHelp", {520, 280}, {60, 60});
        ButtonChild(b, "ButtonInfo", {440, 280}, {60, 60});
        ButtonChild(b, "ButtonSkip", {500, -280}, {120, 50}, "Text");
        // Hidden at first, which is also how OpenPortal leaves it before a reveal.
        b.Link("ButtonSkip", [](engine::SceneObject* t) {
            t->SetActive(false);
            return true;
        });
        for (const char* audio : {"AudioShowHero", "AudioSummon"})
            b.Child(audio, [](TreeBuilder& a) { a.Add<engine::AudioSource>(); });
        b.Child("Portal", [](TreeBuilder& p) {
            Centred(p, {0, 40}, {500, 500});
            // The portal is 500 high around y 40, so it reaches down to -210 and overlaps the draw
            // panels, whose top edge is at -120. As a raycast target it could take presses meant
            // for their buttons.
            p.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& s) { s.SetRaycastTarget(false); });
        });
        b.Child("EffectBeer", [](TreeBuilder& e) {
            Centred(e, {0, 40}, {300, 300});
            e.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& s) { s.SetRaycastTarget(false); });
        });
        TabTemplates::TabBarChild(
            b, "TabSummon", {-380, 0}, {200, 420}, {180, 110},
            {{"TabBasic", TAB_BASIC_SUMMON, 130, "LBL_SUMMON_SCROLL_SCENE_TAB_BASIC"},
             {"TabLegend", TAB_LEGEND_SUMMON, 0, "LBL_SUMMON_SCROLL_SCENE_TAB_HEROIC"},
             {"TabSpecial", TAB_SPECIAL_SUMMON, -130, "LBL_SUMMON_SCROLL_SCENE_TAB_SPECIAL"}});
        // The bar stands upright: each tab goes to its height in it, under its look in TabSpines.
        for (const auto& tab :
             {std::pair{"TabBasic", 130.f}, std::pair{"TabLegend", 0.f}, std::pair{"TabSpecial", -130.f}})
            b.Link(std::string("TabSummon/") + tab.first, [y = tab.second](engine::SceneObject* target) {
                // The heights 130, 0 and -130 are repeated for the skeletons in TabSpines, so both
                // lists must change together or a tab and its look drift apart.
                target->transform()->SetAnchoredPosition({0, y});
                return true;
            });
        b.Child("TabSpines", [](TreeBuilder& t) {
            Centred(t, {-380, 0}, {200, 420});
            for (const auto& tab :
                 {std::pair{"Basic", 130.f}, std::pair{"Legend", 0.f}, std::pair{"Special", -130.f}}) {
                const float y = tab.second;
                t.Child(tab.first, [y](TreeBuilder& s) {
                    Centred(s, {0, y}, {180, 110});
                    s.Add<engine::CanvasSkeleton>(
                        [](engine::CanvasSkeleton& c) { c.SetRaycastTarget(false); });
                });
            }
        });
        b.Child("GroupEnergy", [](TreeBuilder& g) {
            Centred(g, {0, 260}, {500, 70});
            g.Child("SliderEnergy", [](TreeBuilder& s) {
                Centred(s, {-40, 0}, {320, 30});
                s.Add<engine::Image>().Add<engine::Slider>();
                FrameTemplates::ProgressBarFill(s, "GroupEnergy/SliderEnergy");
            });
            ImageChild(g, "EnergyFull", {-40, 0}, {340, 40});
            Faces::Set(*g.object()->FindChild("EnergyFull")->Get<engine::Image>(), Faces::kBarFill);
            g.Child("EnergyFly", [](TreeBuilder& s) {
                Centred(s, {-40, 0}, {340, 60});
                // Stays inactive until OnStatus sees the energy rise and switches it on.
                s.Active(false);
                s.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& c) { c.SetRaycastTarget(false); });
            });
            // Has the same centre as the slider, so the numbers stand on the bar.
            TextChild(g, "TextEnergy", {-40, 0}, {200, 30}, 22);
            ButtonChild(g, "ButtonSummonEnergy", {200, 0}, {120, 56}, "Text");
        });
        // A size smaller, so its caption takes at most two lines of the button in both languages.
        b.Link("GroupEnergy/ButtonSummonEnergy/Text", [](engine::SceneObject* target) {
            auto* text = target->Get<engine::Text>();
            if (text) text->SetFontSize(20);
            return text != nullptr;
        });
        static constexpr Panel kPanels[] = {
            {"PanelBasicSummon", &PanelBasicSummon::ButtonSummon1FreeClick,
             &PanelBasicSummon::ButtonSummon1ScrollClick, &PanelBasicSummon::ButtonSummon10Click},
            {"PanelHeroicSummon", nullptr, nullptr, nullptr},
        };
        for (const Panel& panel : kPanels) {
            const std::string at = panel.name;
            const bool heroic = panel.free == nullptr;
            b.Child(at, [&](TreeBuilder& p) {
                Centred(p, {80, -200}, {760, 160});
                if (heroic)
                    p.Add<PanelHeroicSummon>();
                else
                    p.Add<PanelBasicSummon>();
                for (const char* button : {"Button1Free", "Button1Scroll", "Button10Scroll"}) {
                    // The free and the scroll button share the place at x -200, because
                    // ShowCountdown shows only one of them at a time; the x10 button stands apart
                    // at 200.
                    const float x = std::string(button) == "Button10Scroll" ? 200.f : -200.f;
                    const bool free = std::string(button) == "Button1Free";
                    p.Child(button, [x, free, heroic](TreeBuilder& bt) {
                        Centred(bt, {x, 0}, {240, 80});
                        bt.Add<engine::Image>().Add<engine::Button>();
                        TextChild(bt, "Text", {20, 0}, {180, 70}, 22);
                        ImageChild(bt, "Icon", {-90, 0}, {44, 44});
                        ImageChild(bt, "IconGem", {-90, 0}, {44, 44});
                        // The price: the panel's scroll, or gems when the heroic scrolls run short
                        // (the heroic panel switches the two); a free summon shows none.
                        engine::SceneObject* icon = bt.object()->FindChild("Icon");
                        engine::SceneObject* gem = bt.object()->FindChild("IconGem");
                        icon->Get<engine::Image>()->SetSprite(ResourceHelper::LoadItemConsumableSprite(
                            heroic ? ItemConsumable::ITEM_KEY_HEROIC_SUMMON_SCROLL
                                   : ItemConsumable::ITEM_KEY_BASIC_SUMMON_SCROLL));
                        gem->Get<engine::Image>()->SetSprite(Utils::LoadSprite("IconCurrency", "icon_gem"));
                        icon->SetActive(!free);
                        gem->SetActive(false);
                    });
                }
                p.Child("GroupCountDown", [](TreeBuilder& g) {
                    Centred(g, {-200, 60}, {240, 34});
                    g.Add<engine::Text>().Add<TextCountdown>();
                });
                // The paths begin with the panel's name although p is already the panel's own
                // builder. The members are declared in PanelBasicSummon, which the heroic panel
                // derives from, so one chain serves both.
                p.Ref(&PanelBasicSummon::m_GoButton1Free, at + "/Button1Free")
                    .Ref(&PanelBasicSummon::m_GoButton1Scroll, at + "/Button1Scroll")
                    .Ref(&PanelBasicSummon::m_GoButton10Scroll, at + "/Button10Scroll")
                    .Ref(&PanelBasicSummon::m_GroupCountDown, at + "/GroupCountDown")
                    .Ref(&PanelBasicSummon::m_TextCountDown, at + "/GroupCountDown");
                p.Link(at + "/GroupCountDown", [](engine::SceneObject* t) {
                    auto* countdown = t->Get<TextCountdown>();
                    // The countdown and its Text sit on the same object, so the text is taken from
                    // there. Without a TextCountdown the link reports false.
                    if (countdown) countdown->m_TextTime = engine::Ref<engine::Text>(t->Get<engine::Text>());
                    return countdown != nullptr;
                });
            });
            // The heroic row holds null pointers and must not be bound here.
            if (!heroic) {
                FrameTemplates::BindClick(b, at + "/Button1Free", panel.free);
                FrameTemplates::BindClick(b, at + "/Button1Scroll", panel.one);
                FrameTemplates::BindClick(b, at + "/Button10Scroll", panel.ten);
            }
        }
        // Bound with the heroic class's own methods. They hide the basic ones of the same name and
        // are not virtual, so binding the basic free method here would send type 1 in place of
        // type 4.
        FrameTemplates::BindClick(b, "PanelHeroicSummon/Button1Free",
                                  &PanelHeroicSummon::ButtonSummon1FreeClick);
        FrameTemplates::BindClick(b, "PanelHeroicSummon/Button1Scroll",
                                  &PanelHeroicSummon::ButtonSummon1ScrollClick);
        FrameTemplates::BindClick(b, "PanelHeroicSummon/Button10Scroll",
                                  &PanelHeroicSummon::ButtonSummon10ScrollClick);
        // The heroic buttons' dress: entry 0 the x1 scroll button, entry 1 the x10 button.
        for (const char* button : {"Button1Scroll", "Button10Scroll"})
            b.Link(std::string("PanelHeroicSummon/") + button, [](engine::SceneObject* t) {
                // The link runs on a button, so the panel is searched for upwards; without one the
                // link reports false.
                auto* panel = t->FindInParents<PanelHeroicSummon>();
                if (!panel) return false;
                auto child = [t](const char* name) {
                    engine::SceneObject* c = t->FindChild(name);
                    return engine::Ref<engine::Image>(c ? c->Get<engine::Image>() : nullptr);
                };
                engine::SceneObject* text = t->FindChild("Text");
                // Appending makes the loop order the index order, and SetDataHeroSummon relies on
                // it: Button1Scroll must be linked before Button10Scroll. An icon or text that was
                // not found is stored as null, which SetDataHeroSummon tolerates.
                panel->m_DataButton.push_back(
                    {child("Icon"), engine::Ref<engine::Text>(text ? text->Get<engine::Text>() : nullptr),
                     child("IconGem")});
                return true;
            });
        b.Child("PanelSpecial", [](TreeBuilder& p) {
            Centred(p, {80, -200}, {760, 160});
            ButtonChild(p, "ButtonFree", {-260, 0}, {200, 80}, "Text");
            ButtonChild(p, "ButtonX1", {0, 0}, {200, 80}, "Text");
            ButtonChild(p, "ButtonX10", {260, 0}, {200, 80}, "Text");
        });
        // The heroic x1 and x10 scroll buttons are absent because SetDataHeroSummon writes their
        // captions when a status arrives.
        static constexpr SummonLayout::Caption kCaptions[] = {
            {"ButtonSkip/Text", "LBL_SKIP"},
            {"GroupEnergy/ButtonSummonEnergy/Text", "LBL_SUMMON_SCROLL_SCENE_RECRUIT_X_1"},
            {"PanelBasicSummon/Button1Free/Text", "LBL_FREE"},
            {"PanelBasicSummon/Button1Scroll/Text", "LBL_SUMMON_SCROLL_SCENE_RECRUIT_X_1"},
            {"PanelBasicSummon/Button10Scroll/Text", "LBL_SUMMON_SCROLL_SCENE_RECRUIT_X_10"},
            {"PanelHeroicSummon/Button1Free/Text", "LBL_FREE"},
            {"PanelSpecial/ButtonFree/Text", "LBL_FREE"},
            {"PanelSpecial/ButtonX1/Text", "LBL_SUMMON_SCROLL_SCENE_RECRUIT_X_1"},
            {"PanelSpecial/ButtonX10/Text", "LBL_SUMMON_SCROLL_SCENE_RECRUIT_X_10"},
        };
        SummonLayout::Captions(b, kCaptions);
    });
    // Takes the same kLayoutPath as the template registered above; the two must stay equal for the
    // scene to be built from this layout.
    SummonLayout::RegisterSceneOver(kSceneName, kLayoutPath);
}
