// The lunar-new-year popup and its lucky-money tab over the real network controller and a scripted
// transport: the tab list and the tab URL, envelopes bought, lucky money given (the amount offered, the
// gift URL, the rewards revealed 1.2 s apart), chests, previews, and the short lists the service may send.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "events/EventPanelTestSupport.h"
#include "events/lunar/LunarNewYearPopup.h"
#include "events/lunar/PopupShowListRewardRandom.h"
#include "events/lunar/Tab1LunarEvent.h"
#include "events/lunar/Tab2LunarEvent.h"
#include "events/lunar/Tab3LunarEvent.h"
#include "events/lunar/Tab4LunarEvent.h"
#include "events/special/PopupSpecialEvent.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "platform/PublisherPayment.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "shop/PopupHandOfMidas.h"
#include "shop/PopupSpendPelk.h"
#include "state/items/PlayerInventory.h"

namespace {

namespace S = DefineAllSeviceLunarEvent;
// The address expected for tab 1: event 901 and user 42 are filled in, while {serverId} stays in
// the text as it is.
constexpr const char* kTabUrl = "http://ev.test/lunar/901/42/{serverId}";
// The item id of the envelope, the third number in the "[3,1,77,1]" strings below.
constexpr int kBag = 77;

// Builds one hero as JSON. The reward for full affection has one fixed part and one part with a
// chance of 30 percent, which the preview test counts separately. The gift URL is inserted
// unescaped, so it must not contain quotes.
std::string Hero(int current, int max, const std::string& giftUrl) {
    return R"({"name":"H","image":"","gift":"[3,1,77,1]","maxRound":3,"maxAffection":)" +
           std::to_string(max) + R"(,"currentRound":1,"currentAffection":)" + std::to_string(current) +
           R"(,"giftUrl":")" + giftUrl +
           R"(","maxAffectionReward":{"reward":"[1,1000]","plus":[{"reward":"[2,10]","percent":30}]}})";
}

std::string TabBody(const std::vector<std::string>& heroes, int points = 8, bool items = true,
                    const std::string& cost = "[2,20]") {
    // The three chests stand at 3, 8 and 15 points, so the default total of 8 covers one below,
    // one equal and one above.
    std::string body = R"({"status":0,"title":"Lucky","desc":"Give","totalPoint":)" + std::to_string(points) +
                       R"(,"totalPointDesc":"Points )" + std::to_string(points) + R"(",)";
    // Without items the key is left out altogether instead of being sent as an empty array. In a
    // cost, a leading 2 means gems and a leading 1 means gold.
    if (items)
        body +=
            R"("items":[{"exchangeUrl":"bag/{eventId}/{times}?s={sessionId}","id":"[3,1,77,1]","cost":")" +
            cost + R"(","max":50,"desc":"Up to 50"}],)";
    body += R"("heroes":[)";
    for (size_t i = 0; i < heroes.size(); ++i) body += (i ? "," : "") + heroes[i];
    return body + R"(],"pointThresholds":[{"img":"Event/chest1","threshold":3,"reward":"[1,5]"},)"
                  R"({"img":"Event/chest1","threshold":8,"reward":"[1,5]"},)"
                  R"({"img":"Event/chest1","threshold":15,"reward":"[1,5]"}]})";
}

class LunarNewYearPopupTest : public eventtest::PanelFixture {
protected:
    // The session fills {sessionId} in the URLs, and the words and sprites are the ones the tests
    // compare toasts, titles and images with. Templates are registered before a test opens the
    // popup.
    void SetUp() override {
        PanelFixture::SetUp();
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM, kBag});
        GameContext::GetIntance().m_Session = "S3CR3T";
        UseWords({{"MISC_2_BAN_DA_HET_LUOT_DOI", "No more"}, {"LBL_TITLE_REWARD", "Rewards"}});
        AddSprite("_Pack/Event/chest1");
        AddSprite("_Pack/Event/chest2");
        AddSprite("Images/Common/button_gray");
        AddSprite("Images/Common/btn_yellow_md");
        PopupSpecialEvent::RegisterTemplates();  // the reward reveal cell
        LunarNewYearPopup::RegisterTemplates();
        canvas->SetName("Canvas");
    }
    // Plays the opening exchange: showing the popup sends the list request, which is checked and
    // taken out of the record, and then the list is answered. Any request the tab sends on that
    // answer is still waiting in Urls() when this returns. It also sets popup and tab for the
    // test.
    Tab1LunarEvent* Open(const std::string& list = R"({"eventList":[{"id":901,"template":1,"timeRemain":100,)"
                                                   R"("urlNext":"lunar/{eventId}/{userId}/{serverId}"}]})") {
        popup = LunarNewYearPopup::ShowUp();
        EXPECT_NE(popup, nullptr);
        EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/events/type/9/serverId//userId/42"});
        Reply(S::SV_GET_LUNAR_EVENT, list);
        return tab = popup->sceneObject()->FindInChildren<Tab1LunarEvent>(true);
    }
    // Returns the addresses sent since the last call and empties the record. A bare Urls() in a
    // test therefore discards earlier requests, so that the next check sees just the new ones.
    std::vector<std::string> Urls() {
        std::vector<std::string> urls;
        SentIds(&urls);
        return urls;
    }
    void Content(const std::string& body) { Reply(S::SV_GET_LUNAR_EVENT_TAB1, body); }

    LunarNewYearPopup* popup = nullptr;
    Tab1LunarEvent* tab = nullptr;
};

TEST_F(LunarNewYearPopupTest, TheListAsksTabOneWithOnlyItsUserAndEventFilledAndASecondTapSendsNothing) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Urls(), std::vector<std::string>{kTabUrl});
    EXPECT_EQ(popup->m_IndexTab, 0);
    // The tab data is static, one value shared by all instances of the tab, so it can be read here
    // without the popup.
    EXPECT_EQ(Tab1LunarEvent::m_dataTab.m_Id, 901);
    // The content stays hidden until the tab's own reply arrives; the list alone does not show it.
    EXPECT_FALSE(tab->m_GoContent->activeSelf());
    // Tab 0 is already the open one, and the list has one entry, so there is nothing to ask for
    // tab 3.
    popup->ShowTab(0);
    popup->ShowTab(3);
    EXPECT_TRUE(Urls().empty());
    Content(TabBody({Hero(1, 5, "g/give/?s={sessionId}")}));
    EXPECT_TRUE(tab->m_GoContent->activeSelf());
    EXPECT_EQ(tab->m_TextTiltle->text(), "Lucky");
    EXPECT_EQ(tab->m_TextPoint->text(), "Points 8");
}

TEST_F(LunarNewYearPopupTest, ATabListWithoutEntriesLeavesTheTabEmpty) {
    Open(R"({"eventList":[]})");
    EXPECT_EQ(Tab1LunarEvent::m_dataTab.m_Id, 0);
    EXPECT_TRUE(Urls().empty());
}

TEST_F(LunarNewYearPopupTest, HeroesAndChestsFillTheirWidgetsAndExtraWidgetsAreHidden) {
    Open();
    // The second hero is past its maximum on purpose: 2/5 gives a bar of 0.4, while 7/5 would be
    // 1.4 and has to be held at 1.
    Content(TabBody({Hero(2, 5, "x"), Hero(7, 5, "x")}, 8));
    ASSERT_EQ(tab->m_Bot.size(), 3u);
    EXPECT_EQ(tab->m_Bot[0].m_TextAffection->text(), "2/5");
    EXPECT_EQ(tab->m_Bot[0].m_TextRound->text(), "1/3");
    EXPECT_FLOAT_EQ(tab->m_Bot[0].m_Slider->value(), 0.4f);
    EXPECT_FLOAT_EQ(tab->m_Bot[1].m_Slider->value(), 1.f);
    // The parent of the name text is checked because the whole hero widget is hidden, not just its
    // name.
    EXPECT_FALSE(tab->m_Bot[2].m_NameBot->sceneObject()->parent()->activeSelf());
    // The chest at the point total counts as reached; the fourth widget has no chest.
    EXPECT_EQ(SpriteOf(tab->m_Reward[0].m_ImgReward.get()), "chest2");
    EXPECT_EQ(SpriteOf(tab->m_Reward[1].m_ImgReward.get()), "chest2");
    EXPECT_EQ(SpriteOf(tab->m_Reward[2].m_ImgReward.get()), "chest1");
    EXPECT_EQ(tab->m_Reward[2].m_Theshold->text(), "15");
    EXPECT_FALSE(tab->m_Reward[3].m_ImgReward->sceneObject()->activeSelf());
    // More heroes than widgets: the widgets show the first ones.
    Content(TabBody({Hero(1, 5, "x"), Hero(1, 5, "x"), Hero(1, 5, "x"), Hero(4, 5, "x")}));
    // The third widget was hidden by the reply before, so a reply with enough heroes must switch
    // it on again.
    EXPECT_TRUE(tab->m_Bot[2].m_NameBot->sceneObject()->parent()->activeSelf());
}

TEST_F(LunarNewYearPopupTest, AnAffectionMaximumOfZeroShowsTheBarFull) {
    Open();
    // Dividing by a maximum of 0 gives no usable fraction and dividing by -2 gives a negative one,
    // so any maximum that is not positive counts as full. The text still shows the numbers as
    // received.
    Content(TabBody({Hero(0, 0, "x"), Hero(3, -2, "x")}));
    EXPECT_FLOAT_EQ(tab->m_Bot[0].m_Slider->value(), 1.f);
    EXPECT_FLOAT_EQ(tab->m_Bot[1].m_Slider->value(), 1.f);
    EXPECT_EQ(tab->m_Bot[0].m_TextAffection->text(), "0/0");
}

TEST_F(LunarNewYearPopupTest, TheGiftOffersTheAffectionLeftUpToTheEnvelopesHeld) {
    struct Case {
        int current, max;
        int64_t held, offered;
    } cases[] = {{2, 5, 10, 3}, {2, 5, 1, 1}, {5, 5, 10, 0}, {2, 5, 0, 0}, {7, 5, 3, 0}};
    // The amount is the smaller of the affection left and the envelopes held, and not below 0. For
    // 2 of 5 with 10 held it is 3, with 1 held it is 1; for 7 of 5 the rest would be -2 and
    // becomes 0.
    for (const Case& c : cases) {
        LunarEventHeroes hero;
        hero.m_CurrentAffection = c.current;
        hero.m_MaxAffection = c.max;
        EXPECT_EQ(Tab1LunarEvent::GiftAmount(hero, c.held), c.offered)
            << c.current << "/" << c.max << " " << c.held;
    }
    Open();
    Content(TabBody({Hero(2, 5, "g/give/?s={sessionId}")}));
    // Envelopes must be in the inventory before the click, since with none held the amount offered
    // would be 0.
    PlayerInventory::GetInstance().SetNumberItemConsumable(kBag, 10);
    tab->ButtonSendLixiClick(0);
    RunFrames(1);
    auto* buy = engine::SceneObject::FindFirst<PopupBuyItem>();
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->m_TextLimit->sceneObject()->activeSelf());
}

TEST_F(LunarNewYearPopupTest, TheGiftUrlCarriesTheSessionAndTheNumberAfterGive) {
    Open();
    struct Case {
        const char* url;
        const char* sent;
    } cases[] = {{"hero/1/give/?s={sessionId}", "http://ev.test/hero/1/give/x/4/?s=S3CR3T"},
                 {"hero/1/send?s={sessionId}&n={number}", "http://ev.test/hero/1/send?s=S3CR3T&n=4"}};
    // The number goes in one of two ways. After "give/" it is inserted as "x/4/", ahead of the
    // query; an address without that part takes it at {number}. In both, {sessionId} is replaced
    // and the server address is put in front.
    for (const Case& c : cases) EXPECT_EQ(tab->GiftUrl(c.url, 4), c.sent);
}

TEST_F(LunarNewYearPopupTest, AHeroWithoutAGiftUrlToastsAndSendsNothing) {
    Open();
    Content(TabBody({Hero(2, 5, "")}));
    // Drops the tab's own request, so that the empty check below speaks of the two clicks alone.
    Urls();
    tab->ButtonSendLixiClick(0);
    // There is one hero, so index 4 has no entry behind it; the click must return without sending
    // or opening anything.
    tab->ButtonSendLixiClick(4);
    EXPECT_EQ(Toast::LastText(), "No more");
    EXPECT_TRUE(Urls().empty());
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupBuyItem>(), nullptr);
}

TEST_F(LunarNewYearPopupTest, AGiftRevealsItsRewardsApartAndReloadsTheTab) {
    Open();
    Content(TabBody({Hero(2, 5, "g/give/?s={sessionId}")}));
    Urls();
    // The detail holds two rewards in six numbers. The first one is on screen as soon as the reply
    // is handled, before any frame has run, and the second needs its delay to pass.
    Reply(S::SV_BUY_LUNAR_EVENT_SEND_REWARD, R"({"status":0,"detail":"[1,2000,1000,2,80,10]"})");
    EXPECT_EQ(tab->m_TrfBonus->childCount(), 1);
    // The reload goes out with the reply and does not wait for the second reward to be revealed.
    EXPECT_EQ(Urls(), std::vector<std::string>{kTabUrl});
    RunFor(1.25f);
    EXPECT_EQ(tab->m_TrfBonus->childCount(), 2);
    // A refused gift toasts its text as received and reloads nothing.
    Reply(S::SV_BUY_LUNAR_EVENT_SEND_REWARD, R"({"status":2,"desc":"Full"})");
    EXPECT_EQ(Toast::LastText(), "Full");
    EXPECT_TRUE(Urls().empty());
}

// Only a status of exactly 0 is a gift: absent, non-numeric or out-of-range ones are refusals.
TEST_F(LunarNewYearPopupTest, AGiftWithoutAStatusOfZeroRevealsNothingAndReloadsNothing) {
    Open();
    Content(TabBody({Hero(2, 5, "g/give/?s={sessionId}")}));
    // These are the values a lenient reader could take for 0: a word, an absent key, null and an
    // empty string. 4294967296 is 2 to the power of 32, which becomes 0 when cut to 32 bits, and
    // 0.0 equals zero but is not written as an integer.
    for (const char* status : {R"("status":"error",)", "", R"("status":null,)", R"("status":4294967296,)",
                               R"("status":"",)", R"("status":0.0,)"}) {
        SCOPED_TRACE(status);
        // Empties the record for each status, so a reload caused by one of them cannot be hidden
        // by, or blamed on, another.
        Urls();
        Reply(S::SV_BUY_LUNAR_EVENT_SEND_REWARD,
              "{" + std::string(status) + R"("desc":"Refused","detail":"[1,2000,1000,2,80,10]"})");
        EXPECT_EQ(Toast::LastText(), "Refused");
        EXPECT_EQ(tab->m_TrfBonus->childCount(), 0);
        EXPECT_TRUE(Urls().empty());
    }
}

TEST_F(LunarNewYearPopupTest, EnvelopesSellOnlyForGemsAndEveryReplyReloadsTheTab) {
    Open();
    // The same envelope, priced in gold. It must not open the quantity popup, although the item
    // itself is complete.
    Content(TabBody({Hero(2, 5, "x")}, 8, true, "[1,500]"));
    tab->ButtonBuyBagClick();
    // The frame gives a popup the chance to appear, which is what makes its absence in the next
    // check mean something.
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupBuyItem>(), nullptr);
    Content(TabBody({Hero(2, 5, "x")}));
    Urls();
    tab->ButtonBuyBagClick();
    RunFrames(1);
    EXPECT_NE(engine::SceneObject::FindFirst<PopupBuyItem>(), nullptr);
    // Skips the popup and asks for 3 directly; the 3 takes the place of {times} in the item's
    // exchange URL.
    tab->RequestBuyItem(3);
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/bag/901/3?s=S3CR3T"});
    // A refusal reloads as well, so the tab shows the service's current state and not the one the
    // player tried to buy from.
    Reply(S::SV_BUY_LUNAR_EVENT_BAG_TAB1, R"({"status":4,"desc":"Not enough gems"})");
    EXPECT_EQ(Toast::LastText(), "Not enough gems");
    EXPECT_EQ(Urls(), std::vector<std::string>{kTabUrl});
    Reply(S::SV_BUY_LUNAR_EVENT_BAG_TAB1, R"({"status":0,"detail":"[3,1,77,3]"})");
    EXPECT_EQ(Urls(), std::vector<std::string>{kTabUrl});
}

TEST_F(LunarNewYearPopupTest, ATabWithoutItemsBuysAndGivesNothing) {
    Open();
    // The hero does have a gift URL, so the missing items are the one thing that can stop the
    // gift. The envelope is described in the items, and without it neither buying nor giving has
    // anything to count.
    Content(TabBody({Hero(2, 5, "g/give/")}, 8, false));
    Urls();
    tab->ButtonBuyBagClick();
    tab->ButtonSendLixiClick(0);
    tab->RequestBuyItem(2);
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupBuyItem>(), nullptr);
    EXPECT_TRUE(Urls().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "without items"));
}

TEST_F(LunarNewYearPopupTest, TheHeroPreviewShowsItsOddsByTheChanceRewards) {
    Open();
    Content(TabBody({Hero(2, 5, "x")}));
    tab->ButtonPlayerClick(0);
    RunFrames(1);
    auto* preview = engine::SceneObject::FindFirst<PopupShowListRewardRandom>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->m_Tiltle->text(), "Rewards");
    // The fixed reward and the chance reward land in separate lists, one cell each, as built by
    // Hero.
    EXPECT_EQ(preview->m_ListGoGameItem.size(), 1u);
    ASSERT_EQ(preview->m_ListGoGameItemRandom.size(), 1u);
    // Both indexes lie past the data, with one hero and three chests, and the calls have to return
    // without touching it.
    tab->ButtonPlayerClick(7);
    tab->ButtonRewardClick(9);
}

// ---- Tab 2

std::string Rows(const std::vector<std::pair<int, int>>& rows) {
    // Each pair is a row's id and what remains of it; the second number feeds both the "Left n"
    // text and the remain field. Three coins are listed, joined by semicolons, one more than the
    // tab has widgets for.
    std::string body = R"({"status":0,"title":"Swap","desc":"d","itemId":"[3,1,77,1];[2,1];[1,1]","list":[)";
    for (size_t i = 0; i < rows.size(); ++i)
        body += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(rows[i].first) +
                R"(,"fromItem":"[3,1,77,1]","toItem":"[1,100]","sumDesc":"Left )" +
                std::to_string(rows[i].second) + R"(","buttonLabel":"Swap","remain":)" +
                std::to_string(rows[i].second) + R"(,"urlNext":"ex/{eventId}/{times}/{sessionId}"})";
    return body + "]}";
}

// Two entries, for the first two tabs. The second address differs from the first, so a request
// shows which tab sent it.
constexpr const char* kTwoTabs = R"({"eventList":[{"id":901,"template":1,"urlNext":"lunar/{eventId}"},)"
                                 R"({"id":902,"template":2,"urlNext":"swap/{eventId}"}]})";

TEST_F(LunarNewYearPopupTest, TheExchangeTabLoadsWhenOpenedAndFillsOnlyItsCoinWidgets) {
    Open(kTwoTabs);
    // Opening the popup loads tab 1 alone. That request is dropped here, and the exchange tab
    // sends its own when it is shown.
    Urls();
    auto* tab2 = popup->sceneObject()->FindInChildren<Tab2LunarEvent>(true);
    ASSERT_NE(tab2, nullptr);
    EXPECT_EQ(Tab2LunarEvent::m_dataTab.m_Id, 902);
    popup->ShowTab(1);
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/swap/902"});
    // The count is set before the reply because the coin texts are filled from the inventory while
    // the reply is handled.
    PlayerInventory::GetInstance().SetNumberItemConsumable(kBag, 6);
    Reply(S::SV_GET_LUNAR_EVENT_TAB2, Rows({{1, 2}, {2, 0}}));
    EXPECT_TRUE(tab2->m_GoContent->activeSelf());
    ASSERT_EQ(tab2->m_Coin.size(), 2u);
    EXPECT_EQ(tab2->m_Coin[0].m_IndexValue->text(), "6");
    EXPECT_TRUE(tab2->m_Coin[0].m_ImgBG->sceneObject()->activeSelf());
    EXPECT_EQ(tab2->m_GoPanelShowList->listItem.size(), 2u);
    auto cells = tab2->m_GoPanelShowList->m_PoolGroup->sceneObject()->FindAllInChildren<CellTab2LunarEvent>();
    // The pool may hold more cells than there are rows, so this is a lower bound and not an exact
    // count.
    ASSERT_GE(cells.size(), 2u);
    // A spent row says so and sends nothing.
    for (auto* cell : cells)
        if (cell->m_id == 2) cell->ExchangeButtonClick();
    EXPECT_EQ(Toast::LastText(), "No more");
    EXPECT_TRUE(Urls().empty());
}

TEST_F(LunarNewYearPopupTest, ACoinWidgetWithoutItsCoinIsHidden) {
    Open(kTwoTabs);
    popup->ShowTab(1);
    auto* tab2 = popup->sceneObject()->FindInChildren<Tab2LunarEvent>(true);
    ASSERT_NE(tab2, nullptr);
    ASSERT_EQ(tab2->m_Coin.size(), 2u);
    std::string body = Rows({{1, 2}});
    // Cuts the coin list down to its first entry. The text must match the one in Rows exactly: if
    // it is not found, replace throws std::out_of_range and the test fails.
    body.replace(body.find("[3,1,77,1];[2,1];[1,1]"), std::string("[3,1,77,1];[2,1];[1,1]").size(),
                 "[3,1,77,1]");
    Reply(S::SV_GET_LUNAR_EVENT_TAB2, body);
    EXPECT_TRUE(tab2->m_Coin[0].m_ImgBG->sceneObject()->activeSelf());
    EXPECT_FALSE(tab2->m_Coin[1].m_ImgBG->sceneObject()->activeSelf());
}

TEST_F(LunarNewYearPopupTest, AnExchangeReloadsTheTabAndMergesTheRowsInPlace) {
    Open(kTwoTabs);
    auto* tab2 = popup->sceneObject()->FindInChildren<Tab2LunarEvent>(true);
    popup->ShowTab(1);
    std::vector<std::pair<int, int>> rows;
    // Eight rows, with ids counted from 1, make the list long enough to be scrolled.
    for (int id = 1; id <= 8; ++id) rows.push_back({id, 1});
    Reply(S::SV_GET_LUNAR_EVENT_TAB2, Rows(rows));
    Urls();
    auto* pool = tab2->m_GoPanelShowList->m_PoolGroup.get();
    pool->m_ScrollRect->SetNormalizedPosition({0, 0.5f});
    RunFrames(1);
    const float scrolled = pool->m_ScrollRect->normalizedPosition().y;
    // Without this check a list still at its top would pass the scroll comparison below even if
    // the reload had reset it.
    ASSERT_LT(scrolled, 0.99f) << "the list is scrolled away from its top";
    // Looks for the visible cell with the highest id. Pooled cells that are not active are
    // skipped, since they show no row.
    CellTab2LunarEvent* cell = nullptr;
    for (auto* c : pool->sceneObject()->FindAllInChildren<CellTab2LunarEvent>())
        if (c->sceneObject()->activeInHierarchy() && (!cell || c->m_id > cell->m_id)) cell = c;
    ASSERT_NE(cell, nullptr);
    const int id = cell->m_id;
    cell->ExchangeButtonClick();
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/ex/902/1/S3CR3T"});
    // The flag is raised by the exchange and marks the next tab reply as a merge; it is down again
    // once that reply has been handled.
    EXPECT_TRUE(tab2->m_GoPanelShowList->CheckReLoad);
    Reply(S::SV_PANEL_TAB2_LUNAR, R"({"status":0,"detail":"[1,900,100]"})");
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/swap/902"});
    // Ids start at 1 and the vector at 0, hence id - 1. The row is now spent, as it would be after
    // the exchange.
    rows[id - 1].second = 0;
    Reply(S::SV_GET_LUNAR_EVENT_TAB2, Rows(rows));
    EXPECT_FALSE(tab2->m_GoPanelShowList->CheckReLoad);
    // The position is kept and the same cell object takes the new values, which shows that the
    // rows were updated where they stood and the list was not built anew.
    EXPECT_FLOAT_EQ(pool->m_ScrollRect->normalizedPosition().y, scrolled);
    EXPECT_EQ(cell->m_Remain, 0);
    EXPECT_EQ(cell->m_TextLimit->text(), "Left 0");
    EXPECT_EQ(SpriteOf(cell->m_ImgButtonAttack.get()), "button_gray");
    // A refused exchange toasts its text and reloads all the same.
    tab2->m_GoPanelShowList->OnTabItemClick(1);
    Urls();
    Reply(S::SV_PANEL_TAB2_LUNAR, R"({"status":2,"desc":"None left"})");
    EXPECT_EQ(Toast::LastText(), "None left");
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/swap/902"});
}

// ---- Tab 3

std::string Shop(const std::string& coin, const std::string& cost, int rows,
                 const std::string& exchangeUrl = "buy/{eventId}/{times}") {
    // The reply has two kinds of address: exchangeUrl at the top buys the coin, and each row's own
    // urlNext exchanges that row. The coin goes into itemId and its price into cost. Each row
    // costs 5 of item 77.
    std::string body = R"({"status":0,"title":"Shop","image":"","desc":"","cost":")" + cost +
                       R"(","imgType":"",)" + R"("exchangeUrl":")" + exchangeUrl + R"(","itemId":")" + coin +
                       R"(","list":[)";
    for (int i = 0; i < rows; ++i)
        body += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) +
                R"(,"fromItem":"[3,1,77,5]","toItem":"[1,100]","sumDesc":"Left 1","buttonLabel":"Buy",)"
                R"("remain":1,"urlNext":"row/{eventId}/{times}"})";
    return body + "]}";
}

// These entries carry no template number, so it is their place in the list that assigns them to
// the tabs: the third one, 903, belongs to the shop.
constexpr const char* kShopTabs =
    R"({"eventList":[{"id":901,"urlNext":"lunar/{eventId}"},{"id":902,"urlNext":"s"},)"
    R"({"id":903,"urlNext":"shop/{eventId}"}]})";

TEST_F(LunarNewYearPopupTest, TheCoinShopBuysByTheCoinAndItsPrice) {
    PopupHandOfMidas::RegisterTemplate();
    PopupSpendPelk::RegisterTemplate();
    struct Case {
        const char* name;
        const char* coin;
        const char* cost;
        bool midas, pelk, quantity;
    };
    // The coin is looked at before the price. The gold and gem coins have a gem price here too,
    // yet they open their own popups; the price decides just for the event coin, where gems ask
    // for a quantity and gold opens nothing.
    const Case cases[] = {
        {"a gold coin opens the gold exchange", "[3,1,1001,1]", "[2,20]", true, false, false},
        {"a gem coin opens the token swap", "[3,1,1000,1]", "[2,20]", false, true, false},
        {"an event coin priced in gems asks how many", "[3,1,77,1]", "[2,20]", false, false, true},
        {"an event coin priced in gold sells nothing", "[3,1,77,1]", "[1,500]", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kShopTabs);
        auto* tab3 = popup->sceneObject()->FindInChildren<Tab3LunarEvent>(true);
        ASSERT_NE(tab3, nullptr);
        Urls();
        popup->ShowTab(2);
        EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/shop/903"});
        Reply(S::SV_GET_LUNAR_EVENT_TAB3, Shop(c.coin, c.cost, 2));
        EXPECT_TRUE(tab3->m_GoContent->activeSelf());
        tab3->ButtonBuyItemClick();
        RunFrames(1);
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupHandOfMidas>() != nullptr, c.midas);
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupSpendPelk>() != nullptr, c.pelk);
        auto* buy = engine::SceneObject::FindFirst<PopupBuyItem>();
        EXPECT_EQ(buy != nullptr, c.quantity);
        if (buy) {
            // The unit price is the second number of the cost "[2,20]".
            EXPECT_EQ(buy->m_UnitPrice, 20);
        }
        EXPECT_TRUE(Urls().empty());
        // Whatever this case opened is destroyed, the main popup included, because FindFirst in
        // the next case would otherwise find a leftover. The casts give the list a single element
        // type, which the braces need to deduce it.
        for (auto* go : {static_cast<engine::Component*>(engine::SceneObject::FindFirst<PopupHandOfMidas>()),
                         static_cast<engine::Component*>(engine::SceneObject::FindFirst<PopupSpendPelk>()),
                         static_cast<engine::Component*>(buy), static_cast<engine::Component*>(popup)})
            if (go) engine::Destroy(go->sceneObject());
        RunFrames(1);
    }
}

TEST_F(LunarNewYearPopupTest, TheShopCoinWidgetShowsOnlyTheFirstCoinAndHidesWithoutOne) {
    struct Case {
        const char* name;
        const char* coin;
        bool shown;
        const char* count;
    };
    const Case cases[] = {
        {"one coin", "[3,1,77,1]", true, "4"},
        {"more parts than coin widgets", "[3,1,77,1];[2,1];[1,1]", true, "4"},
        {"no coin", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kShopTabs);
        auto* tab3 = popup->sceneObject()->FindInChildren<Tab3LunarEvent>(true);
        popup->ShowTab(2);
        PlayerInventory::GetInstance().SetNumberItemConsumable(kBag, 4);
        Reply(S::SV_GET_LUNAR_EVENT_TAB3, Shop(c.coin, "[2,20]", 1));
        EXPECT_EQ(tab3->m_ImgCoin->sceneObject()->activeSelf(), c.shown);
        // Without a coin the key is -1, so no item id is left over from an earlier reply.
        EXPECT_EQ(tab3->ITEM_KEY, c.shown ? kBag : -1);
        if (c.shown) {
            EXPECT_EQ(tab3->m_IndexCoin->text(), c.count);
        }
        // Open expects exactly one address in the record, so the shop request of this round has to
        // be cleared before the next round calls it.
        Urls();
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(LunarNewYearPopupTest, AShopTabMissingFromTheListStaysEmpty) {
    Open(kTwoTabs);
    auto* tab3 = popup->sceneObject()->FindInChildren<Tab3LunarEvent>(true);
    ASSERT_NE(tab3, nullptr);
    Urls();
    // The list has two entries, so the third tab has no address to load from; its content stays
    // hidden as no reply ever comes.
    popup->ShowTab(2);
    EXPECT_TRUE(Urls().empty());
    EXPECT_FALSE(tab3->m_GoContent->activeSelf());
}

TEST_F(LunarNewYearPopupTest, ACoinPurchaseRevealsItsRewardThenToastsItsText) {
    PopupShowBonusEffect::RegisterTemplate();
    Open(kShopTabs);
    auto* tab3 = popup->sceneObject()->FindInChildren<Tab3LunarEvent>(true);
    popup->ShowTab(2);
    // Starts from 2 coins, so that the rise to 5 after the purchase can be told from the text
    // merely being drawn again.
    PlayerInventory::GetInstance().SetNumberItemConsumable(kBag, 2);
    Reply(S::SV_GET_LUNAR_EVENT_TAB3, Shop("[3,1,77,1]", "[2,20]", 2));
    EXPECT_EQ(tab3->m_IndexCoin->text(), "2");
    Urls();
    tab3->RequestBuyItem(3);
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/buy/903/3"});
    Reply(S::SV_BUY_ITEM_LUNAR_EVENT, R"({"status":0,"detail":"[3,1,77,5,3]","desc":"Bought 3"})");
    // The coin text follows the purchase reply itself; no new tab content has been delivered at
    // this point.
    EXPECT_EQ(tab3->m_IndexCoin->text(), "5");
    EXPECT_NE(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr);
    EXPECT_EQ(Toast::LastText(), "Bought 3");
    Reply(S::SV_BUY_ITEM_LUNAR_EVENT, R"({"status":4,"desc":"Not enough gems"})");
    EXPECT_EQ(Toast::LastText(), "Not enough gems");
    // A refusal changes the toast but must leave the coin count where the purchase put it.
    EXPECT_EQ(tab3->m_IndexCoin->text(), "5");
    // Without a purchase URL nothing is sent.
    Reply(S::SV_GET_LUNAR_EVENT_TAB3, Shop("[3,1,77,1]", "[2,20]", 2, ""));
    Urls();
    tab3->RequestBuyItem(1);
    EXPECT_TRUE(Urls().empty());
}

TEST_F(LunarNewYearPopupTest, AShopRowShowsItsPriceAndExchangesThroughItsPanel) {
    Open(kShopTabs);
    auto* tab3 = popup->sceneObject()->FindInChildren<Tab3LunarEvent>(true);
    popup->ShowTab(2);
    Reply(S::SV_GET_LUNAR_EVENT_TAB3, Shop("[3,1,77,1]", "[2,20]", 1));
    // All pooled cells are fetched, and the loop then picks the active one that shows row 1.
    auto cells = tab3->m_GoPanelShowList->m_PoolGroup->sceneObject()->FindAllInChildren<CellTab3LunarEvent>();
    CellTab3LunarEvent* cell = nullptr;
    for (auto* c : cells)
        if (c->sceneObject()->activeInHierarchy() && c->m_id == 1) cell = c;
    ASSERT_NE(cell, nullptr);
    // The price shown is the last number of the row's fromItem, "[3,1,77,5]".
    EXPECT_EQ(cell->m_IndexGem->text(), "5");
    EXPECT_EQ(SpriteOf(cell->m_ImgButtonAttack.get()), "btn_yellow_md");
    Urls();
    cell->ExchangeButtonClick();
    // The address comes from the row's own urlNext, not from the shop's exchangeUrl, and one click
    // asks for one.
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/row/903/1"});
    Reply(S::SV_PANEL_TAB3_LUNAR, R"({"status":2,"desc":"None left"})");
    EXPECT_EQ(Toast::LastText(), "None left");
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/shop/903"});
    std::string spent = Shop("[3,1,77,1]", "[2,20]", 1);
    // The 10 is the length of the text searched for, quotes included. There is one row, so the
    // first match is the right one.
    spent.replace(spent.find("\"remain\":1"), 10, "\"remain\":0");
    Reply(S::SV_GET_LUNAR_EVENT_TAB3, spent);
    EXPECT_EQ(cell->m_Remain, 0);
    EXPECT_EQ(SpriteOf(cell->m_ImgButtonAttack.get()), "button_gray");
    // The cell was spent by the reload just handled, so the click ends in a toast and sends no
    // request.
    cell->ExchangeButtonClick();
    EXPECT_EQ(Toast::LastText(), "No more");
    EXPECT_TRUE(Urls().empty());
}

// ---- Tab 4

std::string Packs(int rows, int quantity = 2) {
    // Each row holds one pack. Ids count from 1, while titles and data count from 0, so the second
    // row has id 2 and "p=1". The data contains = and & on purpose, as these must be escaped when
    // the order is made. A quantity of 0 makes the pack spent.
    std::string body = R"({"status":0,"list":[)";
    for (int i = 0; i < rows; ++i)
        body += (i ? "," : "") + std::string(R"({"image":"","title":"Pack )") + std::to_string(i) +
                R"(","desc":"Desc )" + std::to_string(i) + R"(","imgType":"","packBuyingList":[{"id":)" +
                std::to_string(i + 1) + R"(,"item":"[1,1000]","quantity":)" + std::to_string(quantity) +
                R"(,"price":99,"vipExp":60,"data":"u=42&p=)" + std::to_string(i) +
                R"(","iapProductId":""}]})";
    return body + "]}";
}

// Gives all four tabs an entry, again by position, and each a different address.
constexpr const char* kFourTabs =
    R"({"eventList":[{"id":901,"urlNext":"lunar/{eventId}"},{"id":902,"urlNext":"s"},)"
    R"({"id":903,"urlNext":"shop"},{"id":904,"urlNext":"packs/{eventId}"}]})";

TEST_F(LunarNewYearPopupTest, ThePackTabBuysWithTheEscapedDataAndPollsUntil116) {
    auto iap = std::make_shared<ItemIAPModel>();
    // The packs arrive with an empty iapProductId, so the product is found by the prefix, a dot
    // and the price of 99. Its localised price then becomes the label on the button.
    iap->productID = "com.kestrow.pack.99";
    iap->m_StrLocalizedPrice = "$0.99";
    DbManager::GetInstance().m_ListItemIAP.push_back(iap);
    DbManager::GetInstance().m_PrefixPackProductId = "com.kestrow.pack";
    DbManager::GetInstance().m_ListActiveIapProducts = {"com.kestrow.pack.99"};
    // Stands in for the real payment: it keeps the orders with their callbacks, so the test itself
    // decides when a purchase succeeds.
    auto payment = std::make_shared<platform::RecordingPublisherPayment>();
    platform::PublisherPayment::Set(payment);
    Open(kFourTabs);
    auto* tab4 = popup->sceneObject()->FindInChildren<Tab4LunarEvent>(true);
    ASSERT_NE(tab4, nullptr);
    EXPECT_EQ(Tab4LunarEvent::m_dataTab.m_Id, 904);
    Urls();
    popup->ShowTab(2);
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/shop"});
    popup->ShowTab(3);
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/packs/904"});
    Reply(S::SV_GET_LUNAR_EVENT_TAB4, Packs(2));
    EXPECT_TRUE(tab4->m_GoContent->activeSelf());
    // The text at the top comes from the second row's description, which is why a single row
    // leaves it empty in the next test.
    EXPECT_EQ(tab4->m_TextDescTop->text(), "Desc 1");
    EXPECT_EQ(tab4->m_dataPack[0].m_LabelButton->text(), "$0.99");
    tab4->BuyPack(1);
    ASSERT_EQ(payment->calls.size(), 1u);
    // The escaped form of "u=42&p=1", with %3D for = and %26 for &. The p=1 also shows that index
    // 1 picked the second pack.
    EXPECT_EQ(payment->calls[0].order.extraInfo, "u%3D42%26p%3D1");
    Flush();
    payment->calls[0].callback(true, {});
    // Reading the record empties it, so each count covers just the time since the previous one.
    auto polls = [&] {
        auto ids = SentIds();
        return std::count(ids.begin(), ids.end(), DataSender::UPDATE_BONUS);
    };
    // Nothing is sent at 0.9 s after the purchase, one request has gone by 1.1 s, and one more
    // follows within the next 2 s.
    RunFor(0.9f);
    EXPECT_EQ(polls(), 0);
    RunFor(0.2f);
    EXPECT_EQ(polls(), 1);
    RunFor(2.0f);
    EXPECT_EQ(polls(), 1);
    Urls();
    // The answer to the poll ends the polling and reloads the packs. The 4 s afterwards are longer
    // than the gap between polls, so a timer still running would show up.
    Reply(DataSender::UPDATE_BONUS, "");
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/packs/904"});
    RunFor(4.0f);
    EXPECT_EQ(polls(), 0);
}

TEST_F(LunarNewYearPopupTest, APackTabOfOneRowHasAnEmptyTopTextAndASpentPackSaysSo) {
    Open(kFourTabs);
    auto* tab4 = popup->sceneObject()->FindInChildren<Tab4LunarEvent>(true);
    popup->ShowTab(3);
    Reply(S::SV_GET_LUNAR_EVENT_TAB4, Packs(1, 0));
    EXPECT_EQ(tab4->m_TextDescTop->text(), "");
    EXPECT_EQ(tab4->m_TextTiltle->text(), "Pack 0");
    // The second pack widget has no row behind it, and so its button is hidden.
    EXPECT_FALSE(tab4->m_dataPack[1].m_ImgButtonBuy->sceneObject()->activeSelf());
    EXPECT_EQ(SpriteOf(tab4->m_dataPack[0].m_ImgButtonBuy.get()), "button_gray");
    tab4->BuyPack(0);
    EXPECT_EQ(Toast::LastText(), "Out of stock");
    // Index 5 has neither a row nor a pack; the call must simply return.
    tab4->BuyPack(5);
}

}  // namespace
