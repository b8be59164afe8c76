// The broken-space panels: the stage looks and the attack switch, the level gate, horns in both
// forms, the countdown, the sweep (600 payload, the reveal, the reload, no scene change) and the plain
// battle that leaves for the battle scene with the event centre's return point, and the horn purchase.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleRecordGenerator.h"
#include "battle/record/ListBattleData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "events/EventPanelTestSupport.h"
#include "events/GameEventData.h"
#include "events/GameEventInfo.h"
#include "events/PopupGameEvents.h"
#include "events/brokenspace/PanelBrokenSpaceEvent.h"
#include "events/cells/EventItemCells.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupEnemyInfo.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/utils/Utils.h"
#include "heroes/CanvasHeroPrefab.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

// The consumable that serves as the horn. Header() puts the same key into the exchange item, which
// ties the count on the panels to the inventory amount set in SetUp.
constexpr int kHornKey = 77;
constexpr int kEventId = 31;

// Shared ground for both panel forms: PanelBrokenSpaceEvent takes the data from Missions(),
// PanelBrokenSpaceEvent2 the data from Stages(). The tests drive the popups by calling their
// handlers and then running a frame, and look up the popup that opened with FindFirst, so a popup
// left over from an earlier step could be found in place of the new one.
class PanelBrokenSpaceEventTest : public eventtest::PanelFixture {
protected:
    // The panels open further popups from templates, so those are registered here along with the
    // words the toasts are checked against.
    void SetUp() override {
        PanelFixture::SetUp();
        RevealTemplates::RegisterAll();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        PopupEnemyInfo::RegisterTemplate();
        PopupSmashBoss::RegisterTemplate();
        PopupShowBonusEffect::RegisterTemplate();
        UseWords({{"MSG_REQUIRE_LEVEL_2", "Reach level {0} to unlock"},
                  {"MSG_YOU_HAVE_RUN_OUT_OF_BUY", "Sold out"},
                  {"LBL_TITLE_ATTACK", "Attack"}});
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM, kHornKey});
        // The stage art is registered so that SpriteOf can name what a node shows; the expected
        // names are the last part of the paths.
        for (const char* art : {StageBroken::kIconAttack, StageBroken::kLine, StageBroken::kIconLightAttack,
                                StageBroken::kLightLine})
            AddSprite(art);
        // Well above the level 1 that the builders ask for by default, so the gate stays out of
        // the way except in the test that lowers it.
        GameContext::GetIntance().m_PlayerLevel = 50;
        // Twelve horns are the base for two later numbers: the sweep picker's total of 12, and the
        // 1250000 - 12 that the horn count test adds.
        PlayerInventory::GetInstance().AddItemConsumable(kHornKey, 12);
        // These are statics and outlive a test. Without the reset, a battle in one test would
        // leave its return scene and tab behind, and the checks for an empty scene would depend on
        // the order of the tests.
        StaticData::m_SceneBackAfterBattle = "";
        PopupGameEvents::m_IdTab = -1;
        PopupGameEvents::m_IdTabEvent = -1;
    }
    // A template because the two event types are filled through the same field names. The URL
    // keeps its placeholders, which the panel fills at purchase time.
    template <class D>
    static void Header(D& e, int requiredLevel) {
        e.m_EventId = kEventId;
        e.m_RequireLevel = requiredLevel;
        e.exchangeUrl = "events/horn/{eventId}?times={times}&sessionId={sessionId}";
        e.maxItem = 10;
        e.desc2 = "10 a day";
        // An hour, so the countdown does not run out in tests that are not about it.
        e.m_TimeLeft = TimeStruct(3600);
        e.m_DescTimeLeft = "Ends in";
        e.m_TypeItemExchange = *BonusModel::ParseBonusPreview({3, 1, kHornKey, 1});
    }
    // Two missions, so index 0 is id 501 and index 1 is id 502; the battle requests are checked
    // against these ids. The argument is the level the gate compares with.
    static std::shared_ptr<GameBrokenSpaceEvent> Missions(int requiredLevel = 1) {
        auto e = std::make_shared<GameBrokenSpaceEvent>();
        Header(*e, requiredLevel);
        for (int id : {501, 502}) {
            ItemBrokenSpace m;
            m.m_ItemId = id;
            m.m_ButtonLabel = "Fight";
            m.m_Reward = *BonusModel::ParseBonusPreview({1, 100});
            m.m_PercentHp = 0.5f;
            e->listMission.push_back(m);
        }
        return e;
    }
    // Builds one group with levels 0 to count - 1, all told the same current level. Stages(2, 5)
    // therefore has 0 and 1 passed, 2 current, and 3 and 4 ahead. The name carries the level, so a
    // popup title tells which stage was opened.
    static std::shared_ptr<GameBrokenSpaceEventNew> Stages(int current, int count) {
        auto e = std::make_shared<GameBrokenSpaceEventNew>();
        Header(*e, 1);
        StageBrokenSpaceData group;
        group.m_CurrentSpaceLevel = current;
        for (int i = 0; i < count; ++i) {
            StageBrokenSpace s;
            s.m_SpaceLevel = i;
            s.currentLevel = current;
            s.m_SpaceLevelName = "Stage " + std::to_string(i);
            group.lstStage.push_back(s);
        }
        e->listMission.push_back(group);
        return e;
    }
    // The game server's battle reply to the action, with a gold reward.
    void BattleReply(int actionId) {
        // A small generated record is enough, since the tests look at what the panel does with the
        // reply and not at the fight.
        battlegen::Options options;
        options.turns = 2;
        options.teamSize = 1;
        pbdson::PbListBattleResult record = battlegen::Generate(options);
        // Set after Generate() so that the reply carries this reward whatever the generator put
        // there.
        record.aBonus() = {1, 5000, 100};
        // This only queues the reply. The frame after it lets the client take it in, so the
        // callers can check the effects as soon as the helper returns.
        sender->m_NetworkController->QueueReceivedAction(
            nettest::Action(actionId, NetworkController::Selialize(record)));
        RunFrames(1);
    }
    // The numbers of the battle request: [event, mission, turns] then the line-up.
    std::vector<std::vector<int64_t>> SentBattle(int actionId) {
        // Flattens the matching requests into one list of number rows, so a single battle gives
        // two rows. Traffic with other ids is skipped, and a second battle request would show up
        // as extra rows.
        std::vector<std::vector<int64_t>> out;
        for (const auto& a : Flush().actions) {
            if (a.actionId() != actionId) continue;
            // The payload is dereferenced, so a matching action is expected to carry one. A
            // payload that does not parse adds no rows, and the caller's comparison then fails.
            auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(*a.data());
            if (list)
                for (const auto& v : list->aVector()) out.push_back(v.aLong());
        }
        return out;
    }
    // Two heroes and five empty places, written as zeros; the same seven numbers are expected as
    // the second row of the request. A new object comes back at each call, so line-ups are
    // compared through ToListServerHeroId() and not by pointer.
    static std::shared_ptr<HeroesFormation> LineUp() {
        auto f = std::make_shared<HeroesFormation>();
        f->ImportFromListServerHeroId({11, 12, 0, 0, 0, 0, 0});
        return f;
    }
    // Null when no formation popup is open. The tests rely on both answers: first that it opened,
    // later that it closed.
    static PopupFormationDynamic* FormationPopup() { return engine::SceneObject::FindFirst<PopupFormationDynamic>(); }
};

// With level 2 of 5 current, the data covers all three looks at once: two passed stages, the
// current one and two ahead.
TEST_F(PanelBrokenSpaceEventTest, StagesLookPassedCurrentOrAheadAndOnlyTheCurrentCanBeAttacked) {
    auto* panel = Make<PanelBrokenSpaceEvent2>(PanelBrokenSpaceEvent2::kTemplatePath);
    ASSERT_NE(panel, nullptr);
    panel->LoadEventData(Stages(2, 5));
    ASSERT_EQ(panel->lstStage.size(), 5u);
    // Passed stages have the light icon and light path, those ahead the plain pair. The current
    // stage also has the light path, but its icon is transparent and the marker stands there
    // instead.
    const struct {
        const char* icon;
        float alpha;
        const char* path;
        bool marker;
    } looks[] = {{"icon_light_attack", 1, "light_line", false},
                 {"icon_light_attack", 1, "light_line", false},
                 {"", 0, "light_line", true},
                 {"icon_attack", 1, "line", false},
                 {"icon_attack", 1, "line", false}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        StageBroken* node = panel->lstStage[i].get();
        // An empty name means the sprite is not checked, because at alpha 0 it cannot be seen.
        if (looks[i].icon[0]) {
            EXPECT_EQ(SpriteOf(node->imgIcon.get()), looks[i].icon);
        }
        EXPECT_FLOAT_EQ(node->imgIcon->color().a, looks[i].alpha);
        EXPECT_EQ(SpriteOf(node->imgPath.get()), looks[i].path);
        EXPECT_EQ(node->m_Marker->activeSelf(), looks[i].marker);
    }
    // The enemy view opens for a stage ahead as well; what differs is that both of its buttons are
    // off. Stage 4 goes first and stage 2 second, so the buttons have to come back on after having
    // been off.
    for (const auto& [index, attack] : {std::pair{4, false}, std::pair{2, true}}) {
        SCOPED_TRACE(index);
        panel->lstStage[static_cast<size_t>(index)]->AtkClick();
        RunFrames(1);
        auto* view = engine::SceneObject::FindFirst<PopupEnemyInfo>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->btnBattle->IsInteractable(), attack);
        EXPECT_EQ(view->btnSmash->IsInteractable(), attack);
        EXPECT_EQ(view->txtTitle->text(), "Stage " + std::to_string(index));
        // Removed before the next round, otherwise FindFirst could return this view again.
        engine::Destroy(view->sceneObject());
        RunFrames(1);
    }
    // No stage is passed here, so the panel has to pick the current one itself.
    panel->OnBattleClick();
    RunFrames(1);
    auto* view = engine::SceneObject::FindFirst<PopupEnemyInfo>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txtTitle->text(), "Stage 2") << "the attack button fights the current stage";
}

TEST_F(PanelBrokenSpaceEventTest, BelowTheRequiredLevelTheEnemyViewStaysShut) {
    // The two levels lie on either side of the required 30: 29 is refused and 30 is enough, so the
    // limit is inclusive.
    for (const auto& [level, opens] : {std::pair{29, false}, std::pair{30, true}}) {
        SCOPED_TRACE(level);
        GameContext::GetIntance().m_PlayerLevel = level;
        auto* panel = Make<PanelBrokenSpaceEvent>(PanelBrokenSpaceEvent::kTemplatePath);
        panel->LoadEventData(Missions(30));
        // The count runs on across rounds, so the difference is what matters: one new toast when
        // refused, none when the view opens.
        const int toasts = Toast::ShownCount();
        panel->m_Mission[0]->AtkClick();
        RunFrames(1);
        auto* view = engine::SceneObject::FindFirst<PopupEnemyInfo>();
        EXPECT_EQ(view != nullptr, opens);
        EXPECT_EQ(Toast::ShownCount() - toasts, opens ? 0 : 1);
        if (!opens) {
            EXPECT_EQ(Toast::LastText(), "Reach level 30 to unlock");
        }
        // Both the view and the panel go before the next level is tried, so that round starts from
        // a new panel and cannot find an old view.
        if (view) engine::Destroy(view->sceneObject());
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PanelBrokenSpaceEventTest, AMillionAndAQuarterHornsInFullOnMissionsAndShortOnStages) {
    // SetUp already added 12, which brings the total to exactly 1250000.
    PlayerInventory::GetInstance().AddItemConsumable(kHornKey, 1250000 - 12);
    auto* missions = Make<PanelBrokenSpaceEvent>(PanelBrokenSpaceEvent::kTemplatePath);
    missions->LoadEventData(Missions());
    EXPECT_EQ(missions->m_NumberMaterial->text(), "1250000");
    auto* stages = Make<PanelBrokenSpaceEvent2>(PanelBrokenSpaceEvent2::kTemplatePath);
    stages->LoadEventData(Stages(0, 3));
    EXPECT_EQ(stages->m_NumberMaterial->text(), Utils::FormatM(1250000));
    // Guards the check above it: if FormatM returned plain digits, that check would pass without
    // any short form being shown.
    EXPECT_NE(stages->m_NumberMaterial->text(), "1250000");
}

TEST_F(PanelBrokenSpaceEventTest, TheCountdownReachesZeroAfterTheLastSecondAndThenHides) {
    auto* panel = Make<PanelBrokenSpaceEvent>(PanelBrokenSpaceEvent::kTemplatePath);
    auto detail = Missions();
    // Must be set before LoadEventData, which starts the countdown from the detail it is given.
    detail->m_TimeLeft = TimeStruct(1);
    panel->LoadEventData(detail);
    EXPECT_TRUE(panel->m_TimeCountdown->sceneObject()->activeSelf());
    EXPECT_EQ(panel->m_TimeCountdown->text(), "00:00:01");
    EXPECT_EQ(panel->m_TimeLabel->text(), "Ends in");
    // The clock moves a whole second and then a single frame runs. That frame shows zero with the
    // text still visible, and the next one hides it. Running both frames together would skip the
    // zero state this test is about.
    AdvanceRealtime(1.0);
    RunFrames(1);
    EXPECT_EQ(panel->m_TimeCountdown->text(), "00:00:00");
    EXPECT_TRUE(panel->m_TimeCountdown->sceneObject()->activeSelf());
    RunFrames(1);
    EXPECT_FALSE(panel->m_TimeCountdown->sceneObject()->activeSelf());
}

TEST_F(PanelBrokenSpaceEventTest, ASweepOfThreeStaysOnThePanelAndAPlainBattleLeavesForTheBattleScene) {
    auto* panel = Make<PanelBrokenSpaceEvent>(PanelBrokenSpaceEvent::kTemplatePath);
    panel->LoadEventData(Missions());
    PopupGameEvents* host = Host();
    // Drops what loading sent, so SentBattle() later sees just the battle traffic.
    Flush();
    // Index 1 is mission 502, the id expected in the request.
    panel->m_Mission[1]->AtkClick();
    RunFrames(1);
    auto* view = engine::SceneObject::FindFirst<PopupEnemyInfo>();
    ASSERT_NE(view, nullptr);
    view->SmashCick();
    RunFrames(1);
    auto* picker = engine::SceneObject::FindFirst<PopupSmashBoss>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->m_TotalTurn, 12) << "the horns owned";
    // Two presses bring the sweep to the 3 turns in the request, so the picker starts at 1.
    picker->ButtonPlusClick();
    picker->ButtonPlusClick();
    picker->ButtonSmashClick();
    RunFrames(1);
    ASSERT_NE(FormationPopup(), nullptr);
    // Calls the formation popup's action callback directly with a known line-up, in place of
    // dragging heroes and pressing the button.
    FormationPopup()->m_ButtonActionClickCb(LineUp());
    // The sweep and the plain battle send the same action id, and their replies come back under it
    // too. The flag is set while the sweep is under way and is cleared once its reply has been
    // handled.
    EXPECT_TRUE(panel->isSmash);
    EXPECT_EQ(SentBattle(DataSender::ATK_BROKEN_SPACE),
              (std::vector<std::vector<int64_t>>{{kEventId, 502, 3}, {11, 12, 0, 0, 0, 0, 0}}));
    // The enemy view and the formation popup are gone one frame after sending, before any reply.
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupEnemyInfo>(), nullptr);
    EXPECT_EQ(FormationPopup(), nullptr);
    // The line-up is already stored at this point, so saving it does not depend on how the battle
    // turns out.
    EXPECT_EQ(SettingManager::GetFormationBrokenSpace().ToListServerHeroId(), LineUp()->ToListServerHeroId());

    BattleReply(DataSender::ATK_BROKEN_SPACE);
    EXPECT_FALSE(panel->isSmash);
    EXPECT_NE(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr) << "the rewards revealed";
    EXPECT_TRUE(host->isRefresh) << "the event reloaded";
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "") << "no battle scene for a sweep";

    // The same panel goes on to a plain battle, which also shows that the sweep left nothing
    // behind that would make this reply count as a sweep.
    panel->m_Mission[0]->AtkClick();
    RunFrames(1);
    engine::SceneObject::FindFirst<PopupEnemyInfo>()->BattleClick();
    RunFrames(1);
    ASSERT_NE(FormationPopup(), nullptr);
    FormationPopup()->m_ButtonActionClickCb(LineUp());
    // A plain battle uses the same message as the sweep, with 1 as the number of turns and mission
    // 501 from index 0.
    EXPECT_EQ(SentBattle(DataSender::ATK_BROKEN_SPACE),
              (std::vector<std::vector<int64_t>>{{kEventId, 501, 1}, {11, 12, 0, 0, 0, 0, 0}}));
    // The return point is recorded when the request goes out; the scene to come back to is set
    // only when the reply arrives.
    EXPECT_EQ(PopupGameEvents::m_IdTab, 1);
    EXPECT_EQ(PopupGameEvents::m_IdTabEvent, kEventId);
    BattleReply(DataSender::ATK_BROKEN_SPACE);
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, PopupGameEvents::kSceneName);
    ASSERT_TRUE(StaticData::m_ListBattleData);
    EXPECT_EQ(StaticData::m_ListBattleData->m_Mode, ModePlay::MODE_BROKEN_SPACE);
}

// The stage form has its own action id and its own saved formation. Its request keeps the same
// three numbers, but the mission place holds 0, because the stage to fight is the current one.
TEST_F(PanelBrokenSpaceEventTest, StagesFightWith602WithoutAMissionId) {
    auto* panel = Make<PanelBrokenSpaceEvent2>(PanelBrokenSpaceEvent2::kTemplatePath);
    panel->LoadEventData(Stages(1, 3));
    Flush();
    panel->OnBattleClick();
    RunFrames(1);
    engine::SceneObject::FindFirst<PopupEnemyInfo>()->BattleClick();
    RunFrames(1);
    ASSERT_NE(FormationPopup(), nullptr);
    FormationPopup()->m_ButtonActionClickCb(LineUp());
    EXPECT_EQ(SentBattle(DataSender::ATK_BROKEN_SPACE_NEW),
              (std::vector<std::vector<int64_t>>{{kEventId, 0, 1}, {11, 12, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(SettingManager::GetFormationBrokenSpaceNew().ToListServerHeroId(), LineUp()->ToListServerHeroId());
    // The other panel's reply goes first, while the return scene is still empty. In the opposite
    // order, a wrongly accepted reply could not be told from the right one.
    BattleReply(DataSender::ATK_BROKEN_SPACE);
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "") << "a 600 is not this panel's";
    BattleReply(DataSender::ATK_BROKEN_SPACE_NEW);
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, PopupGameEvents::kSceneName);
}

TEST_F(PanelBrokenSpaceEventTest, HornsAreBoughtWith8013UntilThePurchaseUrlIsGone) {
    // The session is set because the purchase URL has a placeholder for it, and the expected
    // address contains the filled value.
    GameContext::GetIntance().m_Session = "s3cr3t";
    GameContext::GetIntance().feeBrokenSpace = 20;
    GameContext::GetIntance().m_Gem = 500;
    auto* panel = Make<PanelBrokenSpaceEvent>(PanelBrokenSpaceEvent::kTemplatePath);
    panel->LoadEventData(Missions());
    PopupGameEvents* host = Host();
    Flush();
    panel->BuyClick();
    RunFrames(1);
    auto* buy = engine::SceneObject::FindFirst<PopupBuyItem>();
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(buy->m_BuyClickCb);
    // Buys four at once: the number goes into {times}, and {eventId} becomes 31.
    buy->m_BuyClickCb(4);
    std::vector<std::string> urls;
    SentIds(&urls);
    EXPECT_EQ(urls, (std::vector<std::string>{"http://ev.test/events/horn/31?times=4&sessionId=s3cr3t"}));
    // A reply with status 0 makes the host reload the event, as after a sweep.
    Reply(DataSender::EXCHANGE_BUY_HORN, R"({"status": 0, "desc": ""})");
    EXPECT_TRUE(host->isRefresh);
    // Has to go now, because the end of the test takes finding no PopupBuyItem to mean that none
    // was opened.
    engine::Destroy(buy->sceneObject());

    auto spent = Missions();
    // An empty exchange URL is how the event says that no more horns can be bought. The press then
    // gives a toast and opens no purchase popup.
    spent->exchangeUrl = "";
    panel->LoadEventData(spent);
    panel->BuyClick();
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), "Sold out");
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupBuyItem>(), nullptr);
}

}  // namespace

namespace {

// The host picks the panel by templateId, not by the type of the detail, so the two have to be
// paired correctly in the table. The expected name is the template's name with the "(Clone)" that
// instances carry.
TEST_F(PanelBrokenSpaceEventTest, TheEventCentreHasAPanelForEachOfTheseTemplates) {
    // The last two details are default-built, so their panels also have to load an event with
    // nothing filled in.
    const struct {
        int templateId;
        std::shared_ptr<GameEventData> detail;
        const char* panelName;
    } cases[] = {
        {GameEventInfo::EVENT_BROKEN_SPACE, Missions(), "PanelBrokenSpaceEvent(Clone)"},
        {GameEventInfo::EVENT_BROKEN_SPACE_NEW, Stages(0, 2), "PanelBrokenSpaceEvent2(Clone)"},
        {GameEventInfo::EVENT_EASTER_PRAY, std::make_shared<EasterPrayEvent>(), "PanelEasterPrayEvent(Clone)"},
        {GameEventInfo::EVENT_EXCHANGE_HERO, std::make_shared<GameExchangeHeroEvent>(), "PanelExchangeHeroEvent(Clone)"},
    };
    PopupGameEvents* host = Host();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateId);
        // Set before FillInfoEvent, which reads it to choose the panel.
        host->templateId = c.templateId;
        host->isRefresh = false;
        host->FillInfoEvent(c.detail);
        // Stops here if there is no panel, since the next check goes through the reference.
        ASSERT_TRUE(host->goPanelEvent);
        EXPECT_EQ(host->goPanelEvent->name(), c.panelName);
        EXPECT_FALSE(log.Contains("No panel for event template"));
        // Removes the panel so that the next template is checked on a new one.
        engine::Destroy(host->goPanelEvent.get());
        RunFrames(1);
    }
}

}  // namespace
