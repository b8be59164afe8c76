// The broken-space panel of the event host, tapped on a 1136 x 640 screen over the real network
// controller and a scripted transport: stage states and links, the enemy pairs, the level gate, the
// attack button without a stage under attack, the stamina limit and purchase URL, a battle (602, the
// way back to the month tab with the event) and a sweep (reload and reveal, no scene change).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleRecordGenerator.h"
#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "engine/AnimationState.h"
#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/EventTestSupport.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/battle/KvBrokenSpaceEventV2.h"
#include "eventtemplates/host/KvEventScene.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupEnemyInfo.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/timers/TextCountdown.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/CanvasHeroPrefab.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"
#include "state/models/MonsterModel.h"

namespace {

// These values are tied together: the detail URL is the headline's link filled with this event id
// and user 42, and the two item ids are written out again as 2031 and 2032 in the JSON of Detail.
// Change them together.
constexpr int kEventId = 5401;
constexpr int kStamina = 2031;
constexpr int kPaying = 2032;
constexpr const char* kDetailUrl = "http://ev.test/events/detail/5401?userId=42";
// Scene path to the panel's content, used for taps. It depends on the object names, including the
// "(Clone)" that instantiating adds and the "EventDetail" given to the area in SetUp.
constexpr const char* kPanel = "Canvas/EventDetail/KvBrokenSpaceEventV2(Clone)/Content/";

using Panel = KvBrokenSpaceEventV2;

// The enemies are a flat list of monster id and level, so "[101,30]" is one monster 101 at level
// 30. Like the reward, the list is sent as text inside the JSON.
std::string Stage(int level, const std::string& enemies = "[101,30]") {
    return R"({"spaceLevel": )" + std::to_string(level) + R"(, "spaceLevelName": "Stage )" +
           std::to_string(level) + R"(", "percent": 60, "reward": "[1,500]", "enemies": ")" + enemies +
           R"("})";
}
// The stage states follow from current: Detail(3) has stages 1 and 2 passed, 3 under attack, 4 and
// 5 locked. With current past the last stage, as in Detail(6), all are passed. The line "3/5
// bought today" is fixed text and does not follow bought and most.
std::string Detail(int current, int stages = 5, int level = 10, int bought = 3, int most = 5,
                   const std::string& enemiesOfThird = "[101,30]") {
    std::string list;
    // Stage 3 alone takes the caller's enemies; the other stages keep the single default monster.
    for (int i = 1; i <= stages; ++i)
        list += (i > 1 ? "," : "") + Stage(i, i == 3 ? enemiesOfThird : "[101,30]");
    return R"({"item": "[3,1,2031,1]", "cost": "[3,1,2032,20]", "desc2": "3/5 bought today", "desc": "Clear the rift",
               "requiredLevel": )" +
           std::to_string(level) + R"(, "exchangedItems": )" + std::to_string(bought) + R"(, "maxItem": )" +
           std::to_string(most) +
           R"(, "exchangeUrl": "events/kvb/stamina/{eventId}?times={times}&userId={userId}&sessionId={sessionId}",
               "list": [{"image": "bg", "currentSpaceLevel": )" +
           std::to_string(current) + R"(, "spaceLevelList": [)" + list + "]}]}";
}

class KvBrokenSpaceEventV2Test : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        // The base sets up first, because the transport and the canvas used further down come from
        // it.
        ServerFeedbackFixture::SetUp();
        HttpEventLoader::URL_BASE = "http://ev.test/";
        GameContext::GetIntance().m_UrlBase = "http://ev.test/";
        GameContext::GetIntance().m_Session = "s3cr3t";
        // Level 30 lies above the default required level of 10, so the level gate stays open
        // unless a test raises the requirement or lowers the player.
        GameContext::GetIntance().m_PlayerLevel = 30;
        UseWords({{"LBL_END", "Ends in"},
                  {"LBL_CLOSE", "Close"},
                  {"LBL_TITLE_ATTACK", "Attack"},
                  {"MSG_REQUIRE_LEVEL_2", "Reach level {0} to unlock"}});
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        EventUtils::RegisterTemplate();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        PopupEnemyInfo::RegisterTemplate();
        PopupSmashBoss::RegisterTemplate();
        PopupBuyItem::RegisterTemplate();
        PopupMessage::RegisterTemplate();
        PopupHelp::RegisterTemplate();
        Toast::RegisterTemplate();
        KvEventTemplates::RegisterBattlePanels();
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, kStamina, kPaying});
        // The monster table the enemies are looked up in. 999 is left out of it, which lets a test
        // name an unknown monster.
        for (int id : {101, 102, 103}) {
            auto monster = std::make_shared<MonsterModel>();
            monster->m_MonsterId = id;
            DbManager::GetInstance().m_ListMonsterModel.push_back(monster);
        }
        // Each line sprite is named after the last part of its path, so a test can tell by name
        // which art a link shows.
        for (const char* art : {Panel::kLineActive, Panel::kLineInactive}) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->SetName(std::string(art).substr(std::string(art).rfind('/') + 1));
            engine::Resources::Register(art, sprite);
        }
        // 7 stamina and 1000 of the paying item. The tests expect these numbers again as the
        // panel's stamina text, the sweep's turn count and the money in the purchase popup.
        PlayerInventory::GetInstance().AddItemConsumable(kStamina, 7);
        PlayerInventory::GetInstance().AddItemConsumable(kPaying, 1000);
        // Static state outlives a test, so it is cleared here; an empty value later means that no
        // battle has set a way back.
        StaticData::m_SceneBackAfterBattle = "";
        // The host's detail area: right of the headline list, below the tabs.
        area = engine::SceneObject::CreateUi("EventDetail", canvas);
        // Stretched over the canvas and then inset: on 1136 x 640 this leaves 816 x 510, since
        // 1136 - 300 - 20 = 816 and 640 - 20 - 110 = 510.
        area->transform()->SetAnchorMin({0, 0});
        area->transform()->SetAnchorMax({1, 1});
        area->transform()->SetOffsetMin({300, 20});
        area->transform()->SetOffsetMax({-20, -110});
    }

    // The panel as the host opens it, its detail asked and answered with body.
    Panel* Open(const std::string& body) {
        // Returns null when the template or its panel is absent, so callers assert on the result.
        // With an empty body the detail request stays unanswered, which lets a test look at the
        // panel before its detail.
        auto tpl = engine::Resources::LoadTemplate(Panel::kTemplatePath);
        engine::SceneObject* go = tpl ? engine::Instantiate(tpl, area) : nullptr;
        Panel* panel = go ? go->Get<Panel>() : nullptr;
        if (!panel) return nullptr;
        headline.m_EventId = kEventId;
        headline.m_TemplateId = 113;
        headline.m_UrlNext = "events/detail/{eventId}?userId={userId}";
        headline.m_TimeLeftInSec = 3661;
        // The panel is given a pointer, so the headline is a member of the fixture and not a local
        // of this method. This call also makes the panel ask for its detail.
        panel->SetEventInfo(&headline);
        RunFrames(2);
        if (!body.empty()) Answer(kDetailUrl, body);
        return panel;
    }
    void Answer(const std::string& url, const std::string& body) {
        // Answers a request that is still open and has exactly this URL, and fails when there is
        // none. A detail can therefore be answered again only after the panel has asked again.
        ASSERT_TRUE(http->Reply([&](const auto& r) { return !r.answered && r.url == url; }, 200, body))
            << url;
        RunFrames(3);
    }
    // Covers all GETs since the test began, answered or not; Pending counts just the ones still
    // open.
    std::vector<std::string> Gets() const {
        std::vector<std::string> urls;
        for (const auto& r : http->Requests())
            if (r.method == "GET") urls.push_back(r.url);
        return urls;
    }
    int Pending(const std::string& url) const {
        int n = 0;
        for (const auto& r : http->Requests()) n += !r.answered && r.url == url;
        return n;
    }
    // The game server's record of the attack, carrying 500 gold.
    void AttackReply() {
        // The bonus carries both the new total and the gain: with 1000 gold owned it is {1, 1500,
        // 500}. The total is taken from the gold at the time of the call.
        battlegen::Options options;
        options.turns = 2;
        options.teamSize = 1;
        pbdson::PbListBattleResult record = battlegen::Generate(options);
        record.aBonus() = {1, GameContext::GetIntance().m_Gold + 500, 500};
        Deliver(DataSender::ATK_BROKEN_SPACE_NEW, NetworkController::Selialize(record));
        RunFrames(2);
    }
    // Reads the attacks back from the request bodies. Bodies that do not parse and actions with
    // another id are passed over, and the vectors of all attacks go into one flat list. A single
    // attack adds two: event id, 0 and the number of attacks, then the line-up.
    std::vector<std::vector<int64_t>> SentAttacks() const {
        std::vector<std::vector<int64_t>> out;
        for (const auto& request : http->Requests()) {
            auto body = NetworkController::ParsePb<pbdson::RequestData>(&request.body);
            if (!body) continue;
            for (const auto& action : body->actions()) {
                if (action.actionId() != DataSender::ATK_BROKEN_SPACE_NEW || !action.data()) continue;
                if (auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(*action.data()))
                    for (const auto& v : list->aVector()) out.push_back(v.aLong());
            }
        }
        return out;
    }
    // Heroes 11 and 12 in the first two of seven places, 0 for an empty one. The same seven
    // numbers are expected in the sent attack.
    static std::shared_ptr<HeroesFormation> LineUp() {
        auto f = std::make_shared<HeroesFormation>();
        f->ImportFromListServerHeroId({11, 12, 0, 0, 0, 0, 0});
        return f;
    }
    static PopupEnemyInfo* EnemyPopup() { return engine::SceneObject::FindFirst<PopupEnemyInfo>(); }
    static PopupFormationDynamic* LineUpPopup() {
        return engine::SceneObject::FindFirst<PopupFormationDynamic>();
    }

    KvEventHeadlineInfo headline;
    engine::SceneObject* area = nullptr;
};

TEST_F(KvBrokenSpaceEventV2Test, StagesBelowTheCurrentArePassedItUnderAttackAndTheRestLockedWithTheirLinks) {
    // An empty body keeps the detail open, so the hidden content and the single request can be
    // checked before the answer comes.
    Panel* panel = Open("");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->m_GoContent->activeSelf()) << "hidden until the detail";
    EXPECT_EQ(Gets(), std::vector<std::string>{kDetailUrl});
    Answer(kDetailUrl, Detail(3));
    EXPECT_TRUE(panel->m_GoContent->activeSelf());
    EXPECT_EQ(panel->m_TextTimeDesc->text(), "Ends in");
    EXPECT_EQ(panel->m_TextFeatValue->text(), "7");
    EXPECT_EQ(panel->m_TextFeatPurchaseDesc->text(), "3/5 bought today");
    const struct {
        int state;
        bool locked, passed, marker;
    } stages[] = {{Panel::STATE_PASSED, false, true, false},
                  {Panel::STATE_PASSED, false, true, false},
                  {Panel::STATE_ON_ATTACK, false, false, true},
                  {Panel::STATE_LOCKED, true, false, false},
                  {Panel::STATE_LOCKED, true, false, false}};
    ASSERT_EQ(panel->m_ListStage.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Slots count from 0 and stages from 1, so slot 2 holds stage 3, the one under attack.
        const BrokenSpaceStage& slot = *panel->m_ListStage[i];
        EXPECT_EQ(slot.StageData().m_StageId, static_cast<int>(i) + 1);
        EXPECT_EQ(slot.StageData().m_State, stages[i].state);
        EXPECT_EQ(slot.m_ImageLocked->sceneObject()->activeSelf(), stages[i].locked);
        EXPECT_EQ(slot.m_ImagePassed->sceneObject()->activeSelf(), stages[i].passed);
        EXPECT_EQ(slot.m_AttackMarker->sceneObject()->activeSelf(), stages[i].marker);
    }
    // Links 0 to 2 lie below stage 3.
    ASSERT_EQ(panel->m_ListImageLine.size(), 4u);
    // Five stages have four links. A link is active when its index is below the current stage: 0,
    // 1 and 2 are below 3, while 3 is not.
    const char* lines[] = {"line_active", "line_active", "line_active", "line_inactive"};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(panel->m_ListImageLine[i]->sprite());
        EXPECT_EQ(panel->m_ListImageLine[i]->sprite()->name(), lines[i]);
    }

    // A later detail with another number of stages leaves the slots as they were.
    panel->ReloadEvent();
    RunFrames(2);
    // Four stages with current 1 would lock stage 3 if this detail were applied. It stays under
    // attack with its marker shown, so the five slots were left alone.
    Answer(kDetailUrl, Detail(1, 4));
    EXPECT_EQ(panel->m_ListStage[2]->StageData().m_State, Panel::STATE_ON_ATTACK);
    EXPECT_TRUE(panel->m_ListStage[2]->m_AttackMarker->sceneObject()->activeSelf());
}

// The marker of the stage under attack loops on a skeleton of its own; the other stages play nothing.
TEST_F(KvBrokenSpaceEventV2Test, TheStageUnderAttackLoopsItsMarker) {
    // The skeleton is registered before the panel opens, so that the marker can find it by its
    // path when it starts to play.
    engine::Resources::Register<engine::SkeletonData>(
        std::string(BrokenSpaceStage::kMarkerSkeleton) + "_SkeletonData",
        engine::SkeletonJson::Read(
            R"({"bones": [{"name": "root"}], "animations": [{"name": "animation", "duration": 1}]})",
            "AttackMarker"));
    Panel* panel = Open("");
    ASSERT_NE(panel, nullptr);
    Answer(kDetailUrl, Detail(3));
    ASSERT_EQ(panel->m_ListStage.size(), 5u);
    std::vector<std::string> playing;
    for (const auto& stage : panel->m_ListStage) {
        engine::CanvasSkeleton* skeleton = stage->m_AttackMarker->m_SkeletonGraphic.get();
        ASSERT_TRUE(skeleton);
        engine::TrackEntry* entry = skeleton->state() ? skeleton->state()->GetCurrent(0) : nullptr;
        // A track on a hidden marker counts as not playing, so the list shows what is really seen
        // on screen.
        playing.push_back(entry && skeleton->sceneObject()->activeInHierarchy() ? entry->animationName()
                                                                                : "");
    }
    EXPECT_EQ(playing, (std::vector<std::string>{"", "", BrokenSpaceStage::kMarkerAnimation, "", ""}));
    EXPECT_FALSE(log.Contains("Animation_State == null"));
}

TEST_F(KvBrokenSpaceEventV2Test, EnemiesComeInPairsOfIdAndLevelAndAnOddOneIsIgnored) {
    const struct {
        std::vector<int64_t> pairs;
        std::vector<std::pair<int, int>> enemies;
    } cases[] = {
        {{101, 30, 102, 31, 103}, {{101, 30}, {102, 31}}},
        {{101, 30, 999, 5, 103, 7}, {{101, 30}, {103, 7}}},  // an unknown monster is skipped
        {{101}, {}},
        {{}, {}},
    };
    // The list is read two numbers at a time: in 101, 30, 102, 31, 103 the last id has no level
    // and gives no enemy. An unknown id drops its own pair and leaves the pairs after it in step.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.pairs));
        std::vector<std::pair<int, int>> got;
        for (const auto& m : Panel::EnemiesOf(c.pairs)) got.emplace_back(m->m_MonsterId, m->m_Level);
        EXPECT_EQ(got, c.enemies);
    }
    // The level is set on a copy. If the shared table were written to, monster 101 would keep
    // level 30 for later lookups.
    EXPECT_EQ(DbManager::GetInstance().m_ListMonsterModel[0]->m_Level, 0)
        << "the table's monsters are copied";

    // Tapped on the stage under attack: the popup shows the two, with the attack buttons enabled; a locked
    // stage's popup has them disabled.
    Panel* panel = Open(Detail(3, 5, 10, 3, 5, "[101,30,102,31,103]"));
    ASSERT_NE(panel, nullptr);
    // Stage 3 has the odd list of five numbers and so shows two enemies; locked stage 5 has the
    // default single one. The tapped objects count from 0, hence stage - 1.
    for (const auto& [stage, attack, count] : {std::tuple{3, true, 2}, std::tuple{5, false, 1}}) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(Click(std::string(kPanel) + "Stages/Stage" + std::to_string(stage - 1)));
        RunFrames(1);
        PopupEnemyInfo* popup = EnemyPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(static_cast<int>(popup->panelEnemy->adapter.size()), count);
        EXPECT_EQ(popup->btnBattle->IsInteractable(), attack);
        EXPECT_EQ(popup->btnSmash->IsInteractable(), attack);
        EXPECT_EQ(popup->txtTitle->text(), "Stage " + std::to_string(stage));
        // Destroyed before the next tap, as EnemyPopup takes the first popup it finds and could
        // return this one again.
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(KvBrokenSpaceEventV2Test, BelowTheRequiredLevelOnlyAToastShows) {
    // The detail requires level 30: 29 is refused and exactly 30 is let in, so the bound is
    // inclusive.
    for (const auto& [level, opens] : {std::pair{29, false}, std::pair{30, true}}) {
        SCOPED_TRACE(level);
        GameContext::GetIntance().m_PlayerLevel = level;
        Panel* panel = Open(Detail(3, 5, 30));
        ASSERT_NE(panel, nullptr);
        // The toast count runs on from earlier toasts, so the difference is compared and not the
        // count itself.
        const int toasts = Toast::ShownCount();
        ASSERT_TRUE(Click(std::string(kPanel) + "ButtonAction"));
        RunFrames(1);
        EXPECT_EQ(EnemyPopup() != nullptr, opens);
        EXPECT_EQ(Toast::ShownCount() - toasts, opens ? 0 : 1);
        if (!opens) {
            EXPECT_EQ(Toast::LastText(), "Reach level 30 to unlock");
        }
        if (EnemyPopup()) engine::Destroy(EnemyPopup()->sceneObject());
        // The old panel must be gone before the next one opens under the same path, or the tap
        // could reach the wrong one.
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(KvBrokenSpaceEventV2Test, TheAttackButtonWithNoStageUnderAttackDoesNothing) {
    // Every stage passed: the current level lies beyond the last one.
    Panel* panel = Open(Detail(6));
    ASSERT_NE(panel, nullptr);
    // Confirms that no stage is under attack; otherwise the silent button below would prove
    // nothing.
    for (const auto& slot : panel->m_ListStage) EXPECT_EQ(slot->StageData().m_State, Panel::STATE_PASSED);
    const int toasts = Toast::ShownCount();
    ASSERT_TRUE(Click(std::string(kPanel) + "ButtonAction"));
    RunFrames(1);
    EXPECT_EQ(EnemyPopup(), nullptr);
    EXPECT_EQ(Toast::ShownCount(), toasts);
}

TEST_F(KvBrokenSpaceEventV2Test, StaminaIsBoughtUpToTheLimitLeftWithTheSessionFilledLast) {
    // A session holding what would change the URL reaches the service as one value.
    GameContext::GetIntance().m_Session = "a&b/{times}?#";
    // The limit is most minus bought: 5 - 3 = 2, 5 - 0 = 5 and 5 - 5 = 0. At 0 the popup still
    // opens, with nothing left to buy.
    const struct { int bought, most, limit; } cases[] = {{3, 5, 2}, {0, 5, 5}, {5, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bought);
        Panel* panel = Open(Detail(3, 5, 10, c.bought, c.most));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(Click(std::string(kPanel) + "ButtonAddFeat"));
        RunFrames(1);
        auto* buy = engine::SceneObject::FindFirst<PopupBuyItem>();
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->m_Limit, c.limit);
        // The price is the last number of the detail's cost "[3,1,2032,20]", and the money is the
        // 1000 of item 2032 owned.
        EXPECT_EQ(buy->m_UnitPrice, 20);
        EXPECT_EQ(buy->m_TotalMoney, 1000);
        engine::Destroy(buy->sceneObject());
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }

    Panel* panel = Open(Detail(3));
    ASSERT_NE(panel, nullptr);
    panel->ButtonAddFeatClick();
    RunFrames(1);
    auto* buy = engine::SceneObject::FindFirst<PopupBuyItem>();
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(buy->m_BuyClickCb);
    // Stands for a confirmed purchase of 2, which becomes times=2 in the URL.
    buy->m_BuyClickCb(2);
    RunFrames(2);
    // The session is escaped whole: & becomes %26, / %2F, { %7B, } %7D, ? %3F and # %23. Its own
    // "{times}" is therefore still there as text and was not replaced by 2.
    const std::string url =
        "http://ev.test/events/kvb/stamina/5401?times=2&userId=42&sessionId=a%26b%2F%7Btimes%7D%3F%23";
    EXPECT_EQ(Pending(url), 1);
    // A refusal shows the service's words and reloads.
    Answer(url, R"({"status": 2, "desc": "Sold out for today"})");
    auto* message = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(message, nullptr);
    // The reload is asked for after a refusal too, so the stamina line is brought up to date
    // either way.
    EXPECT_EQ(Pending(kDetailUrl), 1);
}

TEST_F(KvBrokenSpaceEventV2Test, ABattleOfOneAttackLeavesForTheReplayAndComesBackToTheMonthTabWithTheEvent) {
    // Set to values no battle writes, because these statics keep what an earlier test left in
    // them.
    KvEventScene::ResumeTabId = -1;
    KvEventScene::ResumeEventId = -1;
    Panel* panel = Open(Detail(3));
    ASSERT_NE(panel, nullptr);
    // A 602 the panel never asked for changes nothing.
    AttackReply();
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "");

    // The attack button opens the enemies of the stage under attack. From there the battle button
    // leads to the line-up, and confirming the line-up sends the attack.
    ASSERT_TRUE(Click(std::string(kPanel) + "ButtonAction"));
    RunFrames(1);
    ASSERT_NE(EnemyPopup(), nullptr);
    EnemyPopup()->BattleClick();
    RunFrames(1);
    ASSERT_NE(LineUpPopup(), nullptr);
    LineUpPopup()->m_ButtonActionClickCb(LineUp());
    RunFrames(3);
    // One attack on this event, followed by the line-up. A sweep sends the same shape with a
    // higher count, so the flag checked next is what tells the two replies apart.
    EXPECT_EQ(SentAttacks(), (std::vector<std::vector<int64_t>>{{kEventId, 0, 1}, {11, 12, 0, 0, 0, 0, 0}}));
    EXPECT_FALSE(panel->IsLastAttackSmash());
    // The line-up is saved when the attack is sent, so it can be offered again.
    EXPECT_EQ(SettingManager::GetFormationBrokenSpaceNew().ToListServerHeroId(),
              LineUp()->ToListServerHeroId());
    // The way back is stored with the request, before the reply arrives; the reply then sets the
    // scene to return to and the battle data for the replay.
    EXPECT_EQ(KvEventScene::ResumeTabId, KvEventScene::TAB_EVENT_MONTH);
    EXPECT_EQ(KvEventScene::ResumeEventId, kEventId);

    AttackReply();
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, Panel::kSceneBack);
    ASSERT_TRUE(StaticData::m_ListBattleData);
    EXPECT_FALSE(StaticData::m_ListBattleData->m_LstBattleData.empty());
}

TEST_F(KvBrokenSpaceEventV2Test, ASweepOfThreeReloadsAndRevealsTheRewardWithoutLeaving) {
    KvEventScene::ResumeTabId = -1;
    KvEventScene::ResumeEventId = -1;
    Panel* panel = Open(Detail(3));
    ASSERT_NE(panel, nullptr);
    // Stage2 is the third stage, counted from 0: the one under attack, whose popup has the sweep
    // button enabled.
    ASSERT_TRUE(Click(std::string(kPanel) + "Stages/Stage2"));
    RunFrames(1);
    ASSERT_NE(EnemyPopup(), nullptr);
    EnemyPopup()->SmashCick();
    RunFrames(1);
    auto* picker = engine::SceneObject::FindFirst<PopupSmashBoss>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->m_TotalTurn, 7) << "the stamina owned";
    // The count starts at 1, so two steps up make the 3 that the sent attack carries below.
    picker->ButtonPlusClick();
    picker->ButtonPlusClick();
    picker->ButtonSmashClick();
    RunFrames(1);
    ASSERT_NE(LineUpPopup(), nullptr);
    LineUpPopup()->m_ButtonActionClickCb(LineUp());
    RunFrames(3);
    EXPECT_TRUE(panel->IsLastAttackSmash());
    EXPECT_EQ(SentAttacks(), (std::vector<std::vector<int64_t>>{{kEventId, 0, 3}, {11, 12, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(EnemyPopup(), nullptr) << "the enemy popup closes on the sweep";
    // A sweep stays on the panel, so no tab is stored to come back to.
    EXPECT_EQ(KvEventScene::ResumeTabId, -1);

    // Read before the reply. The reply carries a total of this amount plus 500, and booking the
    // gain on top of that total would end 1000 higher.
    const int64_t gold = GameContext::GetIntance().m_Gold;
    // With no detail request open beforehand, the one counted after the reply must come from the
    // sweep.
    EXPECT_EQ(Pending(kDetailUrl), 0);
    AttackReply();
    EXPECT_NE(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr) << "the reward revealed";
    EXPECT_EQ(GameContext::GetIntance().m_Gold, gold + 500) << "the reward booked once";
    EXPECT_EQ(Pending(kDetailUrl), 1) << "the panel reloads";
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "") << "no battle scene for a sweep";
}

}  // namespace

namespace {

TEST_F(KvBrokenSpaceEventV2Test, HelpShowsOnlyOnceADetailHasCome) {
    Panel* panel = Open("");
    ASSERT_NE(panel, nullptr);
    // The handler is called directly, as the content is still hidden. Without a detail there is no
    // help text, and no popup may open.
    panel->ButtonHelpClick();
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupHelp>(), nullptr);
    Answer(kDetailUrl, Detail(3));
    ASSERT_TRUE(Click(std::string(kPanel) + "ButtonHelp"));
    RunFrames(1);
    auto* help = engine::SceneObject::FindFirst<PopupHelp>();
    ASSERT_NE(help, nullptr);
    // This is the detail's desc; desc2 is the purchase line beside the stamina.
    EXPECT_EQ(help->content_lb->text(), "Clear the rift");
}

TEST_F(KvBrokenSpaceEventV2Test, TheHostHasAPanelForTheBrokenSpaceAndTheBossTemplates) {
    const struct {
        int templateId;
        const char* path;
    } cases[] = {{113, "Prefabs/KvEvent/KvBrokenSpaceEventV2"}, {3, "Prefabs/KvEvent/KvFightBossEvent"}};
    // A template id must lead to a path, the path to a registered template, and the template to a
    // root with a KvGameEventBehavior. If any link is missing, the host cannot open the event.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateId);
        EXPECT_EQ(KvEventScene::GetPrefabEventDetail(c.templateId), c.path);
        auto tpl = engine::Resources::LoadTemplate(c.path);
        ASSERT_TRUE(tpl);
        engine::SceneObject* go = engine::Instantiate(tpl, area);
        ASSERT_NE(go, nullptr);
        // Looked up by the base type, which is what lets one check serve both panels.
        EXPECT_NE(go->Get<KvGameEventBehavior>(), nullptr) << "the host hands the headline to it";
        engine::Destroy(go);
        RunFrames(1);
    }
}

}  // namespace
