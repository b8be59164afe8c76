// The ladder arenas on their widgets against scripted replies, for the four forms: the rule asked only
// without a cached one, the defences taken or sending the player to the editor, twelve rivals offered
// five at a time, the attack popup's countdown and energy, the line-ups saved before the battle request,
// the battle reply's point panel and Pelk total, the season countdown's index, the top list, the newbie
// reward row and the new-record push.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/ArenaLadderScene.h"
#include "arena/ArenaPlayer.h"
#include "arena/ArenaRivalManager.h"
#include "arena/CellTopArena.h"
#include "arena/CrystalCrownScene.h"
#include "arena/PanelPlayerArenaInfo.h"
#include "arena/PopupArenaBattleRecord.h"
#include "arena/PopupArenaRewardNew.h"
#include "arena/PopupRankDetail.h"
#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/ModeButtonFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/RuleManeger.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/FrameTestScene.h"
#include "frame/ScreenBoxes.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/SettingManager.h"
#include "frame/timers/TextCountdown.h"
#include "heroes/CanvasHeroPrefab.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "shop/PopupShop.h"
#include "state/DbFixture.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using Longs = std::vector<int64_t>;

// Each inner list becomes one vector of the reply, in the order given, so an empty list still
// holds its place and keeps the vectors after it at their index.
engine::Bytes Status(std::vector<Longs> vectors) { return nettest::LongLists(std::move(vectors)); }

// Packs the numbers as one bare vector, the shape of the hub status reply, where Status wraps
// several vectors in a list.
engine::Bytes Vector(Longs v) { return NetworkController::Selialize(nettest::Longs(std::move(v))); }

engine::Bytes Rule(int teams) { return nettest::LongLists({{teams, 0, 0, 6}, {1}, {1}, {}, {0}, {}}); }

// The arena points are the first number of info and the avatar frame the first of userInfo. The
// power of 5,000,000,000 does not fit a 32-bit int, which lets the rival tests see it limited to
// 2,147,483,647.
pbdson::PbUser User(int id, int64_t point, int64_t frame) {
    pbdson::PbUser user;
    user.set_id(id);
    user.set_name("Rival " + std::to_string(id));
    user.set_level(30);
    user.set_power(5'000'000'000);
    user.set_info(nettest::Longs({point}));
    user.set_userInfo(nettest::Longs({frame}));
    return user;
}

// Builds a search or top list reply with consecutive ids from firstId and points 1000, 1001 and so
// on. The users carry no rank of their own, so the ranks the tests expect come from the place in
// the list. In a search reply myRank is what the scene takes as the attack countdown: 30 here is
// expected as 30 seconds.
engine::Bytes Users(int count, int firstId, int myRank) {
    pbdson::PbListUser list;
    for (int i = 0; i < count; ++i) list.aUser().push_back(User(firstId + i, 1000 + i, 7));
    list.set_myRank(myRank);
    return NetworkController::Selialize(list);
}

// Without info the field is left unset, which is a different case from a short vector. The battle
// mode is 13 for every form, so a test that expects the form's own mode shows that it does not
// depend on this number.
engine::Bytes Battle(std::optional<Longs> info) {
    pbdson::PbListBattleResult record;
    record.set_battleMode(13);
    record.set_teamWin(1);
    record.aBattle().emplace_back();
    if (info) record.set_info(nettest::Longs(*info));
    return NetworkController::Selialize(record);
}

// A line-up of one team of heroId and pet 0.
std::shared_ptr<HeroesFormation> OneTeam(int64_t heroId) {
    // Only the first slot of the team is filled. The tests compare ToListServerHeroId of such a
    // line-up with the numbers sent, so they need not spell out the empty slots.
    auto formation = std::make_shared<HeroesFormation>();
    formation->m_Team.resize(1);
    formation->m_Team[0].m_LineUpHeroID[0] = heroId;
    return formation;
}

// The status, search and battle ids serve both ways: CountSent and SentPayloads look for the
// request under the id, and Deliver hands in the reply under the same one.
struct Form {
    ArenaType type;
    const char* scene;
    int status;
    int search;
    int battle;
    int teams;
    bool trial;
};

// The tests pick forms by index, so the order matters: 0 and 1 are the crystal crowns, 2 and 3 the
// trials, and the odd ones are the newbie forms. A new form belongs at the end, and the tests that
// loop over the whole table will then run for it too.
const Form kForms[] = {
    {ArenaType::CRYSTAL_CROWN, "CrystalCrownScene", 328, 333, 334, 1, false},
    {ArenaType::CRYSTAL_CROWN_NEWBIE, "CrystalCrownNewbieScene", 1020, 1025, 1026, 1, false},
    {ArenaType::TRIAL_OF_CHAMPION, "TrialOfChampionScene", 336, 341, 342, 2, true},
    {ArenaType::TRIAL_OF_NEWBIE, "TrialOfNewbieScene", 1040, 1044, 1045, 2, true},
};

// Read from the arena type table and not from Form, so the tests follow the same flag as that
// table.
bool Newbie(const Form& f) { return GetArenaTypeInfo(f.type).newbie; }

// A status vector set with the defence at its form's place.
engine::Bytes StatusWithDefence(const Form& f, Longs head, Longs defence) {
    // The newbie forms have the season reward as their second vector, which moves the defence to
    // the third. The empty vector stands for no reward; leaving it out would put the defence where
    // the reward is read.
    if (Newbie(f)) return Status({std::move(head), {}, std::move(defence)});
    return Status({std::move(head), std::move(defence)});
}

// Much of what the ladder scenes use is static and outlives a scene: rules, rivals, inventory and
// battle data. The fixture puts that state back before each test, then offers Enter for a bare
// scene and EnterReady for one that already has its rule and defence.
class ArenaLadderSceneTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        CellTopArena::RegisterTemplate();
        PopupRankDetail::RegisterTemplate();
        PopupArenaBattleRecord::RegisterTemplate();
        PopupArenaRewardNew::RegisterTemplate();
        ArenaLadderScene::RegisterScenes();
        for (const char* name : {"ArenaScene", "BattleScene"}) frametest::RegisterScene(name);
        // A manager without rules makes a scene ask for its rule on entry unless the test adds one
        // first.
        StaticData::m_RuleManager = std::make_shared<RuleManeger>();
        // Rivals left from an earlier test would be offered before a new search goes out, so a
        // refresh click would send nothing and the search counts would be wrong.
        for (auto* rivals : {&StaticData::m_ArenaRivalCrystal, &StaticData::m_ArenaRivalCrystalNewbie,
                             &StaticData::m_ArenaRivalTrial, &StaticData::m_ArenaRivalTrialNewbie})
            rivals->reset();
        // Must follow the inventory reset above, which would otherwise drop the heroes again.
        AddHeroes();
    }
    // Ids 1 to 21 cover the longest defence used here, three teams of seven numbers. They are
    // added in rising order, and Locked returns them in that order.
    static void AddHeroes() {
        for (int64_t id = 1; id <= 21; ++id) {
            auto hero = std::make_shared<HeroModel>();
            hero->m_HeroId = id;
            PlayerInventory::GetInstance().m_LstHeroModel.push_back(hero);
        }
    }
    // The battle data is dropped as well, since a battle reply leaves it in a static where the
    // next test would find it.
    void TearDown() override {
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        StaticData::m_ListBattleData.reset();
        ServerFeedbackFixture::TearDown();
    }

    // Returns null when no ladder scene came up, so callers check it with ASSERT_NE before use.
    // The frames let the scene load and send its first requests, which the tests count right after
    // this call.
    ArenaLadderScene* Enter(const Form& f) {
        engine::SceneManager::LoadScene(f.scene);
        RunFrames(3);
        return engine::SceneObject::FindFirst<ArenaLadderScene>();
    }
    // Enters with the rule cached and a defence of one team, so no editor opens.
    ArenaLadderScene* EnterReady(const Form& f) {
        // The rule has to be stored before the scene is entered, because the scene looks for it on
        // entry and asks the server when it finds none.
        StaticData::m_RuleManager->AddRule(GetArenaTypeInfo(f.type).mode,
                                           std::make_shared<HeroesFormationRule>());
        ArenaLadderScene* scene = Enter(f);
        if (!scene) return nullptr;
        // In the first vector the second number is the player's rank, 30, and the sixth the energy
        // for the trials, 3. The defence is one team with heroes 1, 2 and 3; tests rely on its
        // first hero being 1.
        Deliver(f.status, StatusWithDefence(f, {900, 30, 1200, 1, 5, 3}, {1, 2, 3, 0, 0, 0, 0}));
        RunFrames(1);
        return scene;
    }
    // The flag is passed as a pointer to member, so one helper reads either the crystal crown lock
    // or the trial lock. The ids come in inventory order, and the expected lists have to be
    // written in that order.
    static std::vector<int64_t> Locked(bool HeroModel::*flag) {
        std::vector<int64_t> ids;
        for (const auto& hero : PlayerInventory::GetInstance().m_LstHeroModel)
            if ((*hero).*flag) ids.push_back(hero->m_HeroId);
        return ids;
    }
    // Callers run a frame after this before they look for popups again, so that a popup closed
    // here is not taken for a new one.
    static void CloseFormationPopups() {
        for (auto* popup : engine::SceneObject::FindAll<PopupFormationDynamic>())
            engine::Destroy(popup->sceneObject());
    }
};

// Enters each form once without and once with a cached rule. The status of the form and the hub
// status are expected exactly once in both cases; only the rule request depends on the cache.
TEST_F(ArenaLadderSceneTest, TheRuleIsAskedOnlyWithoutACachedOneAndTheStatusAndHubStatusGoOut) {
    for (const Form& f : kForms) {
        for (bool cached : {false, true}) {
            // A new manager for each pass, so a rule added in the cached pass of one form cannot
            // reach the next form.
            StaticData::m_RuleManager = std::make_shared<RuleManeger>();
            if (cached)
                StaticData::m_RuleManager->AddRule(GetArenaTypeInfo(f.type).mode,
                                                   std::make_shared<HeroesFormationRule>());
            // Sent messages pile up over the whole test, so each pass compares with the counts
            // taken just before entering.
            const int rulesBefore = CountSent(DataSender::MODE_PLAY);
            const int statusBefore = CountSent(f.status);
            const int hubBefore = CountSent(DataSender::ARENA_STATUS);
            ArenaLadderScene* scene = Enter(f);
            ASSERT_NE(scene, nullptr) << f.scene;
            EXPECT_EQ(scene->Type(), f.type);
            EXPECT_EQ(CountSent(DataSender::MODE_PLAY) - rulesBefore, cached ? 0 : 1) << f.scene << cached;
            EXPECT_EQ(CountSent(f.status) - statusBefore, 1) << f.scene;
            EXPECT_EQ(CountSent(DataSender::ARENA_STATUS) - hubBefore, 1) << f.scene;
            if (!cached) {
                const auto rules = SentPayloads(DataSender::MODE_PLAY);
                ASSERT_FALSE(rules.empty());
                // The rule request names the mode of the form followed by -1.
                EXPECT_EQ(rules.back().aLong(),
                          (Longs{static_cast<int64_t>(GetArenaTypeInfo(f.type).mode), -1}));
            }
        }
    }
}

// Each form on the 1136 x 640 screen: the player's panel, the season list and every button shown lie
// whole on the screen and apart from one another.
TEST_F(ArenaLadderSceneTest, EachFormsPanelListAndButtonsLieOnTheScreenApart) {
    for (const Form& f : kForms) {
        SCOPED_TRACE(f.scene);
        // The forms are checked with their rule and defence present, since an open formation
        // editor would cover the scene; closing the popups afterwards makes sure none is left.
        ASSERT_NE(EnterReady(f), nullptr);
        CloseFormationPopups();
        RunFrames(1);
        std::vector<std::pair<std::string, const engine::SceneObject*>> shown;
        // The list is the union over the forms. Paths a form does not have, such as the shop
        // button outside the normal crystal crown, or that are inactive, are left out of the
        // check.
        for (const char* path :
             {"Canvas/ButtonBack", "Canvas/ButtonHelp", "Canvas/ButtonShop", "Canvas/ButtonRankDetail",
              "Canvas/ButtonRefreshAndBattle", "Canvas/ListTop", "Canvas/RewardGroup",
              "Canvas/PanelPlayerArenaInfo/ButtonBattleRecord", "Canvas/PanelPlayerArenaInfo/ButtonDefensive",
              "Canvas/PanelPlayerArenaInfo/ButtonReward"})
            if (engine::SceneObject* o = Find(path); o && o->activeInHierarchy()) shown.emplace_back(path, o);
        // Guards against an empty pass: if paths were renamed and no longer found, the checks
        // below would succeed with nothing to compare.
        EXPECT_GE(shown.size(), 7u);
        EXPECT_EQ(screenboxes::Faults(shown), std::vector<std::string>{});
        const screenboxes::Box panel = screenboxes::BoxOf(*Find("Canvas/PanelPlayerArenaInfo"));
        EXPECT_TRUE(screenboxes::OnScreen(panel)) << panel;
        for (const auto& [path, o] : shown) {
            // The panel's own buttons lie inside its box, so an overlap with the panel is expected
            // for them. They were still compared with the other buttons above.
            if (path.find("PanelPlayerArenaInfo") != std::string::npos) continue;
            EXPECT_FALSE(screenboxes::Overlap(panel, screenboxes::BoxOf(*o))) << path;
        }
    }
}

TEST_F(ArenaLadderSceneTest, TheRuleReplyIsStoredAndArmsTheDefenceEditorWhichAsksTheStatusAfterSaving) {
    const Form& f = kForms[0];
    ArenaLadderScene* scene = Enter(f);
    ASSERT_NE(scene, nullptr);
    // Until the rule is known the defence button has no callback, since the editor needs the rule.
    // The reply below both stores the rule and sets the callback.
    ASSERT_FALSE(scene->m_PanelInfo->m_DefensiveClickCb);
    Deliver(DataSender::MODE_PLAY, Rule(1));
    ASSERT_NE(StaticData::m_RuleManager->GetRule(ModePlay::MODE_CRYSTALCROWN), nullptr);
    ASSERT_TRUE(scene->m_PanelInfo->m_DefensiveClickCb);
    // Set to another value first, so that SAVE afterwards can only come from the click.
    StaticData::m_ModeButton = ModeButtonFormation::NONE;
    scene->m_PanelInfo->m_DefensiveClickCb();
    RunFrames(1);
    EXPECT_EQ(StaticData::m_ModeButton, ModeButtonFormation::SAVE);
    auto* popup = engine::SceneObject::FindFirst<PopupFormationDynamic>();
    ASSERT_NE(popup, nullptr);
    // No enemy marks the editor for the defence; the attack popup is the one that carries a rival.
    EXPECT_EQ(popup->m_enemy, nullptr);
    const int statusBefore = CountSent(f.status);
    // Confirming sends the line-up under 331 and a status request along with it. The reply to 331
    // then asks the status once more, which makes two in the end.
    popup->m_ButtonActionClickCb(OneTeam(5));
    RunFrames(1);
    const auto defences = SentPayloads(331);
    ASSERT_EQ(defences.size(), 1u);
    EXPECT_EQ(defences[0].aLong(), OneTeam(5)->ToListServerHeroId());
    EXPECT_EQ(CountSent(f.status) - statusBefore, 1);
    // The saved defence asks the status again.
    Deliver(331);
    RunFrames(1);
    EXPECT_EQ(CountSent(f.status) - statusBefore, 2);
}

// A defence has seven numbers a team, six heroes and a last one that is not locked. One team fits
// the crystal crowns and two fit the trials, so fourteen numbers lock heroes 1 to 6 and 8 to 13 in
// a trial but are too long for a crystal crown, where the editor opens instead.
TEST_F(ArenaLadderSceneTest, DefencesWithinTheFormsLengthLockTheirHeroesAndOthersOpenTheEditor) {
    const Longs seven = {1, 2, 3, 4, 5, 6, 7};
    const Longs fourteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    Longs twentyOne = fourteen;
    for (int64_t id = 15; id <= 21; ++id) twentyOne.push_back(id);
    struct Case {
        const Form& form;
        Longs defence;
        Longs locked;  // empty: the editor opens
    };
    // Each form gets a defence that fits, and the others are too long by one team or empty. An
    // empty defence opens the editor in the same way as one that is too long.
    const Case cases[] = {
        {kForms[0], seven, {1, 2, 3, 4, 5, 6}},
        {kForms[0], fourteen, {}},
        {kForms[0], {}, {}},
        {kForms[1], seven, {1, 2, 3, 4, 5, 6}},
        {kForms[1], fourteen, {}},
        {kForms[2], fourteen, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}},
        {kForms[2], twentyOne, {}},
        {kForms[3], fourteen, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}},
        {kForms[3], {}, {}},
    };
    for (const Case& c : cases) {
        // The locks are kept on the hero models, so each case starts with new ones; otherwise
        // heroes locked by the case before would show up in its result.
        PlayerInventory::ResetInstance();
        AddHeroes();
        StaticData::m_RuleManager->AddRule(GetArenaTypeInfo(c.form.type).mode,
                                           std::make_shared<HeroesFormationRule>());
        ArenaLadderScene* scene = Enter(c.form);
        ASSERT_NE(scene, nullptr);
        Deliver(c.form.status, StatusWithDefence(c.form, {900, 30, 1200, 1, 5}, c.defence));
        auto* editor = engine::SceneObject::FindFirst<PopupFormationDynamic>();
        // The two kinds of arena lock heroes independently, each through a flag of its own.
        const auto flag = c.form.trial ? &HeroModel::m_LockedTrialChampion : &HeroModel::m_LockedCrystalCrown;
        if (c.locked.empty()) {
            EXPECT_NE(editor, nullptr) << c.form.scene << " " << c.defence.size();
            EXPECT_EQ(StaticData::m_ModeButton, ModeButtonFormation::SAVE);
            EXPECT_TRUE(Locked(flag).empty());
        } else {
            EXPECT_EQ(editor, nullptr) << c.form.scene << " " << c.defence.size();
            EXPECT_EQ(Locked(flag), c.locked) << c.form.scene;
            ASSERT_NE(scene->m_DefensiveFormation, nullptr);
            // The kept line-up must turn back into exactly the numbers received, including those
            // that lock no hero.
            EXPECT_EQ(scene->m_DefensiveFormation->ToListServerHeroId(), c.defence);
        }
        CloseFormationPopups();
        RunFrames(1);
    }
}

// Twelve rivals from id 101 make three offers: 101 to 105, 106 to 110, and the last two, 111 and
// 112. The first offer comes with the search reply and the next two with a click each; the click
// after that finds none left and searches again.
TEST_F(ArenaLadderSceneTest, TwelveRivalsAreOfferedFiveAtATimeThenANewSearchGoesOut) {
    for (const Form& f : {kForms[0], kForms[2]}) {
        ArenaLadderScene* scene = EnterReady(f);
        ASSERT_NE(scene, nullptr);
        const int searchesBefore = CountSent(f.search);
        scene->ButtonRefreshAndBattleClick();
        RunFrames(1);
        EXPECT_EQ(CountSent(f.search) - searchesBefore, 1) << f.scene;
        const int statusBefore = CountSent(f.status);
        Deliver(f.search, Users(12, 101, 30));
        RunFrames(1);
        // The search reply also makes the scene ask its status again.
        EXPECT_EQ(CountSent(f.status) - statusBefore, 1) << f.scene;
        auto* popup = engine::SceneObject::FindFirst<PopupFormationDynamic>();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->m_enemy, nullptr);
        // The rival's power is 5,000,000,000 in the reply and stops at the largest 32-bit int
        // instead of wrapping round.
        EXPECT_EQ(popup->m_enemy->m_TotalPower, 2'147'483'647);
        EXPECT_FLOAT_EQ(scene->m_TimeCountdown, 30.f);
        // The popup's own countdown has run for the frames since.
        EXPECT_NEAR(popup->m_TimeCountdown, 30.f, 0.5f);
        EXPECT_EQ(StaticData::m_ModeButton, ModeButtonFormation::ATTACK);
        // These are the first ids of the three offers. The first is already open from the search
        // reply, so only the later ones need a click.
        for (int expected : {101, 106, 111}) {
            if (expected != 101) {
                scene->ButtonRefreshAndBattleClick();
                RunFrames(1);
                // The open popup is reused.
                EXPECT_EQ(engine::SceneObject::FindAll<PopupFormationDynamic>().size(), 1u);
            }
            ASSERT_TRUE(popup->m_ButtonActionClickCb);
            // Confirming shows which rival the popup stands for, since the battle request starts
            // with the rival's id. The popup pointer stays valid through the loop because the same
            // popup takes each new offer.
            popup->m_ButtonActionClickCb(OneTeam(3));
            RunFrames(1);
            const auto battles = SentPayloads(f.battle);
            ASSERT_FALSE(battles.empty());
            ASSERT_FALSE(battles.back().aLong().empty());
            EXPECT_EQ(battles.back().aLong()[0], expected) << f.scene;
        }
        scene->ButtonRefreshAndBattleClick();
        RunFrames(1);
        EXPECT_EQ(CountSent(f.search) - searchesBefore, 2) << f.scene;
        CloseFormationPopups();
        RunFrames(1);
    }
}

// The word list gives LBL_POINT as "Pts", which three forms show. The newbie crystal crown keeps
// the fixed "Point", so the two sources of the caption can be told apart.
TEST_F(ArenaLadderSceneTest, SearchedRivalsCarryRankFramePointsAndTheFormsCaption) {
    UseWords({{"LBL_POINT", "Pts"}});
    struct Case {
        const Form& form;
        // Points at the static holder and not at a manager, because the holder is still empty when
        // the table is built and is only filled by the search reply.
        std::shared_ptr<ArenaRivalManager>* rivals;
        const char* caption;
    };
    const Case cases[] = {
        {kForms[0], &StaticData::m_ArenaRivalCrystal, "Pts"},
        {kForms[1], &StaticData::m_ArenaRivalCrystalNewbie, "Point"},
        {kForms[2], &StaticData::m_ArenaRivalTrial, "Pts"},
        {kForms[3], &StaticData::m_ArenaRivalTrialNewbie, "Pts"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(EnterReady(c.form), nullptr);
        Deliver(c.form.search, Users(3, 500, 20));
        ASSERT_NE(*c.rivals, nullptr) << c.form.scene;
        const auto& list = *(*c.rivals)->m_LstRivalPlayer;
        ASSERT_EQ(list.size(), 3u);
        for (size_t i = 0; i < list.size(); ++i) {
            // Ranks count from 1 by place in the reply, so the first rival has rank 1 and the
            // points 1000.
            EXPECT_EQ(list[i]->m_Rank, static_cast<int>(i) + 1);
            EXPECT_EQ(list[i]->m_ArenaPoint, 1000 + static_cast<int>(i));
            EXPECT_EQ(list[i]->m_AvatarFrameId, 7);
            EXPECT_EQ(list[i]->m_ArenaPointCaption, c.caption) << c.form.scene;
        }
        CloseFormationPopups();
        RunFrames(1);
    }
}

TEST_F(ArenaLadderSceneTest, AnEmptySearchLogsAndKeepsTheRivalsLeft) {
    ArenaLadderScene* scene = EnterReady(kForms[1]);
    ASSERT_NE(scene, nullptr);
    // Seven rivals, so that two remain once the first five have been offered with this reply.
    Deliver(1025, Users(7, 300, 30));
    // A copy of the shared pointer, so the comparison below tells whether the same manager is
    // still in place and not just an equal one.
    auto kept = StaticData::m_ArenaRivalCrystalNewbie;
    CloseFormationPopups();
    RunFrames(1);
    Deliver(1025, Users(0, 0, 30));
    EXPECT_TRUE(log.Contains("=================== Error to find user!"));
    EXPECT_EQ(StaticData::m_ArenaRivalCrystalNewbie, kept);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupFormationDynamic>(), nullptr);
    // The rivals left are offered before a new search.
    const int searches = CountSent(1025);
    scene->ButtonRefreshAndBattleClick();
    RunFrames(1);
    EXPECT_EQ(CountSent(1025), searches);
    EXPECT_NE(engine::SceneObject::FindFirst<PopupFormationDynamic>(), nullptr);
}

TEST_F(ArenaLadderSceneTest, ConfirmingAnAttackSavesTheFormsLineUpsBeforeTheBattleRequest) {
    for (const Form& f : kForms) {
        // 77 is a marker in the home line-up: an attack in a crystal crown overwrites it with hero
        // 12, an attack in a trial must leave it. The arena line-ups start with hero 0, so a match
        // further down can only come from this attack.
        SettingManager::SaveFormationHome(*OneTeam(77));
        SettingManager::SaveFormationArena1(*OneTeam(0));
        SettingManager::SaveFormationArena3(*OneTeam(0));
        ArenaLadderScene* scene = EnterReady(f);
        ASSERT_NE(scene, nullptr);
        Deliver(f.search, Users(2, 400, 30));
        auto* popup = engine::SceneObject::FindFirst<PopupFormationDynamic>();
        ASSERT_NE(popup, nullptr);
        auto chosen = OneTeam(12);
        // The trials fight with two teams, so a second one with another hero shows that both are
        // saved and sent.
        if (f.trial) {
            chosen->m_Team.resize(2);
            chosen->m_Team[1].m_LineUpHeroID[0] = 13;
        }
        const size_t battlesBefore = SentPayloads(f.battle).size();
        popup->m_ButtonActionClickCb(chosen);
        // Saved at once, before the request is sent with the next frame.
        const HeroesFormation saved =
            f.trial ? SettingManager::GetFormationArena3() : SettingManager::GetFormationArena1();
        EXPECT_EQ(saved.ToListServerHeroId(), chosen->ToListServerHeroId()) << f.scene;
        EXPECT_EQ(SettingManager::GetFormationHome().m_Team[0].m_LineUpHeroID[0], f.trial ? 77 : 12)
            << f.scene;
        RunFrames(1);
        const auto battles = SentPayloads(f.battle);
        ASSERT_EQ(battles.size(), battlesBefore + 1) << f.scene;
        // The battle request is the rival's id followed by the numbers of the whole line-up.
        Longs expected = {400};
        for (int64_t id : chosen->ToListServerHeroId()) expected.push_back(id);
        EXPECT_EQ(battles.back().aLong(), expected) << f.scene;
        CloseFormationPopups();
        RunFrames(1);
    }
}

TEST_F(ArenaLadderSceneTest, TheAttackPopupStartsFromTheSavedLineUpOrTheDefence) {
    for (const Form& f : {kForms[0], kForms[2]}) {
        for (bool saved : {true, false}) {
            // A line-up without teams counts as none saved, and the scene then falls back on the
            // defence.
            const HeroesFormation none;
            const HeroesFormation team = *OneTeam(9);
            (f.trial ? SettingManager::SaveFormationArena3
                     : SettingManager::SaveFormationArena1)(saved ? team : none);
            ArenaLadderScene* scene = EnterReady(f);
            ASSERT_NE(scene, nullptr);
            auto start = scene->SavedAttackTeam();
            ASSERT_NE(start, nullptr);
            ASSERT_FALSE(start->m_Team.empty());
            // Hero 9 comes from the saved team, hero 1 from the defence that EnterReady delivers.
            EXPECT_EQ(start->m_Team[0].m_LineUpHeroID[0], saved ? 9 : 1) << f.scene << saved;
            // The popup edits what it is given; the kept defence stays as the server reported it.
            start->m_Team[0].m_LineUpHeroID[0] = 99;
            ASSERT_NE(scene->m_DefensiveFormation, nullptr);
            EXPECT_EQ(scene->m_DefensiveFormation->m_Team[0].m_LineUpHeroID[0], 1);
        }
    }
}

TEST_F(ArenaLadderSceneTest, TheTrialsEnergyReachesTheAttackPopup) {
    for (const Form& f : {kForms[2], kForms[3]}) {
        StaticData::m_RuleManager->AddRule(GetArenaTypeInfo(f.type).mode,
                                           std::make_shared<HeroesFormationRule>());
        ArenaLadderScene* scene = Enter(f);
        ASSERT_NE(scene, nullptr);
        // The sixth number of the first vector is the energy, 3. It has to arrive before the
        // search reply, because the popup receives it when it opens.
        Deliver(f.status, StatusWithDefence(f, {900, 30, 1200, 1, 5, 3}, {1, 2, 0, 0, 0, 0, 0}));
        EXPECT_FLOAT_EQ(scene->m_EnergyBattle, 3.f);
        Deliver(f.search, Users(1, 400, 30));
        auto* popup = engine::SceneObject::FindFirst<PopupFormationDynamic>();
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(popup->m_EnergyBattleForTrial, 3.f) << f.scene;
        CloseFormationPopups();
        RunFrames(1);
    }
}

// The info holds the player's points and their change, the rival's points and their change, the
// Pelk total, and the Pelk won. The crystal crown shows the point panel only with all six numbers,
// the trial of champions already with five; the Pelk total is taken in both cases.
TEST_F(ArenaLadderSceneTest, BattleRepliesReplayWithThePointPanelAndPelkTotalByTheirInfo) {
    struct Case {
        const Form& form;
        std::optional<Longs> info;
        bool points;
        int64_t pelk;  // the total afterwards, from 55
    };
    const Case cases[] = {
        {kForms[0], Longs{1210, 10, 990, -10, 700, 4}, true, 700},
        {kForms[0], Longs{1210, 10, 990, -10, 700}, false, 700},
        {kForms[1], Longs{1210, 10, 990, -10, 701, 4}, true, 701},
        {kForms[2], Longs{1210, 10, 990, -10, 702, 4}, true, 702},
        {kForms[2], Longs{1210, 10, 990, -10, 703}, true, 703},
        {kForms[2], std::nullopt, false, 55},
        {kForms[3], Longs{1210, 10, 990, -10, 704, 4}, true, 704},
    };
    for (const Case& c : cases) {
        // 55 appears in none of the replies, so the case without info can show that the total was
        // left alone.
        GameContext::GetIntance().m_PelkToken = 55;
        StaticData::m_ListBattleData.reset();
        ASSERT_NE(EnterReady(c.form), nullptr);
        Deliver(c.form.battle, Battle(c.info));
        RunFrames(1);
        ASSERT_NE(StaticData::m_ListBattleData, nullptr) << c.form.scene;
        const auto& battle = *StaticData::m_ListBattleData;
        // The mode is that of the arena the battle was started from.
        EXPECT_EQ(battle.m_Mode, GetArenaTypeInfo(c.form.type).mode);
        EXPECT_EQ(StaticData::m_SceneBackAfterBattle, c.form.scene);
        EXPECT_EQ(GameContext::GetIntance().m_PelkToken, c.pelk) << c.form.scene;
        ASSERT_EQ(battle.m_ArenaPointResult != nullptr, c.points) << c.form.scene;
        if (c.points) {
            const ArenaPointResult& p = *battle.m_ArenaPointResult;
            EXPECT_EQ(p.m_MyArenaPoint, 1210);
            EXPECT_EQ(p.m_MyAreaPointAdd, 10);
            EXPECT_EQ(p.m_RivalArenaPoint, 990);
            EXPECT_EQ(p.m_RivalArenaPointAdd, -10);
            // With five numbers the Pelk won is missing and reads as 0, while the other four
            // values are still filled.
            EXPECT_EQ(p.m_NumberPelkAdd, c.info->size() > 5 ? 4 : 0);
        }
    }
}

TEST_F(ArenaLadderSceneTest, RevengeRepliesReplayLikeBattles) {
    for (const Form& f : kForms) {
        // Cleared for each form, as the battle of the form before would otherwise satisfy the
        // checks.
        StaticData::m_ListBattleData.reset();
        ASSERT_NE(EnterReady(f), nullptr);
        Deliver(GetArenaTypeInfo(f.type).revenge, Battle(Longs{1, 2, 3, 4, 5, 6}));
        RunFrames(1);
        ASSERT_NE(StaticData::m_ListBattleData, nullptr) << f.scene;
        EXPECT_EQ(StaticData::m_SceneBackAfterBattle, f.scene);
    }
}

// The hub status is one vector shared by all arenas, and each form reads its own place: index 1
// for the crystal crown, 7 for its newbie form, 3 for the trial of champions and 9 for the trial
// of newbies.
TEST_F(ArenaLadderSceneTest, TheSeasonCountdownFollowsTheFormsIndexOfTheHubStatus) {
    struct Case {
        const Form& form;
        const char* shown;
    };
    // Index i of the vector holds (i + 1) hours.
    const Case cases[] = {
        {kForms[0], "02:00:00"},
        {kForms[1], "08:00:00"},
        {kForms[2], "04:00:00"},
        {kForms[3], "10:00:00"},
    };
    // Every entry differs, so a wrong index shows a wrong time. Index 3, for example, holds 4 *
    // 3600 = 14400 seconds and reads "04:00:00".
    Longs hub;
    for (int64_t i = 0; i < 10; ++i) hub.push_back((i + 1) * 3600);
    for (const Case& c : cases) {
        ArenaLadderScene* scene = EnterReady(c.form);
        ASSERT_NE(scene, nullptr);
        Deliver(DataSender::ARENA_STATUS, Vector(hub));
        EXPECT_EQ(scene->m_TextCountdown->m_TextTime->text(), c.shown) << c.form.scene;
    }
}

TEST_F(ArenaLadderSceneTest, TheTopListRowsCarryRankFrameAndCaptionAndOnlyNormalFormsAskForIt) {
    UseWords({{"LBL_POINT", "Pts"}});
    struct Case {
        const Form& form;
        int topList;  // 0: none
    };
    const Case cases[] = {{kForms[0], 340}, {kForms[1], 0}, {kForms[2], 343}, {kForms[3], 0}};
    for (const Case& c : cases) {
        // Marks where the messages of this entry begin, so the newbie check looks only at what the
        // form itself sent and not at the requests of the forms before it.
        const size_t sentBefore = SentIds().size();
        const int before = c.topList ? CountSent(c.topList) : 0;
        ArenaLadderScene* scene = EnterReady(c.form);
        ASSERT_NE(scene, nullptr);
        if (!c.topList) {
            EXPECT_EQ(scene->m_PoolGroup, nullptr);
            const std::vector<int> sent = SentIds();
            for (size_t i = sentBefore; i < sent.size(); ++i)
                for (int id : {340, 343, 1028, 1046}) EXPECT_NE(sent[i], id) << c.form.scene;
            continue;
        }
        EXPECT_EQ(CountSent(c.topList) - before, 1) << c.form.scene;
        Deliver(c.topList, Users(4, 700, 30));
        ASSERT_EQ(scene->m_TopPlayers.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(scene->m_TopPlayers[i]->m_Rank, static_cast<int>(i) + 1);
            EXPECT_EQ(scene->m_TopPlayers[i]->m_AvatarFrameId, 7);
            EXPECT_EQ(scene->m_TopPlayers[i]->m_ArenaPointCaption, "Pts");
        }
        RunFrames(2);
        std::vector<int> ranks;
        // Cells without a player are skipped. At least one filled row is required and not all
        // four, since the list need not show every player at once.
        for (auto* cell : engine::SceneObject::FindAll<CellTopArena>())
            if (cell->m_Player) {
                EXPECT_EQ(cell->m_ArenaType, c.form.type);
                ranks.push_back(cell->m_Player->m_Rank);
            }
        EXPECT_FALSE(ranks.empty()) << c.form.scene;
    }
}

TEST_F(ArenaLadderSceneTest, TheNewbieSeasonRewardRowShowsTheRewardOrNothing) {
    dbfixture::AddConsumable(ItemConsumable::ITEM_KEY_GOLD, "Gold");
    for (const Form& f : {kForms[1], kForms[3]}) {
        StaticData::m_RuleManager->AddRule(GetArenaTypeInfo(f.type).mode,
                                           std::make_shared<HeroesFormationRule>());
        ArenaLadderScene* scene = Enter(f);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->m_RewardGroup, nullptr);
        // The second vector is the reward as type and amount, here 5000 gold, and gives a single
        // cell.
        Deliver(f.status,
                Status({{900, 30, 1200, 1, 5}, {BonusModel::BONUS_GOLD, 5000}, {1, 0, 0, 0, 0, 0, 0}}));
        RunFrames(1);
        EXPECT_EQ(scene->m_RewardGroup->childCount(), 1) << f.scene;
        // The same scene gets a status without reward, so the cell built before has to be removed
        // and not merely left out.
        Deliver(f.status, Status({{900, 30, 1200, 1, 5}, {}, {1, 0, 0, 0, 0, 0, 0}}));
        RunFrames(1);
        EXPECT_EQ(scene->m_RewardGroup->childCount(), 0) << f.scene;
    }
}

TEST_F(ArenaLadderSceneTest, TheNewRecordPushAndThePanelsRecordButtonOpenTheFormsRecords) {
    for (const Form& f : kForms) {
        ArenaLadderScene* scene = EnterReady(f);
        ASSERT_NE(scene, nullptr);
        Deliver(GetArenaTypeInfo(f.type).newRecordPush);
        auto* popup = engine::SceneObject::FindFirst<PopupArenaBattleRecord>();
        ASSERT_NE(popup, nullptr) << f.scene;
        EXPECT_EQ(popup->m_ArenaType, f.type);
        // Destroyed and given a frame before the button is clicked, so that the popup found next
        // is the one the button opened.
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
        ASSERT_TRUE(scene->m_PanelInfo->m_RecordClickCb);
        scene->m_PanelInfo->m_RecordClickCb();
        RunFrames(1);
        popup = engine::SceneObject::FindFirst<PopupArenaBattleRecord>();
        ASSERT_NE(popup, nullptr) << f.scene;
        EXPECT_EQ(popup->m_ArenaType, f.type);
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(ArenaLadderSceneTest, RankDetailTakesTheFormsHelpKeyAndTheRewardButtonOpensTheFormsRewardTable) {
    struct Case {
        const Form& form;
        const char* key;
    };
    const Case cases[] = {{kForms[0], "help_crystal_crown"},
                          {kForms[1], "help_crystal_crown_newbie"},
                          {kForms[2], "help_trial_champion"},
                          {kForms[3], "help_trial_champion_newbie"}};
    for (const Case& c : cases) {
        ArenaLadderScene* scene = EnterReady(c.form);
        ASSERT_NE(scene, nullptr);
        scene->OnClickShowRankDetail();
        RunFrames(1);
        auto* popup = engine::SceneObject::FindFirst<PopupRankDetail>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_Key, c.key);
        EXPECT_EQ(popup->m_ArenaType, c.form.type);
        engine::Destroy(popup->sceneObject());
        const int reply = PopupArenaRewardNew::RewardReplyOf(c.form.type);
        // Counted just before the click, because the reward table is expected to send exactly one
        // request of its own when it opens.
        const int asked = CountSent(reply);
        ASSERT_TRUE(scene->m_PanelInfo->m_RewardViewClick);
        scene->m_PanelInfo->m_RewardViewClick();
        RunFrames(2);
        auto* rewards = engine::SceneObject::FindFirst<PopupArenaRewardNew>();
        ASSERT_NE(rewards, nullptr);
        EXPECT_EQ(rewards->m_ArenaType, c.form.type);
        EXPECT_EQ(CountSent(reply), asked + 1);
        engine::Destroy(rewards->sceneObject());
        RunFrames(1);
    }
}

TEST_F(ArenaLadderSceneTest, OnlyTheCrystalCrownSetsTheInstance) {
    // The instance is static and may still be set by a test that ran earlier, so it is cleared
    // before the trial is entered.
    CrystalCrownScene::Instance = {};
    ASSERT_NE(EnterReady(kForms[2]), nullptr);
    EXPECT_FALSE(CrystalCrownScene::Instance);
    ArenaLadderScene* scene = EnterReady(kForms[0]);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(CrystalCrownScene::Instance.get(), scene);
}

}  // namespace

namespace {

TEST_F(ArenaLadderSceneTest, CrystalFormsAskFreshDataOfTheSavedAttackTeamAndTrialsDoNot) {
    auto saved = OneTeam(4);
    // Slots 0 and 2 are filled with a gap between them, so the request shows that empty slots are
    // sent as 0 in their place: 4, 0, 8, 0, 0, 0.
    saved->m_Team[0].m_LineUpHeroID[2] = 8;
    SettingManager::SaveFormationArena1(*saved);
    // The trials get a saved team as well, so their silence cannot come from having no team to ask
    // about.
    SettingManager::SaveFormationArena3(*saved);
    for (const Form& f : kForms) {
        const size_t before = SentPayloads(DataSender::HERO_UPDATE_INFO).size();
        ASSERT_NE(Enter(f), nullptr);
        const auto asked = SentPayloads(DataSender::HERO_UPDATE_INFO);
        ASSERT_EQ(asked.size() - before, f.trial ? 0u : 1u) << f.scene;
        if (!f.trial) {
            EXPECT_EQ(asked.back().aLong(), (Longs{4, 0, 8, 0, 0, 0}));
        }
    }
}

TEST_F(ArenaLadderSceneTest, BackGoesToTheHubAndTheCrystalShopOpensTheArenaShop) {
    PopupShop::RegisterTemplate();
    StaticData::m_LastCampaignLevelId = 200;
    ArenaLadderScene* scene = EnterReady(kForms[0]);
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(engine::SceneObject::Find("Canvas/ButtonShop"), nullptr);
    scene->ButtonShopClick();
    RunFrames(1);
    auto* shop = engine::SceneObject::FindFirst<PopupShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_ShopId, 5);
    scene->ButtonBackClick();
    // The hub is loaded as a scene of its own, which takes a few frames before the ladder is gone
    // and the hub is active.
    RunFrames(3);
    EXPECT_EQ(engine::SceneObject::FindFirst<ArenaLadderScene>(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "ArenaScene");
    // Only the normal crystal crown has a shop.
    for (const Form& f : {kForms[1], kForms[2], kForms[3]}) {
        ASSERT_NE(Enter(f), nullptr);
        EXPECT_EQ(engine::SceneObject::Find("Canvas/ButtonShop"), nullptr) << f.scene;
    }
}

}  // namespace

namespace {

TEST_F(ArenaLadderSceneTest, EachFormTakesOnlyItsOwnRepliesAndPushes) {
    for (const Form& f : kForms) {
        ArenaLadderScene* scene = EnterReady(f);
        ASSERT_NE(scene, nullptr);
        // 30 is the rank from EnterReady. The replies for the other forms carry 99, so a form that
        // listened to a wrong id would change it.
        ASSERT_EQ(scene->m_CurrRank, 30);
        for (const Form& other : kForms) {
            if (other.type == f.type) continue;
            Deliver(other.status, StatusWithDefence(other, {900, 99, 1200, 1, 5, 3}, {1, 0, 0, 0, 0, 0, 0}));
            // For the form it belongs to, this reply would open the attack popup, so the absence
            // of one below shows that it was ignored.
            Deliver(other.search, Users(2, 800, 30));
            Deliver(GetArenaTypeInfo(other.type).newRecordPush);
        }
        EXPECT_EQ(scene->m_CurrRank, 30) << f.scene;
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupFormationDynamic>(), nullptr) << f.scene;
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupArenaBattleRecord>(), nullptr) << f.scene;
    }
}

}  // namespace
