/*
 * Holds the script of each tutorial as constexpr tables and turns them into the step objects that
 * the scenes work through. LoadTutorialData walks kTutorials, builds each StepSpec with MakeStep
 * and stores the lists by tutorial id; SetCurrentTutorial then makes a copy of one list current,
 * and GetCurrentTutorialAction shows its first step. Loading has to come first, since an id that
 * is not stored is ignored. Suggestions skip the tables and build a current list straight from
 * action ids. All of this state sits in the single instance, which is emptied at shutdown.
 */
#include "startup/TutorialManager.h"

#include <span>
#include <string>
#include <string_view>

#include "engine/Debug.h"
#include "engine/Shutdown.h"
#include "frame/texts/I2LanguagesHelper.h"

namespace {

// One step of a stored list, as written in the tables below.
struct StepSpec {
    // Decides which step class MakeStep creates and how value and first are read; a new kind needs
    // a case there.
    enum Kind { Plain, Say, SayFixed, Home, If, Next, Level, ShardItem, ShardHero };
    Kind kind;
    // Stays 0 for Home and If, which do not use it.
    int value = 0;                 // action id, helper id, next tutorial, level or key
    // A view into a string literal of the tables, so it stays valid for the whole run.
    std::string_view first = {};   // translation key, fixed text or scene
    std::string_view second = {};  // a second translation key
};

constexpr StepSpec A(int actionId) { return {StepSpec::Plain, actionId}; }
// Without key2 the step has one text; with it, the same step has two, so both are finished by a
// single completion.
constexpr StepSpec Say(int helper, std::string_view key, std::string_view key2 = {}) {
    return {StepSpec::Say, helper, key, key2};
}
// The text is shown as written and not looked up, so it reads the same in every language.
constexpr StepSpec SayText(int helper, std::string_view text) { return {StepSpec::SayFixed, helper, text}; }
// Needs no data: MakeStep fills in the home scene's name.
constexpr StepSpec kHome{StepSpec::Home};
constexpr StepSpec If(std::string_view scene) { return {StepSpec::If, 0, scene}; }
constexpr StepSpec Next(int tutorial) { return {StepSpec::Next, tutorial}; }
constexpr StepSpec Level(int level) { return {StepSpec::Level, level}; }
constexpr StepSpec ShardItem(int itemKey) { return {StepSpec::ShardItem, itemKey}; }
constexpr StepSpec ShardHero(int heroKey) { return {StepSpec::ShardHero, heroKey}; }

using T = TutorialManager;

// No speech and no scene work: the list goes straight on to tutorial 3, TUT_CAMPAIGN_1, as
// kSetName does at its end.
constexpr StepSpec kStory[] = {Next(3)};
constexpr StepSpec kSetName[] = {Say(3, "MSG_TUTORIAL_ACTION_SET_NAME"), A(103), Next(3)};
// The three A(106) are three separate steps, so the hero pick has to be completed three times
// before the fight (107). After the wait for BattleScene, 8 pauses the battle, the helper speaks,
// 108 stands for ACT_BATTLE_X2 and 7 resumes. The order matters: without the wait, the pause would
// be due before the battle scene has asked for its step.
constexpr StepSpec kCampaign1[] = {Say(3, "MSG_TUTORIAL_ACTION_CAMP_1"),
                                   A(104),
                                   Say(3, "MSG_TUTORIAL_ACTION_CAMP_2"),
                                   A(105),
                                   Say(3, "MSG_TUTORIAL_ACTION_CAMP_3"),
                                   A(106),
                                   A(106),
                                   A(106),
                                   A(107),
                                   If("BattleScene"),
                                   A(8),
                                   Say(3, "MSG_TUTORIAL_ACTION_CAMP_4"),
                                   A(108),
                                   A(7),
                                   If("CampaignScene"),
                                   Say(3, "MSG_TUTORIAL_ACTION_CAMP_5"),
                                   A(2)};
// Here 108 leads from home to the heroes. Level(5) stands where the level-up belongs and becomes
// id 110 with target level 5.
constexpr StepSpec kHeroUpgrade[] = {Say(3, "MSG_TUTORIALACTION_UP_HERO"),
                                     A(108),
                                     A(109),
                                     Say(3, "MSG_TUTORIAL_ACTION_UP_HERO_2"),
                                     Level(5),
                                     Say(3, "MSG_TUTORIAL_ACTION_UP_HERO_3"),
                                     A(111),
                                     A(112),
                                     Say(3, "MSG_TUTORIAL_ACTION_UP_HERO_4"),
                                     A(113),
                                     A(2)};
// The line with two keys is one speech step with two texts. 120 is ACT_CAMP_FIGHT_NOW, sent as a
// plain step without a hero key.
constexpr StepSpec kCampaign2[] = {Say(3, "MSG_TUTORIAL_ACTION_CAMP_2_1"),
                                   A(104),
                                   Say(3, "MSG_TUTORIAL_ACTION_CAMP_2_2", "MSG_TUTORIAL_ACTION_CAMP_2_3"),
                                   A(114),
                                   Say(3, "MSG_TUTORIAL_ACTION_CAMP_2_4"),
                                   A(120),
                                   If("BattleScene"),
                                   A(7),
                                   If("CampaignScene"),
                                   A(2)};
constexpr StepSpec kCompleteQuest[] = {Say(3, "MSG_TUTORIAL_ACTION_COMPLETE_QUEST"), A(6)};
constexpr StepSpec kSuggestCamp[] = {A(115)};
constexpr StepSpec kSuggestCampGoHome[] = {A(116)};
// Runs through several scenes: collect the quest (6), go to the bag (117), open the shard tab
// (118), summon (404 to 406), close the reward (403) and go back (2). Then it repeats the hero
// upgrade without speech, picking with 407 instead of 109, and ends by opening the formation
// (105). 30004 is an item key, not a tutorial or action id.
constexpr StepSpec kClaimChallenges[] = {
    SayText(3, "You was completed challenges quest. Now, you can receive zubo shard and summon it."),
    A(6),
    A(117),
    A(118),
    SayText(3, "Click to your zubo shard and summon it. You will be receive a new zubo."),
    ShardItem(30004),
    A(405),
    A(406),
    A(403),
    A(2),
    A(108),
    A(407),
    Level(5),
    A(111),
    A(112),
    A(113),
    A(2),
    A(104),
    A(105)};
constexpr StepSpec kCheckIn[] = {
    A(6), Say(3, "MSG_TUTORIAL_ACTION_CHECK_IN"), A(121), A(150), A(151), A(152), A(153), A(154)};
constexpr StepSpec kShop[] = {A(6),   Say(3, "MSG_TUTORIAL_ACTION_SHOP_1", "MSG_TUTORIAL_ACTION_SHOP_2"),
                              A(125), Say(3, "MSG_TUTORIAL_ACTION_SHOP_3"),
                              A(122), Say(3, "MSG_TUTORIAL_ACTION_SHOP_4"),
                              A(123), A(124),
                              A(126), Say(1, "MSG_TUTORIAL_ACTION_SHOP_5"),
                              A(2)};
constexpr StepSpec kMission[] = {A(6), Say(2, "MSG_TUTORIAL_ACTION_MISSION"), A(127)};
constexpr StepSpec kForge[] = {A(6), Say(2, "MSG_TUTORIAL_ACTION_FORGE"), A(128)};
constexpr StepSpec kArchievement[] = {A(6), Say(1, "MSG_TUTORIAL_ACTION_ARCHIEVEMENT"), A(129)};
constexpr StepSpec kLuckySpin[] = {A(6), Say(3, "MSG_TUTORIAL_ACTION_LUCKY"), A(130)};
constexpr StepSpec kEvent[] = {A(6), Say(1, "MSG_TUTORIAL_ACTION_EVENT"), A(131)};
constexpr StepSpec kArena[] = {kHome, A(132), A(133), A(142), Say(1, "MSG_TUTORIAL_ACTION_ARENA")};
constexpr StepSpec kGuild[] = {kHome, A(132), Say(1, "MSG_TUTORIAL_ACTION_GUILD"), A(134)};
constexpr StepSpec kTower[] = {kHome, A(132), A(135), Say(1, "MSG_TUTORIAL_ACTION_TOWER")};
// 158 means the fake quest here; it comes before the speech and the quest click (159).
constexpr StepSpec kTavern[] = {kHome,
                                A(132),
                                A(136),
                                A(158),
                                Say(3, "MSG_TUTORIAL_ACTION_TARVEN"),
                                A(159),
                                A(160),
                                A(161),
                                Say(2, "MSG_TUTORIAL_ACTION_TARVEN_WAIT_TIME"),
                                A(162)};
// 157 and 158 are the island click and the attack here; kFusion uses the same two numbers for its
// class pick and its fuse click.
constexpr StepSpec kIsland[] = {kHome,  A(132),
                                A(137), Say(1, "MSG_TUTORIAL_ACTION_EXPOLRE"),
                                A(146), Say(1, "MSG_TUTORIAL_ACTION_EXPOLRE_2"),
                                A(157), A(158)};
constexpr StepSpec kBraveTrial[] = {kHome, A(132), A(138), Say(3, "MSG_TUTORIAL_ACTION_BRAVE_TRIAL")};
constexpr StepSpec kPet[] = {kHome, A(139), Say(1, "MSG_TUTORIAL_ACTION_PET")};
constexpr StepSpec kDungeon[] = {kHome, A(132), A(140), Say(1, "MSG_TUTORIAL_ACTION_DUNGEON")};
constexpr StepSpec kSealedLand[] = {kHome, A(132), A(141), Say(3, "MSG_TUTORIAL_ACTION_SEALAND")};
// 413 leads from home to the village, and VillageScene answers 414 by pointing at the mill. The
// speech and 145 follow once that step is done.
constexpr StepSpec kEventRaid[] = {kHome, A(413), A(414), Say(3, "MSG_TUTORIAL_ACTION_NPC_SAY"), A(145)};
constexpr StepSpec kSummonOrb[] = {kHome, A(98), A(99), Say(2, "MSG_TUTORIAL_ACTION_SUMMON_ORB")};
constexpr StepSpec kQuickReward[] = {A(155), Say(2, "MSG_TUTORIAL_ACTION_QUICK_REWARD"), A(156)};
// ShardHero(152) carries hero key 152 under action id 120; it has nothing to do with action 152,
// which closes the check-in popup.
constexpr StepSpec kFusion[] = {A(6),   A(156),         Say(2, "MSG_TUTORIAL_ACTION_FUSION"),
                                A(157), ShardHero(152), A(158)};
// 118 as a suggestion is ACT_SUGGEST_CAMP_QUICK_REWARD, not the bag's shard tab as in
// kClaimChallenges.
constexpr StepSpec kSuggestQuickReward[] = {A(118)};
constexpr StepSpec kNewTower2[] = {kHome, A(132), A(135), A(409), Say(1, "MSG_TUTORIAL_ACTION_TOWER")};
constexpr StepSpec kNewTrialChampion[] = {kHome, A(132), A(133), A(410)};
constexpr StepSpec kNewBreed[] = {kHome, A(411), A(412),
                                  SayText(3, "Now you can increase your power by breeding new kestrows")};

struct TutorialSpec {
    int id;
    // Views one of the arrays above without copying it; they have static storage, so the span
    // cannot dangle.
    std::span<const StepSpec> steps;
};

// A step array without a row here is never loaded. Ids must be unique, because LoadTutorialData
// appends: a second row with the same id would add its steps to the end of the first list.
constexpr TutorialSpec kTutorials[] = {
    {T::TUT_STORY, kStory},
    {T::TUT_SET_NAME, kSetName},
    {T::TUT_CAMPAIGN_1, kCampaign1},
    {T::TUT_HERO_EQUIP_AND_UPGRADE, kHeroUpgrade},
    {T::TUT_CAMPAIGN_2, kCampaign2},
    {T::TUT_COMPLETE_QUEST, kCompleteQuest},
    {T::TUT_SUGGEST_CAMP, kSuggestCamp},
    {T::TUT_SUGGEST_CAMP_GO_HOME, kSuggestCampGoHome},
    {T::TUT_SUGGEST_CLAIM_CHALLENGES, kClaimChallenges},
    {T::TUT_CHECKIN, kCheckIn},
    {T::TUT_SHOP, kShop},
    {T::TUT_MISSION, kMission},
    {T::TUT_FORGE, kForge},
    {T::TUT_ARCHIEVEMENT, kArchievement},
    {T::TUT_LUCK_SPIN, kLuckySpin},
    {T::TUT_EVENET, kEvent},
    {T::TUT_FEATURE_ARENA_CRYSTAL_CROWN, kArena},
    {T::TUT_FEATURE_GUILD, kGuild},
    {T::TUT_FEATURE_TOWER, kTower},
    {T::TUT_FEATURE_TARVEN, kTavern},
    {T::TUT_FEATURE_ISLAND, kIsland},
    {T::TUT_FEATURE_BRAVE_TRIAL, kBraveTrial},
    {T::TUT_FEATURE_PET, kPet},
    {T::TUT_FEATURE_DUNGEON, kDungeon},
    {T::TUT_FEATURE_SEALED_LAND, kSealedLand},
    {T::TUT_FEATURE_EVENT_RAID, kEventRaid},
    {T::TUT_FEATURE_SUMMON_ORB, kSummonOrb},
    {T::TUT_FEATURE_QUICK_REWARD, kQuickReward},
    {T::TUT_FUSION, kFusion},
    {T::TUT_SUGGEST_QUICK_REWARD, kSuggestQuickReward},
    {T::TUT_NEW_TOWER_2, kNewTower2},
    {T::TUT_NEW_TRIAL_CHAMPION, kNewTrialChampion},
    {T::TUT_NEW_BREED, kNewBreed},
};

// Creates a new step object on each call and translates its keys at that moment, so a built speech
// keeps its language until the lists are loaded again.
std::shared_ptr<TutorialAction> MakeStep(const StepSpec& s) {
    switch (s.kind) {
        case StepSpec::Plain:
            return std::make_shared<TutorialAction>(s.value);
        case StepSpec::Say: {
            std::vector<std::string> texts{I2LanguagesHelper::GetTranslation(s.first)};
            // An empty second key means there is no second text; looking it up anyway would add an
            // extra line to the speech.
            if (!s.second.empty()) texts.push_back(I2LanguagesHelper::GetTranslation(s.second));
            return std::make_shared<TutorialActionNPCSay>(s.value, std::move(texts));
        }
        case StepSpec::SayFixed:
            return std::make_shared<TutorialActionNPCSay>(s.value,
                                                          std::vector<std::string>{std::string(s.first)});
        case StepSpec::Home:
            return std::make_shared<TutorialLoadScene>("Home2Scene");
        case StepSpec::If:
            return std::make_shared<TutorialRunTutIfScene>(std::string(s.first));
        case StepSpec::Next:
            return std::make_shared<TutorialNext>(s.value);
        case StepSpec::Level:
            return std::make_shared<TutorialUpLevelHeroes>(s.value);
        case StepSpec::ShardItem:
            return std::make_shared<TutorialCombieShardHeroNew>(s.value);
        case StepSpec::ShardHero:
            return std::make_shared<TutorialCombieShardHero>(s.value);
    }
    // Each kind returns above, so this is reached only by a value outside the enum, which then
    // becomes a plain step.
    return std::make_shared<TutorialAction>(s.value);
}

}  // namespace

TutorialManager& TutorialManager::GetInstance() {
    static TutorialManager instance;
    // The static initializer runs once, so the hook is registered once however often this is
    // called. The hook assigns a fresh manager to the same object, which frees the steps at
    // shutdown and leaves references to the instance valid.
    static const bool registered = [] {
        engine::RegisterShutdownHook([] { instance = TutorialManager(); });
        return true;
    }();
    (void)registered;
    return instance;
}

void TutorialManager::LoadTutorialData() {
    // Clearing comes first, because the loop appends and a second load would otherwise double each
    // list. A current list survives this: it shares ownership of the old steps and keeps their old
    // texts.
    m_DicTutData.clear();
    for (const TutorialSpec& tutorial : kTutorials) {
        StepList& steps = m_DicTutData[tutorial.id];
        steps.reserve(tutorial.steps.size());
        for (const StepSpec& step : tutorial.steps) steps.push_back(MakeStep(step));
    }
}

void TutorialManager::SetCurrentTutorial(int tutorialId) {
    auto it = m_DicTutData.find(tutorialId);
    if (it == m_DicTutData.end()) return;
    // Set only here. Suggestions and Reset leave it alone, so it names the last stored tutorial
    // started and does not tell whether one is running.
    currentTutorialKey = tutorialId;
    // Copies the vector of pointers, not the steps. Removing the first of kHeroUpgrade's 11 steps
    // leaves 11 in the store, but a change inside a step reaches both lists.
    m_CurrentTutorial = std::make_shared<StepList>(it->second);
}

void TutorialManager::SetCurrentTutorialSuggest(int actSuggestId) {
    // The braces matter: {115} is a vector with the one id 115, while parentheses would make 115
    // zeros.
    SetCurrentTutorialSuggest(std::vector<int>{actSuggestId});
}

// An empty vector gives an empty list, not null: there is no current step, yet IsTutorialCompleted
// stays false.
void TutorialManager::SetCurrentTutorialSuggest(const std::vector<int>& actSuggestIds) {
    auto steps = std::make_shared<StepList>();
    for (int id : actSuggestIds) steps->push_back(std::make_shared<TutorialAction>(id));
    m_CurrentTutorial = std::move(steps);
}

// Only looks at the front step and does not remove it, so repeated calls return the same one until
// someone shortens the list.
std::shared_ptr<TutorialAction> TutorialManager::GetCurrentTutorialAction() const {
    if (!m_CurrentTutorial || m_CurrentTutorial->empty()) return nullptr;
    return m_CurrentTutorial->front();
}

// Anyone still holding the pointer from getCurrentTutorial keeps that list alive; the stored lists
// stay loaded.
void TutorialManager::Reset() { m_CurrentTutorial = nullptr; }

// The result points into m_LstTutData and becomes invalid when that vector grows or is replaced.
const TutorialData* TutorialManager::GetCurrentTutorialData() const {
    for (const TutorialData& data : m_LstTutData)
        if (data.m_TutorialId == GetCurrentTutorialId()) return &data;
    return nullptr;
}

// Leaves the current list in place, so IsTutorialCompleted gives the same answer before and after.
// The id in the message is 0 for any tutorial.
void TutorialManager::SetCurrentTutorialCompleted() const {
    engine::Debug::Log("------ Completed tutorial :" + std::to_string(GetCurrentTutorialId()) +
                       ". Move next");
}
