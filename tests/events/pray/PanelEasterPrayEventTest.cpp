// The pray event: the front statue's buttons and their cost checks, the confirm and the 8011/8012
// requests, the three-statue carousel turns (and turns off with any other count), and the statue
// information popup's tabs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/EventPanelTestSupport.h"
#include "events/GameEventData.h"
#include "events/cells/EventCells.h"
#include "events/pray/PanelEasterPrayEvent.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "requests/DataSender.h"
#include "startup/TabSuggest.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

// Loads hand-built events into a real panel, then checks what the player would see and which
// requests would go out. Statue, Detail and Three build the data, LoadEvent fills the panel, Press
// and Tap fire the click handlers, and the tests read back captions, toasts, popups, order layers
// and sent URLs. The panel made in SetUp carries state through a test, so a second LoadEvent meets
// the front statue and popups that the earlier steps left. Turns run over many frames, so tests
// that look at their end state first wait until Turning() is false.
constexpr int kCurrencyA = 77;
// Unlock and refresh are priced in the first currency and exchange in this one, so a test can run
// short of one while owning enough of the other.
constexpr int kCurrencyB = 78;

class PanelEasterPrayEventTest : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        RevealTemplates::RegisterAll();
        TabSuggest::RegisterTemplate();
        UseWords({{"LBL_UNLOCK", "Unlock"},
                  {"LBL_REFRESH", "Refresh"},
                  {"LBL_CHANGE", "Exchange"},
                  {"MSG_DESC_UNLOCK", "Unlock it?"},
                  {"MSG_DESC_REFRESH", "Roll again?"},
                  {"MSG_EXCHANGE_ITEM", "Take it?"},
                  {"ACTION_ACCEPT", "Yes"},
                  {"ACTION_NO", "No"},
                  {"MSG_NOT_ENOUGHT_RESOURCE_2", "Not enough"}});
        eventtest::AddConsumables(
            {ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM, kCurrencyA, kCurrencyB});
        // Takes the place of the {sessionId} marker in the statue URLs when a request goes out,
        // which lets the tests compare whole URLs.
        GameContext::GetIntance().m_Session = "s3cr3t";
        panel = Make<PanelEasterPrayEvent>(PanelEasterPrayEvent::kTemplatePath);
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on with
        // a null panel.
        ASSERT_NE(panel, nullptr);
    }
    // Builds a statue whose id also decides its name, rewards and URLs. The locked flag changes
    // one thing only, the activation URL: a locked statue still has its refresh and exchange URLs,
    // so a test that needs them absent must clear them itself.
    static StatueItem Statue(int id, bool locked) {
        StatueItem s;
        s.m_ItemId = id;
        s.m_Name = "Statue " + std::to_string(id);
        s.m_ListItemRandom = {1, 100 * (id + 1), 2, 10};
        s.m_CurrReward = {1, 100};
        // The last two numbers are the currency and the amount, here 4 of currency B, which is
        // what m_FeeExchange shows.
        s.m_ExchangeCost = {3, 1, kCurrencyB, 4};
        s.m_LimitDesc = "1/3";
        if (locked) s.m_UrlActive = "events/statue/" + std::to_string(id) + "/on?sessionId={sessionId}";
        s.m_UrlRefresh = "events/statue/" + std::to_string(id) + "/roll?sessionId={sessionId}";
        s.m_UrlExchange = "events/statue/" + std::to_string(id) + "/take?sessionId={sessionId}";
        return s;
    }
    static std::shared_ptr<EasterPrayEvent> Detail(std::vector<StatueItem> statues) {
        auto e = std::make_shared<EasterPrayEvent>();
        e->m_EventId = 61;
        e->m_ListItemExchange = {ItemExchange("", {3, 1, kCurrencyA, 1}),
                                 ItemExchange("", {3, 1, kCurrencyB, 1})};
        // Unlock and refresh costs belong to the event and hold for whichever statue is in front,
        // while the exchange cost sits on each statue. Unlocking takes 3 of currency A, refreshing
        // takes 1.
        e->m_CostActive = {3, 1, kCurrencyA, 3};
        e->m_CostRefresh = {3, 1, kCurrencyA, 1};
        e->m_ListStatue = std::move(statues);
        return e;
    }
    // Three is the count that lets the carousel turn. Ids equal list indexes, and statue 0 is in
    // front after the first load, so frontLocked decides what the first button offers.
    static std::shared_ptr<EasterPrayEvent> Three(bool frontLocked = true) {
        return Detail({Statue(0, frontLocked), Statue(1, false), Statue(2, false)});
    }
    static void Press(engine::SceneObject* button) { button->Get<engine::Button>()->onClick.Invoke(); }
    static std::string Caption(engine::SceneObject* button) {
        return button->FindChild("Text")->Get<engine::Text>()->text();
    }
    // Finds a control by its order layer: 2 is the front, 1 and 0 are the other two places. Turns
    // change the layers, so the same place gives another statue later; keep the pointer from
    // before a tap to follow one statue through it. Gives null when no control has that layer.
    ItemStatueControl* AtPlace(int place) const {
        for (const auto& s : panel->m_ListStatues)
            if (s->GetOrderLayer() == place) return s.get();
        return nullptr;
    }
    // Goes through the button's click event and then runs one frame, so a turn has begun but is
    // still under way when this returns.
    void Tap(ItemStatueControl* statue) {
        statue->sceneObject()->Get<engine::Button>()->onClick.Invoke();
        RunFrames(1);
    }

    PanelEasterPrayEvent* panel = nullptr;
};

TEST_F(PanelEasterPrayEventTest, ALockedFrontStatueUnlocksOnlyWithTheCurrencyAndAfterTheConfirm) {
    // One below the price of 3 and exactly the price, so the comparison must let an equal amount
    // through. The refused amount comes first, while there is no box from an earlier pass for
    // FindFirst to find.
    for (const auto& [owned, opens] : {std::pair{2, false}, std::pair{3, true}}) {
        SCOPED_TRACE(owned);
        // Adds only the difference, so the count ends at the wanted amount: the second pass goes
        // from 2 to 3 by adding 1.
        PlayerInventory::GetInstance().AddItemConsumable(
            kCurrencyA, owned - PlayerInventory::GetInstance().CountItemConsumable(kCurrencyA));
        panel->LoadEvent(Three(), false);
        EXPECT_EQ(Caption(panel->m_BtnAct1.get()), "Unlock");
        EXPECT_EQ(panel->m_FeeActive->text(), "3");
        EXPECT_FALSE(panel->m_BtnAct2->activeSelf());
        Flush();
        Press(panel->m_BtnAct1.get());
        RunFrames(1);
        auto* box = engine::SceneObject::FindFirst<PopupMessage>();
        EXPECT_EQ(box != nullptr, opens);
        if (!opens) {
            EXPECT_EQ(Toast::LastText(), "Not enough");
            std::vector<std::string> urls;
            SentIds(&urls);
            EXPECT_TRUE(urls.empty());
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->m_TextMessage->text(), "Unlock it?");
        EXPECT_EQ(box->m_TextAction1->text(), "Yes");
        EXPECT_EQ(box->m_TextAction2->text(), "No");
        box->ButtonAction1Click();
        std::vector<std::string> urls;
        const std::vector<int> ids = SentIds(&urls);
        // The relative path from Statue gets the event host in front and the session in place of
        // its marker. Nothing else may be sent by the confirm, since the whole list is compared.
        EXPECT_EQ(urls, (std::vector<std::string>{"http://ev.test/events/statue/0/on?sessionId=s3cr3t"}));
    }
}

TEST_F(PanelEasterPrayEventTest, TheButtonsFollowTheFrontStatuesUrls) {
    StatueItem bare = Statue(0, false);
    bare.m_UrlRefresh = bare.m_UrlExchange = "";
    // Has all three URLs, so the expected single button proves that the activation URL is looked
    // at before the others.
    StatueItem lockedWithAll = Statue(0, true);
    const struct {
        const char* name;
        StatueItem front;
        bool one, two;
        const char* caption;
    } cases[] = {{"no URL at all", bare, false, false, ""},
                 {"an activation URL wins over the others", lockedWithAll, true, false, "Unlock"},
                 {"unlocked", Statue(0, false), true, true, "Refresh"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->LoadEvent(Detail({c.front, Statue(1, false), Statue(2, false)}), false);
        EXPECT_EQ(panel->m_BtnAct1->activeSelf(), c.one);
        EXPECT_EQ(panel->m_BtnAct2->activeSelf(), c.two);
        if (c.one) {
            EXPECT_EQ(Caption(panel->m_BtnAct1.get()), c.caption);
        }
        if (c.two) {
            EXPECT_EQ(Caption(panel->m_BtnAct2.get()), "Exchange");
            // The first button's fee label serves two prices: it shows 1 here, from the refresh
            // cost, and 3 when the front statue is locked.
            EXPECT_EQ(panel->m_FeeActive->text(), "1");
            EXPECT_EQ(panel->m_FeeExchange->text(), "4");
            EXPECT_EQ(panel->m_Limit->text(), "1/3");
        }
    }
}

TEST_F(PanelEasterPrayEventTest, RefreshAndExchangeCompareTheirOwnCurrencyAndSendTheirOwnService) {
    // One of currency A just covers the refresh, while 3 of currency B fall one short of the
    // exchange. The refused exchange is pressed first, so the later box can only come from the
    // refresh.
    PlayerInventory::GetInstance().AddItemConsumable(kCurrencyA, 1);
    PlayerInventory::GetInstance().AddItemConsumable(kCurrencyB, 3);
    panel->LoadEvent(Three(false), false);
    Flush();
    Press(panel->m_BtnAct2.get());
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), "Not enough") << "4 of currency B needed, 3 owned";
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
    Press(panel->m_BtnAct1.get());
    RunFrames(1);
    auto* box = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_TextMessage->text(), "Roll again?");
    box->ButtonAction1Click();
    std::vector<std::string> urls;
    SentIds(&urls);
    EXPECT_EQ(urls, (std::vector<std::string>{"http://ev.test/events/statue/0/roll?sessionId=s3cr3t"}));
    PopupGameEvents* host = Host();
    Reply(DataSender::ACTIVE_AND_REFRESH_STATUE, R"({"status": 0, "desc": ""})");
    EXPECT_TRUE(host->isRefresh);
    // Cleared between the two replies; otherwise the flag left by the first would satisfy the
    // second expectation. The exchange reply is delivered without an exchange having been
    // confirmed in this test.
    host->isRefresh = false;
    Reply(DataSender::EXCHANGE_ITEM_EASTER_PRAY, R"({"status": 5, "desc": "No"})");
    EXPECT_TRUE(host->isRefresh) << "a refusal reloads all the same";
}

// A statue URL on another host: the tap sends nothing, asks no confirmation and says so once.
TEST_F(PanelEasterPrayEventTest, AStatueUrlOnAnotherHostSendsNothingAndSaysSoOnce) {
    // Ten of each covers the costs of 3, 1 and 4, so a missing currency cannot be what stops the
    // request.
    PlayerInventory::GetInstance().AddItemConsumable(kCurrencyA, 10);
    PlayerInventory::GetInstance().AddItemConsumable(kCurrencyB, 10);
    StatueItem locked = Statue(0, true);
    locked.m_UrlActive = "https://evil.test/statue/0/on?sessionId={sessionId}";
    StatueItem open = Statue(0, false);
    // This host begins with the event host's name and then goes on, so comparing only the start of
    // the URL would take it for the event's own.
    open.m_UrlRefresh = "https://ev.test.evil.test/statue/0/roll";
    open.m_UrlExchange = "https://evil.test/statue/0/take?sessionId={sessionId}";
    const struct {
        const char* name;
        StatueItem front;
        bool second;
    } cases[] = {{"unlock", locked, false}, {"refresh", open, false}, {"exchange", open, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->LoadEvent(Detail({c.front, Statue(1, false), Statue(2, false)}), false);
        Flush();
        // The count is taken per case because the last toast's text stays the same from case to
        // case; only the rise by one shows that this press raised its own toast, and just one.
        const int toasts = Toast::ShownCount();
        Press(c.second ? panel->m_BtnAct2.get() : panel->m_BtnAct1.get());
        RunFrames(1);
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
        EXPECT_EQ(Toast::ShownCount(), toasts + 1);
        EXPECT_EQ(Toast::LastText(), "Not available");
        std::vector<std::string> urls;
        EXPECT_EQ(SentIds(&urls), std::vector<int>{});
        EXPECT_TRUE(urls.empty());
    }
}

TEST_F(PanelEasterPrayEventTest, TappingTheSideStatueOfPlaceOneTurnsItToTheFrontAndOpensItsTab) {
    panel->LoadEvent(Three(), false);
    // All three are looked up before the tap, as the turn gives them new layers: the tapped one
    // goes from 1 to 2, the front from 2 to 0 and the far one from 0 to 1.
    ItemStatueControl* tapped = AtPlace(1);
    ItemStatueControl* far = AtPlace(0);
    ItemStatueControl* front = AtPlace(2);
    ASSERT_TRUE(tapped && far && front);
    EXPECT_EQ(panel->m_StatueCurr.get(), front);
    Tap(tapped);
    EXPECT_TRUE(panel->Turning());
    // The far statue has twice the waypoints of the tapped one and moves at twice its speed.
    EXPECT_EQ(far->m_Points.size(), 4u) << "the far one goes along four waypoints";
    EXPECT_FLOAT_EQ(far->m_Speed, 2 * panel->m_TimeTransition) << "at double speed";
    EXPECT_EQ(tapped->m_Points.size(), 2u);
    EXPECT_FLOAT_EQ(tapped->m_Speed, panel->m_TimeTransition);
    auto* info = engine::SceneObject::FindFirst<PopupInfoStatue>();
    ASSERT_NE(info, nullptr);
    // Tabs are keyed by the statue's item id, not by its place in the carousel.
    EXPECT_EQ(info->currTab, tapped->m_Data.m_ItemId);

    ASSERT_TRUE(RunUntil([&] { return !panel->Turning(); }, 400));
    EXPECT_EQ(tapped->GetOrderLayer(), 2);
    EXPECT_EQ(front->GetOrderLayer(), 0);
    EXPECT_EQ(far->GetOrderLayer(), 1);
    EXPECT_EQ(panel->m_StatueCurr.get(), tapped);
    // The first entry of m_ListPoints is the front position, and the statue must end exactly on
    // it, not just near it.
    EXPECT_EQ(tapped->transform()->localPosition(), panel->m_ListPoints[0]);
    EXPECT_EQ(Caption(panel->m_BtnAct1.get()), "Refresh") << "the buttons follow the new front statue";
    EXPECT_TRUE(tapped->m_TextName->sceneObject()->activeSelf());
}

TEST_F(PanelEasterPrayEventTest, ASecondTapDuringATurnStartsNoTurnButOpensThePopupAgain) {
    panel->LoadEvent(Three(), false);
    ItemStatueControl* side = AtPlace(1);
    Tap(side);
    RunFrames(2);
    const engine::Vec3 moving = side->transform()->localPosition();
    // The waypoint index and position are taken mid-turn. After the second tap the index must be
    // unchanged and the position different: a restarted path would disturb the first, a halted one
    // the second.
    const size_t next = side->m_NextPoint;
    Tap(AtPlace(0));
    EXPECT_EQ(side->m_NextPoint, next) << "the first turn goes on";
    EXPECT_NE(side->transform()->localPosition(), moving);
    // Each tap opens its own popup, even one that starts no turn, and the first popup is still
    // there.
    EXPECT_EQ(engine::SceneObject::FindAll<PopupInfoStatue>().size(), 2u);
    ASSERT_TRUE(RunUntil([&] { return !panel->Turning(); }, 400));
    EXPECT_EQ(side->GetOrderLayer(), 2);
}

TEST_F(PanelEasterPrayEventTest, ATurnToTheRightRenumbersFirstAndEndsWithPlaceTwoInFront) {
    panel->LoadEvent(Three(), false);
    ItemStatueControl* back = AtPlace(0);
    Tap(back);
    // The layer already reads 2 while the statue is still on its way, so a layer alone does not
    // tell that a turn is over; Turning() does.
    EXPECT_EQ(back->GetOrderLayer(), 2) << "renumbered as the turn starts";
    ASSERT_TRUE(RunUntil([&] { return !panel->Turning(); }, 400));
    EXPECT_EQ(panel->m_StatueCurr.get(), back);
    EXPECT_EQ(back->transform()->localPosition(), panel->m_ListPoints[0]);
}

TEST_F(PanelEasterPrayEventTest, AReloadRefillsInPlaceAndKeepsTheFrontStatue) {
    panel->LoadEvent(Three(), false);
    ItemStatueControl* side = AtPlace(1);
    Tap(side);
    ASSERT_TRUE(RunUntil([&] { return !panel->Turning(); }, 400));
    auto fresh = Three();
    // Index 1 is the statue that has just been turned to the front. The new name must land on its
    // control although the place has changed, so data is matched by list index and not by order
    // layer.
    fresh->m_ListStatue[1].m_Name = "Renamed";
    panel->LoadEvent(fresh, true);
    EXPECT_EQ(panel->m_StatueCurr.get(), side);
    EXPECT_EQ(side->GetOrderLayer(), 2);
    EXPECT_EQ(side->m_TextName->text(), "Renamed");
}

TEST_F(PanelEasterPrayEventTest, AnyOtherStatueCountShowsWhatHasAControlWithTurnsOff) {
    panel->LoadEvent(Detail({Statue(0, false), Statue(1, false)}), false);
    EXPECT_FALSE(panel->TurnsOn());
    EXPECT_TRUE(log.Contains("the carousel stays still"));
    EXPECT_TRUE(panel->m_ListStatues[0]->sceneObject()->activeSelf());
    EXPECT_TRUE(panel->m_ListStatues[1]->sceneObject()->activeSelf());
    // Two statues fill the first two controls, and the third, with no statue to show, is hidden.
    EXPECT_FALSE(panel->m_ListStatues[2]->sceneObject()->activeSelf());
    Tap(AtPlace(1));
    EXPECT_FALSE(panel->Turning());
    EXPECT_NE(engine::SceneObject::FindFirst<PopupInfoStatue>(), nullptr) << "the tap still opens the popup";

    panel->LoadEvent(Detail({Statue(0, false), Statue(1, false), Statue(2, false), Statue(3, false)}), true);
    EXPECT_FALSE(panel->TurnsOn());
    // With four statues each control is on again, including the third, which the load before had
    // hidden; turning stays off.
    for (const auto& s : panel->m_ListStatues) EXPECT_TRUE(s->sceneObject()->activeSelf());
}

TEST_F(PanelEasterPrayEventTest, TheInfoPopupShowsTheTabsStatueAndATabNoStatueHasSwitchesEveryTabOff) {
    PopupInfoStatue* info = PopupInfoStatue::ShowUp(Three(), 1);
    ASSERT_NE(info, nullptr);
    RunFrames(1);
    std::vector<TabSuggest*> tabs;
    for (int i = 0; i < info->m_TabGroup->childCount(); ++i)
        tabs.push_back(info->m_TabGroup->GetChild(i)->Get<TabSuggest>());
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[1]->m_Label->text(), "Statue 1");
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(tabs[i]->m_IsOn, i == 1);
    // Statue 1's random list {1, 200, 2, 10} reads as two rewards, and the grid shows as many
    // cells.
    EXPECT_EQ(info->m_ListReward.ToListModelObject(false).size(), 2u);
    const size_t shown = info->m_PoolItem->adapter.size();
    EXPECT_EQ(shown, 2u);
    // No statue has id 9. The tabs go off, but the grid is not emptied, and the click on the third
    // tab below shows that the popup can still be used afterwards.
    info->TabClick(9);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(tabs[i]->m_IsOn);
    EXPECT_EQ(info->m_PoolItem->adapter.size(), shown) << "the grid keeps what it showed";
    tabs[2]->ButtonTabClick();
    EXPECT_EQ(info->currTab, 2);
    EXPECT_TRUE(tabs[2]->m_IsOn);
}

}  // namespace
