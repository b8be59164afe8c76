/*
 * Runs a request and answer loop with the server: a status request brings back a list of numbers,
 * the panel turns it into a quest with texts, reward and effect, and a collected reward ends in
 * another status request. The list is read by position: status, quest id, progress, goal. m_Status
 * and m_CurrentQuest carry the last answer over to the go-to button, which collects, opens a
 * feature or picks a hero to improve. Start builds the reward cell that ShowReward fills.
 */
#include "home/PanelHome2Quest.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <limits>

#include "content/DbManager.h"
#include "engine/AnimationState.h"
#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "frame/gates/GateWayID.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "heroes/info/PanelHeroInfo.h"
#include "home/Home2Scene.h"
#include "home/HubEntries.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "startup/HandTutorial.h"
#include "startup/HomeQuest.h"
#include "startup/PopupEventRaid.h"
#include "startup/SdkBrigdeSerivce.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

using TeleportEx::GateWayID;

namespace {

// The quest id the gates read once the player has no home quest left: past every quest.
constexpr int64_t kAllQuestsDone = std::numeric_limits<int64_t>::max();

// Reads a missing position as 0, so an answer shorter than expected gives zero progress or goal
// instead of an out-of-range access.
int64_t ValueAt(const std::vector<int64_t>& values, size_t index) {
    return index < values.size() ? values[index] : 0;
}

// The arguments are all strings, so a numeric specifier such as {0:d} throws just as a malformed
// pattern or a placeholder without an argument does. Callers that pass text from quest data must
// catch it.
std::string FormatArgs(const std::string& format, const std::vector<std::string>& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& a : args) store.push_back(a);
    return fmt::vformat(format, store);
}

// The quest kinds that lead straight to a gateway.
struct KindGate {
    int kind;
    GateWayID gate;
};
// Only kinds that need nothing beyond opening the gateway belong here. ButtonGoToClick searches
// this table first, so a kind added here never reaches its switch.
constexpr KindGate kKindGates[] = {
    {HomeQuestTemplate::QUEST_TOWER, GateWayID::TowerNewScene},
    {HomeQuestTemplate::QUEST_LEVEL, GateWayID::CampaignScene},
    {HomeQuestTemplate::QUEST_UPGRADE_HERO_STONE, GateWayID::HeroListNewScene},
    {HomeQuestTemplate::QUEST_UPGRADE_GUILD_SKILL, GateWayID::GuildScene},
    {HomeQuestTemplate::QUEST_SUMMON_HEROES, GateWayID::SummonScrollScene},
    {HomeQuestTemplate::QUEST_ALTAR_HEROES, GateWayID::AltarScene},
};

}  // namespace

void PanelHome2Quest::Start() {
    MonoEventHandler::Start();
    if (m_GoContent) m_GoContent->SetActive(false);
    // The cell is created only when none is set yet, so an already assigned one is kept.
    if (m_GoRewardHolder && !m_GameItemReward) {
        if (auto tpl = engine::Resources::LoadTemplate(GameItem::kTemplatePath))
            if (engine::SceneObject* item = engine::Instantiate(tpl, m_GoRewardHolder.get()))
                m_GameItemReward = engine::Ref<GameItem>(item->Get<GameItem>());
    }
    if (m_ShowPanel) {
        if (m_EffectCompleted) m_EffectCompleted->SetActive(false);
        RequestQuestStatus();
    }
}

// Also called from the popup and hero screen callbacks, so the m_ShowPanel test here covers those
// paths as well as Start.
void PanelHome2Quest::RequestQuestStatus() {
    if (!m_ShowPanel) return;
    if (NetworkController* net = NetworkController::GetInstance())
        net->SendProtoPackage(SV_QUEST_STATUS, nullptr);
}

void PanelHome2Quest::ButtonCollectClick() {
    engine::Debug::Log("------- collect reward of quest");
    if (NetworkController* net = NetworkController::GetInstance())
        net->SendProtoPackage(SV_QUEST_GET_REWARD, nullptr);
}

void PanelHome2Quest::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    // Other event ids are dropped before parsing, because their bytes need not be a CommonVector.
    if (eventId != SV_QUEST_STATUS && eventId != SV_QUEST_GET_REWARD) return;
    auto vector = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!vector) return;
    if (eventId == SV_QUEST_STATUS)
        OnQuestStatus(vector->aLong());
    else
        OnRewardCollected(vector->aLong());
}

std::vector<std::string> PanelHome2Quest::DescriptionArguments(const HomeQuest& quest) {
    std::vector<std::string> args;
    for (int64_t d : quest.m_ListData) {
        if (quest.m_TemplateId == HomeQuestTemplate::QUEST_CAMPAIGN)
            args.push_back(
                FormatArgs("{0}-{1}", {std::to_string((d - 1) / 10 + 1), std::to_string((d - 1) % 10 + 1)}));
        else
            args.push_back(std::to_string(d));
    }
    return args;
}

// An empty answer changes nothing. Otherwise the status and the quest gate are stored first, even
// when the quest itself cannot be found afterwards.
void PanelHome2Quest::OnQuestStatus(const std::vector<int64_t>& values) {
    if (values.empty()) return;
    m_Status = values[0];
    GameContext& context = GameContext::GetIntance();
    // Every answer moves the quest gates (forge, fusion): no quest left means every quest is behind.
    StaticData::m_CurrentQuestId = m_Status == 0 ? kAllQuestsDone : ValueAt(values, 1);
    if (m_Status == 0) {
        engine::SettingsStore& settings = engine::SettingsStore::Current();
        // The stored value is the user id, not a flag, so completion is tracked once for a player
        // and again when a different account finishes on the same device. With 5 stored, user 5 is
        // skipped and user 8 is reported.
        if (settings.GetInt(kTutorialCompleteKey, 0) != context.m_UserId) {
            settings.SetInt(kTutorialCompleteKey, context.m_UserId);
            settings.Save();
            SdkBrigdeSerivce::Api()->TrackingEvent(SdkBrigdeSerivce::AF_TUTORIAL_COMPLETION,
                                                   std::to_string(context.m_PlayerLevel));
        }
        engine::Debug::Log(Home2Scene::kNoHomeQuestLog);
        return;
    }
    const int64_t questId = ValueAt(values, 1);
    auto quest = DbManager::GetInstance().GetHomeQuest(static_cast<int>(questId));
    if (!quest) {
        engine::Debug::LogError(Home2Scene::kQuestNotFoundLog + std::to_string(questId));
        return;
    }
    m_CurrentQuest = quest;
    if (homeScene) homeScene->HideShowFeature(quest);
    if (m_GoContent) m_GoContent->SetActive(true);
    const bool complete = m_Status == HomeQuest::STATUS_COMPLETE;
    if (m_EffectCompleted) {
        m_EffectCompleted->SetActive(complete);
        if (complete)
            if (auto* skeleton = m_EffectCompleted->Get<engine::CanvasSkeleton>();
                skeleton && skeleton->state())
                skeleton->state()->SetAnimation(0, "Loop", true);
    }
    // The status is written into the quest object because FindHeroForQuest tests it there and not
    // in m_Status. m_CurrentQuest points to the same object, so the go-to button sees it.
    quest->m_Status = static_cast<int>(m_Status);
    ShowReward(*quest);
    if (m_TextTitle) m_TextTitle->SetText(quest->m_Title);
    const int64_t progress = ValueAt(values, 2);
    const int64_t goal = ValueAt(values, 3);
    // Both texts are built before either label is touched, so a pattern that throws turns both
    // labels to "error" and never leaves one new beside one old.
    try {
        const std::string desc = std::to_string(quest->m_QuestId) + ". " +
                                 FormatArgs(quest->m_Desc.value_or(""), DescriptionArguments(*quest));
        const std::string progressText =
            FormatArgs(Constants::DEFAULT_LANGUAGE == Language::VI ? kProgressFormatVi : kProgressFormat,
                       {std::to_string(progress), std::to_string(goal)});
        if (m_TextDesc) m_TextDesc->SetText(desc);
        if (m_TextProgress) m_TextProgress->SetText(progressText);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("---- Home quest text: ") + e.what());
        if (m_TextDesc) m_TextDesc->SetText("error");
        if (m_TextProgress) m_TextProgress->SetText("error");
    }
    quest->m_Progess = static_cast<int>(progress);
    // Called last so that the scene receives the quest with its status and progress already filled
    // in.
    if (homeScene) homeScene->LoadCurrentQuest(quest);
}

// Shows only the first item of the bonus, and leaves the cell untouched when the preview yields
// none.
void PanelHome2Quest::ShowReward(const HomeQuest& quest) {
    if (!m_GameItemReward) return;
    auto preview = BonusModel::ParseBonusPreview(quest.m_BonusData);
    ModelObject first = preview ? preview->GetFirstGameItem() : ModelObject();
    if (first) m_GameItemReward->SetItem(first, false);
}

void PanelHome2Quest::OnRewardCollected(const std::vector<int64_t>& values) {
    auto bonus = BonusModel::ParseBonusReceived(values, true);
    // The callback runs when the player closes the popup, by which time the panel may be gone, so
    // it holds a Ref and tests it before use.
    auto again = [self = engine::Ref<PanelHome2Quest>(this)] {
        if (!self) return;
        if (self->homeScene) self->homeScene->DoneTutorialAction();
        self->RequestQuestStatus();
    };
    PopupShowBonusEffect* popup = PopupShowBonusEffect::ShowUp(bonus);
    // Without a popup nobody would trigger the callback, so it runs at once and the next quest is
    // still requested.
    if (popup)
        popup->m_CloseClickCb = again;
    else
        again();
}

// One button with two roles: a complete quest is collected, any other is led to its feature. A
// click before the first quest has arrived does nothing.
void PanelHome2Quest::ButtonGoToClick() {
    if (m_Status == HomeQuest::STATUS_COMPLETE) {
        ButtonCollectClick();
        return;
    }
    engine::Debug::Log("------- Go to quest");
    if (!m_CurrentQuest) return;
    const int kind = m_CurrentQuest->m_TemplateId;
    for (const KindGate& entry : kKindGates) {
        if (entry.kind == kind) {
            HubEntries::Go(entry.gate);
            return;
        }
    }
    switch (kind) {
        case HomeQuestTemplate::QUEST_UPGRADE_HERO:
            GoToHeroQuest(*m_CurrentQuest);
            return;
        case HomeQuestTemplate::QUEST_CAMPAIGN:
            // The tutorial is chosen before the scene change, so it is already current when the
            // campaign scene comes up.
            TutorialManager::GetInstance().SetCurrentTutorial(7);
            HubEntries::Go(GateWayID::CampaignScene);
            return;
        case HomeQuestTemplate::QUEST_BATTLE_CELESTIAL:
            TutorialManager::GetInstance().SetCurrentTutorialSuggest(std::vector<int>{146, 157});
            HubEntries::Go(GateWayID::CelestialScene);
            return;
        case HomeQuestTemplate::QUEST_BUY_EVENT_RAID:
            PopupEventRaid::ShowUp();
            return;
        default:
            return;
    }
}

// Picks from the heroes in the order given, so the caller's ordering decides between equal
// candidates. Null entries and puppet heroes are left out first and do not count towards any
// limit.
PanelHome2Quest::HeroPick PanelHome2Quest::FindHeroForQuest(
    const HomeQuest& quest, const std::vector<std::shared_ptr<HeroModel>>& heroes) {
    std::vector<std::shared_ptr<HeroModel>> list;
    for (const auto& h : heroes)
        if (h && !HeroModel::IsPuppetHero(h->m_HeroKey)) list.push_back(h);
    // Quest 17 in progress has two steps. A hero whose cap is already 40 and who is at least level
    // 30 goes to level-up; failing that, a hero at exactly 30 goes to tier-up. With A at 30 of 30
    // and B at 32 of 40, B wins even if A comes first.
    if (quest.m_QuestId == 17 && quest.m_Status == HomeQuest::STATUS_PROGESS) {
        std::shared_ptr<HeroModel> atThirty, capForty;
        for (const auto& h : list) {
            if (!atThirty && h->m_Level == 30) atThirty = h;
            if (!capForty && h->m_MaxLevel == 40 && h->m_Level >= 30) capForty = h;
        }
        if (capForty) return {capForty, true};
        if (atThirty) return {atThirty, false};
        return {};
    }
    // The second number of the quest data is the level to reach; if it is absent the 0 matches no
    // hero of level 0 or more, and nothing opens.
    const int64_t required = ValueAt(quest.m_ListData, 1);
    int meeting = 0;
    for (const auto& h : list) {
        if (h->m_Level < required) return {h, true};
        // Six heroes at the required level end the search, so later ones are not offered. For
        // level 20, the levels 25, 22, 18 return the third hero, but an 18 in seventh place behind
        // six at 20 is not reached.
        if (++meeting >= 6) break;
    }
    return {};
}

void PanelHome2Quest::GoToHeroQuest(const HomeQuest& quest) {
    // Later hero quests only open the list; the search for a particular hero and the hand serve
    // quests up to id 20.
    if (quest.m_QuestId > 20) {
        HubEntries::Go(GateWayID::HeroListNewScene);
        return;
    }
    HeroPick pick = FindHeroForQuest(quest, PlayerInventory::GetInstance().GetListHeroModel(true));
    if (!pick.hero) return;
    engine::Debug::Log("------- Hero for quest: " + std::to_string(pick.hero->m_HeroId) +
                       (pick.levelUp ? " (level up)" : " (tier up)"));
    PanelHeroInfo* screen = PanelHeroInfo::ShowUp(pick.hero, nullptr);
    if (!screen) return;
    engine::Ref<PanelHome2Quest> self(this);
    // Coming back from the hero screen asks for the status again, since levelling there may have
    // moved the quest.
    screen->m_ClickBackCallback = [self](bool) {
        if (self) self->RequestQuestStatus();
    };
    engine::Button* target = pick.levelUp ? screen->m_BtnHeroLevelUp.get() : screen->m_BtnHeroRankUp.get();
    if (target)
        HandTutorial::LoadHandSuggest(target->sceneObject(), 0, 0.5f, nullptr, false);
    else
        engine::Debug::LogWarning("---- No guidance button on the hero screen for the quest hand");
}
